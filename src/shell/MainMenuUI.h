// The main menu's screen controller: sound and music switches, the settings fan, links and dialogs.
#pragma once

#include "engine/Assets.h"
#include "engine/Routine.h"
#include "shell/UI.h"

#include <string>
#include <vector>

namespace qf {

class MainMenu;

class MainMenuUI : public UI {
    QF_COMPONENT(MainMenuUI)
public:
    MainMenuUI();
    ~MainMenuUI() override;

    Ref<MainMenu> mainMenu;
    Ref<GameObject> settingsButtons;              // the fan's hub; its children are the fan
    std::vector<Ref<GameObject>> buttonsPosition; // where child i goes when the fan opens
    Ref<Image> sound;
    Ref<Image> music;
    std::vector<SpritePtr> soundImages;           // [0] on, [1] off
    std::vector<SpritePtr> musicImages;
    bool toggleSettings = false;
    // Configured addresses of the maker's store page and the privacy policy.
    std::string moreAppsUrl;
    std::string privacyPolicyUrl;

    // Shows the switches and starts or stops the music as stored.
    void start() override;

    void clickOnSettingsButton();
    void moveButtonsBack();
    Routine doOffObjects(Ref<GameObject> object);
    void showClickedDialogue(GameObject* dialogue);
    void clickOnToggleSound();
    void clickOnToggleMusic();
    void clickOnMoreApp();
    void clickOnPrivacyPolicy();

    void perFormActionAgainstLoadAssetBundle(int actionNumber) override;

    void visitFields(FieldVisitor& v) override;

private:
    void showSwitch(Image* image, const std::vector<SpritePtr>& sprites, size_t entry);
};

} // namespace qf
