// The main menu's start-up: privacy consent, tween set-up, ads, music, the Play button and its routing.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>

namespace qf {

class GameObject;
class Image;
class MainMenuUI;
class PreferenceStore;

class MainMenu : public Component {
    QF_COMPONENT(MainMenu)
public:
    MainMenu();
    ~MainMenu() override;

    Ref<MainMenuUI> maineMenuUI;
    Ref<GameObject> consentDialogue;
    Ref<GameObject> loadingScreen;
    Ref<GameObject> settingDialogue;
    Ref<GameObject> contactSupport;
    Ref<GameObject> ads;         // inactive until consent is given
    Ref<GameObject> playButton;  // hidden until start-up shows it
    Ref<Image> fillLoadingImage;
    RoutineHandle tipsCoroutine;

    // The consent gate.
    void start() override;

    void initializeThings();
    Routine activePlayButton();
    void clickOnAcceptButton();
    void clickOnConstactSupport();
    void clickOnPlayButton();

    // The menu's loading screen: the bar fills over 3 seconds, then the load shows its progress.
    void loadScene(const std::string& sceneName);
    Routine showTips();
    Routine loadSceneThroughAsync(std::string sceneName);

    // Where Play leads with the stored progress.
    static std::string playSceneName(const PreferenceStore& prefs);

    void visitFields(FieldVisitor& v) override;

private:
    Routine reportMissingScene(std::string sceneName, std::string error);

    bool accepted_ = false;
};

} // namespace qf
