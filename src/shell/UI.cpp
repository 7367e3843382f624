/*
 * Drives the dialogs that screens share, plus the coin and gem readouts and the video reward.
 * Opening goes through showDialogue, which activates the dialog and its parent before the pop
 * starts, while closing pops first and hides only when the tweens have completed. A shop opened
 * over another dialog keeps that dialog in lastDialogueOpened until the shop's cross button brings
 * it back. The update step watches the back key, and isEscapPressed keeps a held key from opening
 * the exit dialog again and again. The sound, economy and boost services are tested for null
 * before use.
 */
#include "shell/UI.h"

#include "engine/Animation.h"
#include "engine/AudioSource.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "progression/BoostsManager.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

#include <string>

namespace qf {

QF_REGISTER_COMPONENT(UI);

namespace {

SoundManager* sound() { return SoundManager::_instance; }

} // namespace

UI::UI() = default;
UI::~UI() = default;

void UI::popScale(GameObject* target, float peak, float seconds, std::function<void()> done) {
    if (!target) return;
    // The tween ends after this call has returned, so its callback holds a Ref and tests it; if
    // the target is gone by then, the second tween and done are both skipped. With a peak of 1.2
    // and 0.2 seconds, done runs about 0.4 seconds after the call.
    Ref<GameObject> keep(target);
    target->engine().tweens().scale(target->transform(), peak, seconds).onComplete([keep, seconds, done = std::move(done)] {
        if (!keep) return;
        keep->engine().tweens().scale(keep->transform(), 1.0f, seconds).onComplete([done] {
            if (done) done();
        });
    });
}

void UI::clickOnGetFreeCoins() {
    // rewardOnRewardedVideo pays only while this exact text is set, so the spelling must match the
    // one there.
    GameConstants::checkForWatchVideo = "MainMenucheck";
    if (sound()) sound()->buttonSound(1.0f);
}

void UI::perFormActionAgainstLoadAssetBundle(int) {}

void UI::clickOnPlayOn() {
    isEscapPressed = false;
    clickOnCrossOfDialogues(exitDialogue.get());
}

void UI::clickOnCrossOfDialogues(GameObject* dialogue) {
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popUpSound(1.0f);
    }
    if (!dialogue) return;
    Ref<GameObject> d(dialogue);
    popScale(dialogue, 1.2f, 0.2f, [d] {
        if (d) hideWithParent(d.get());
    });
}

void UI::showWithParent(GameObject* dialogue) {
    if (!dialogue) return;
    if (GameObject* p = dialogue->parent()) p->setActive(true);
    dialogue->setActive(true);
}

void UI::hideWithParent(GameObject* dialogue) {
    if (!dialogue) return;
    if (GameObject* p = dialogue->parent()) p->setActive(false);
    dialogue->setActive(false);
}

void UI::clickOnHomeButton() {
    if (SoundManager* s = sound()) {
        s->changeTrack(s->mainMenuMusic);
        // Stopping comes before the click sound, which would otherwise be cut off with the other
        // effects.
        if (s->soundAudioSource) s->soundAudioSource->stop();
        s->buttonSound(1.0f);
    }
}

void UI::openShopDialogue(GameObject* lastOpenDialogue) {
    // A null argument keeps whatever dialog was remembered before.
    if (lastOpenDialogue) lastDialogueOpened = lastOpenDialogue;
    showDialogue(shopDialogue.get());
}

void UI::clickOnCrossButtonOfShop() {
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popDownSound(1.0f);
    }
    GameObject* shop = shopDialogue.get();
    if (!shop) return;
    // The screen may be destroyed during the pop, so the callback reaches it through a Ref and
    // tests that first.
    Ref<UI> self(this);
    popScale(shop, 1.2f, 0.2f, [self] {
        if (!self) return;
        if (self->shopDialogue) hideWithParent(self->shopDialogue.get());
        if (GameObject* last = self->lastDialogueOpened.get()) {
            // Cleared before the dialog is shown again, so a later close of the shop does not
            // bring it back a second time.
            self->lastDialogueOpened = nullptr;
            self->showDialogue(last);
        }
    });
}

void UI::activePowerUp(int) {}

void UI::showDialogue(GameObject* dialogue) {
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popDownSound(1.0f);
    }
    if (!dialogue) return;
    showWithParent(dialogue);
    popScale(dialogue, 1.2f, 0.2f);
}

void UI::hideTargetScreen() {}

void UI::showTargetScreen() {}

void UI::showCoins() {
    // Bars and texts are paired by index but may differ in number: with three bars and two texts,
    // the third bar only animates.
    for (size_t i = 0; i < coinsForShowOnBar.size(); ++i) {
        if (Image* bar = coinsForShowOnBar[i].get())
            if (auto* anim = bar->getComponent<Animation>()) anim->play();
        // Read anew for each bar, as a bar's animation may pay out coins.
        if (i < textForCoins.size() && textForCoins[i] && GameEconomy::instance)
            textForCoins[i]->text = std::to_string(GameEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME());
    }
}

void UI::showGems() {
    for (size_t i = 0; i < gemsForShowOnBar.size(); ++i) {
        if (Image* bar = gemsForShowOnBar[i].get())
            if (auto* anim = bar->getComponent<Animation>()) anim->play();
        if (i < textForGems.size() && textForGems[i] && GameEconomy::instance)
            textForGems[i]->text = std::to_string(GameEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME());
    }
}

void UI::updateBoosterText() {
    if (boostManager) boostManager->updateBoosterText();
}

void UI::activeAnyPowerUpAvailable() {
    if (boostManager) boostManager->activeAnyPowerUpAvailable();
}

void UI::rewardOnRewardedVideo() {
    if (GameConstants::checkForWatchVideo != "MainMenucheck") return;
    if (GameEconomy::instance) GameEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(10);
    if (sound()) sound()->coinsAddSound(1.0f);
}

void UI::clickOnShopButton() { showDialogue(shopDialogue.get()); }

void UI::clickOnLinkButtons(const std::string& address) {
    if (sound()) sound()->buttonSound(1.0f);
    engine().platform().openURL(address);
}

void UI::clickOnPrivacyButton() {
    if (sound()) sound()->buttonSound(1.0f);
}

void UI::clickOnQuitButton() {
    if (sound()) sound()->buttonSound(1.0f);
    engine().platform().quit();
}

void UI::releaseBackKeyWhenExitClosed() {
    // activeInHierarchy is also false when just the parent is off, so hiding the backdrop alone
    // releases the key.
    if (isEscapPressed && exitDialogue && !exitDialogue->activeInHierarchy()) isEscapPressed = false;
}

void UI::backKeyStep() {
    // Releasing first lets a press made just after the dialog closed take effect in this same
    // step.
    releaseBackKeyWhenExitClosed();
    if (engine().input().backHeld() && !isEscapPressed) {
        isEscapPressed = true;
        showDialogue(exitDialogue.get());
    }
}

void UI::update() { backKeyStep(); }

// lastDialogueOpened and isEscapPressed are not visited, being state that is set while the screen
// runs.
void UI::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("boostManager", boostManager);
    v.field("exitDialogue", exitDialogue);
    v.field("shopDialogue", shopDialogue);
    v.field("Tips", Tips);
    v.field("tipsText", tipsText);
    v.field("coinsForShowOnBar", coinsForShowOnBar);
    v.field("gemsForShowOnBar", gemsForShowOnBar);
    v.field("textForCoins", textForCoins);
    v.field("textForGems", textForGems);
}

} // namespace qf
