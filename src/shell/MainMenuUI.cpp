/*
 * Keeps the sound and music switches in step with two stored settings, opens and closes the fan of
 * settings buttons, and passes scene-opening actions to the main menu. The settings live in the
 * preference store: the toggles write them and the sound manager reads them at each play, so the
 * order of writing and playing decides what is heard. toggleSettings records whether the fan is
 * open, and showing a dialog also closes the fan through moveButtonsBack.
 */
#include "shell/MainMenuUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/Tween.h"
#include "shell/MainMenu.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"

namespace qf {

QF_REGISTER_COMPONENT(MainMenuUI);

namespace {
SoundManager* service() { return SoundManager::_instance; }
} // namespace

MainMenuUI::MainMenuUI() = default;
MainMenuUI::~MainMenuUI() = default;

// A missing image or an entry past the end of the list leaves the picture as it was.
void MainMenuUI::showSwitch(Image* image, const std::vector<SpritePtr>& sprites, size_t entry) {
    if (image && entry < sprites.size()) image->sprite = sprites[entry];
}

void MainMenuUI::start() {
    PreferenceStore& prefs = engine().prefs();
    // An absent key counts as 1, so a first run starts with sound on; a stored value other than 1
    // shows the off sprite.
    showSwitch(sound.get(), soundImages, prefs.getInt(GameConstants::soundStatus, 1) == 1 ? 0 : 1);
    if (prefs.getInt(GameConstants::musicStatus, 1) == 1) {
        showSwitch(music.get(), musicImages, 0);
        if (service()) service()->playMusic();
    } else {
        showSwitch(music.get(), musicImages, 1);
        if (service()) service()->stopMusic();
    }
}

void MainMenuUI::clickOnToggleSound() {
    PreferenceStore& prefs = engine().prefs();
    if (prefs.getInt(GameConstants::soundStatus, 1) == 1) {
        showSwitch(sound.get(), soundImages, 1);
        prefs.setInt(GameConstants::soundStatus, 0);
    } else {
        showSwitch(sound.get(), soundImages, 0);
        prefs.setInt(GameConstants::soundStatus, 1);
    }
    // After the switch, so turning sound off is silent and turning it on clicks.
    if (service()) service()->buttonSound(1.0f);
}

void MainMenuUI::clickOnToggleMusic() {
    if (service()) service()->buttonSound(1.0f);
    PreferenceStore& prefs = engine().prefs();
    if (prefs.getInt(GameConstants::musicStatus, 1) == 1) {
        showSwitch(music.get(), musicImages, 1);
        prefs.setInt(GameConstants::musicStatus, 0);
        if (service()) service()->stopMusic();
    } else {
        showSwitch(music.get(), musicImages, 0);
        // The status must be stored before playMusic is called, because playMusic reads it and
        // returns without playing unless it is 1.
        prefs.setInt(GameConstants::musicStatus, 1);
        if (service()) service()->playMusic();
    }
}

void MainMenuUI::clickOnSettingsButton() {
    if (service()) service()->buttonSound(1.0f);
    // The same button closes an open fan, so a second tap ends here.
    if (toggleSettings) {
        moveButtonsBack();
        return;
    }
    toggleSettings = true;
    if (service()) service()->popUpSound(1.0f);
    if (!settingsButtons) return;
    for (int i = 0; i < settingsButtons->childCount(); ++i) {
        GameObject* child = settingsButtons->child(i);
        child->setActive(true);
        // Positions pair with children by index. With 5 children and 3 positions, children 0 to 2
        // move out, while 3 and 4 are shown where they already stand.
        if (static_cast<size_t>(i) < buttonsPosition.size() && buttonsPosition[static_cast<size_t>(i)])
            engine().tweens().move(child->transform(), buttonsPosition[static_cast<size_t>(i)]->transform().position(), 0.3f);
    }
}

void MainMenuUI::moveButtonsBack() {
    if (service()) {
        service()->buttonSound(1.0f);
        service()->popDownSound(1.0f);
    }
    toggleSettings = false;
    if (!settingsButtons) return;
    // The children fold onto the hub's own position, which is read once because the hub itself
    // does not move here.
    Vec2 hub = settingsButtons->transform().position();
    for (int i = 0; i < settingsButtons->childCount(); ++i) {
        GameObject* child = settingsButtons->child(i);
        engine().tweens().move(child->transform(), hub, 0.3f);
        // Inactive children need no delayed switch-off, so a call with the fan already closed
        // starts no coroutine for them.
        if (child->activeSelf()) startCoroutine(doOffObjects(child));
    }
}

Routine MainMenuUI::doOffObjects(Ref<GameObject> object) {
    // Matches the 0.3 seconds of the folding tween, so a button disappears on reaching the hub;
    // change both together. The Ref is tested because the button may be destroyed during the wait.
    co_await WaitForSeconds{0.3};
    if (object) object->setActive(false);
}

void MainMenuUI::showClickedDialogue(GameObject* dialogue) {
    if (service()) {
        service()->buttonSound(1.0f);
        service()->popDownSound(1.0f);
    }
    if (dialogue) {
        if (GameObject* p = dialogue->parent()) p->setActive(true);
        dialogue->setActive(true);
        popScale(dialogue, 1.2f, 0.2f);
    }
    // Runs for a null dialogue too, so the fan closes whether or not there is something to show.
    moveButtonsBack();
}

void MainMenuUI::clickOnMoreApp() { engine().platform().openURL(moreAppsUrl); }

void MainMenuUI::clickOnPrivacyPolicy() { engine().platform().openURL(privacyPolicyUrl); }

// Actions 0 and 1 go through MainMenu's loading screen and need mainMenu to be set; 2 and 3 both
// show the target screen, and other numbers are ignored.
void MainMenuUI::perFormActionAgainstLoadAssetBundle(int actionNumber) {
    switch (actionNumber) {
    case 0:
        if (mainMenu) mainMenu->loadScene("Event 1");
        break;
    case 1:
        if (mainMenu) mainMenu->loadScene("Level Map From Table 6");
        break;
    case 2:
    case 3:
        showTargetScreen();
        break;
    default:
        break;
    }
}

// The base class's fields are visited first. toggleSettings is not listed, so it begins as false
// and the fan counts as closed.
void MainMenuUI::visitFields(FieldVisitor& v) {
    UI::visitFields(v);
    v.field("mainMenu", mainMenu);
    v.field("settingsButtons", settingsButtons);
    v.field("buttonsPosition", buttonsPosition);
    v.field("sound", sound);
    v.field("music", music);
    v.field("soundImages", soundImages);
    v.field("musicImages", musicImages);
    v.field("moreAppsUrl", moreAppsUrl);
    v.field("privacyPolicyUrl", privacyPolicyUrl);
}

} // namespace qf
