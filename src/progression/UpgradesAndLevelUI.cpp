/*
 * Runs the dialogs of the level map: it fills the target screen for the picked job, sells upgrades
 * for coins or gems, explains what is locked, and hands scene loads to levelAndUpgradeManager. A
 * sale spans several taps and lives in shared fields: clickOnItemForUpgrade stores the entry, its
 * price, the coins held and okStatus, and the buy handlers read them later. A dialog on its way
 * out waits in closing_ until update finds it inactive; handlers that pay or reward through such a
 * dialog check that list first, so a second tap during the animation is ignored.
 */
#include "progression/UpgradesAndLevelUI.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "progression/EnergyHandler.h"
#include "progression/ExclaimationAnimationHandler.h"
#include "progression/LevelAndUpgradeManager.h"
#include "progression/MapKeys.h"
#include "progression/UpgradeItems.h"
#include "services/Shop.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"
#include "tutorial/Tutorial.h"

#include <algorithm>

namespace qf {

QF_REGISTER_COMPONENT(UpgradesAndLevelUI);

namespace {

SoundManager* sound() { return SoundManager::_instance; }

void buttonAndPopUp() {
    if (SoundManager* s = sound()) {
        s->buttonSound(1.0f);
        s->popUpSound(1.0f);
    }
}

void buttonAndPopDown() {
    if (SoundManager* s = sound()) {
        s->buttonSound(1.0f);
        s->popDownSound(1.0f);
    }
}

void setActive(const Ref<GameObject>& o, bool on) {
    if (o) o->setActive(on);
}

void setText(const std::vector<Ref<Text>>& texts, size_t i, const std::string& value) {
    if (i < texts.size() && texts[i]) texts[i]->text = value;
}

GameEconomy* economy() { return GameEconomy::instance; }

int coins() { return economy() ? economy()->SET_GET_TOTAL_COINS_OF_GAME() : 0; }
int gems() { return economy() ? economy()->SET_GET_TOTAL_GEMS_OF_GAME() : 0; }

} // namespace

UpgradesAndLevelUI::UpgradesAndLevelUI() = default;
UpgradesAndLevelUI::~UpgradesAndLevelUI() = default;

int UpgradesAndLevelUI::keysHeld() const { return engine().prefs().getInt(GameConstants::keyValue, 0); }

// With no event stored yet this gives event 1's name, so the preference keys built from it still
// point at an event.
std::string UpgradesAndLevelUI::selectedEventName() const {
    return engine().prefs().getString(GameConstants::selectedEventName, GameConstants::event1Name);
}

bool UpgradesAndLevelUI::isClosing(const GameObject* dialogue) const {
    for (auto& d : closing_)
        if (d.get() == dialogue) return true;
    return false;
}

// Null and repeated dialogs are ignored, so a dialog is listed at most once however often its
// close button is tapped.
void UpgradesAndLevelUI::markClosing(GameObject* dialogue) {
    if (dialogue && !isClosing(dialogue)) closing_.emplace_back(dialogue);
}

void UpgradesAndLevelUI::start() {
    PreferenceStore& prefs = engine().prefs();
    int levelsDone = prefs.getInt(GameConstants::levelNumber, 0);
    if (levelsDone == 200 && prefs.getInt("ISComingDialogueShown_200", 0) == 0) {
        // The flag is stored before the dialog is looked for, so the announcement is used up on
        // this visit even in a scene that has no comingUpDialogue.
        prefs.setInt("ISComingDialogueShown_200", 1);
        if (comingUpDialogue) {
            showWithParent(comingUpDialogue.get());
            popScale(comingUpDialogue.get(), 1.2f, 0.2f);
        }
    }
    // Event progress has its own key, joined from the level key and the event name, so it is
    // counted apart from levelsDone. The test is for exactly 40, and the stored flag keeps the
    // reward dialog from opening on a later visit.
    if (prefs.getInt(mapkeys::join(GameConstants::levelNumber, selectedEventName()), 0) == 40 &&
        prefs.getInt("ISComingDialogueShown_40_Event", 0) == 0) {
        prefs.setInt("ISComingDialogueShown_40_Event", 1);
        if (SoundManager* s = sound()) s->popUpSound(1.0f);
        if (eventRewardDialogue) {
            showWithParent(eventRewardDialogue.get());
            popScale(eventRewardDialogue.get(), 1.2f, 0.2f);
        }
    }
    if (levelsDone >= 120 && nextWorldButton) nextWorldButton->setActive(true);
    if (cupCakeText && economy()) cupCakeText->text = std::to_string(economy()->SET_GET_TOTAL_CUPCAKE_OF_GAME());
    // The key counters show the keys the node pass has just counted.
    updateKeys();
}

void UpgradesAndLevelUI::update() {
    // A dialog that has finished closing may be opened, and bought from, again.
    std::erase_if(closing_, [](const Ref<GameObject>& d) { return !d || !d->activeSelf(); });
    UI::update();
}

// ---- Target screen

void UpgradesAndLevelUI::commonDataOfTargetScreen() {
    if (levelAndUpgradeManager) levelAndUpgradeManager->updateBoosts();
    GameEconomy* e = economy();
    if (!e) return;
    // Comes before anything reads levelNumber, subLevelNumber or the targetL values, which this
    // method sets nowhere else.
    copyJobTargets(*e);
    sideTargetNumber = e->sideTarget;
    gamePlayNumber = e->gpNumber;
    const int L = levelNumber;
    const int J = subLevelNumber;
    // Jobs count from 0 inside and from 1 on screen: level 5 with subLevelNumber 1 is passed on as
    // "5-2" and titled "LEVEL 5 - 2".
    if (levelAndUpgradeManager) levelAndUpgradeManager->showRecomendBoost(std::to_string(L) + "-" + std::to_string(J + 1));

    // All stars are cleared first because the screen is used again for other jobs; going from job
    // 2 to job 0 would otherwise leave three stars lit. Star i is lit for i up to and including J,
    // so J = 1 lights two.
    for (auto& star : levelCounterStars)
        if (star && star->gameObject()->childCount() > 0) star->gameObject()->child(0)->setActive(false);
    for (int i = 0; i <= J && i < static_cast<int>(levelCounterStars.size()); ++i)
        if (auto& star = levelCounterStars[static_cast<size_t>(i)]; star && star->gameObject()->childCount() > 0)
            star->gameObject()->child(0)->setActive(true);
    // At most one key picture is on, the one whose index equals keyNumber. A number outside the
    // list turns them all off.
    for (size_t i = 0; i < keysOnLevelTarget.size(); ++i)
        if (keysOnLevelTarget[i]) keysOnLevelTarget[i]->setEnabled(static_cast<int>(i) == e->keyNumber);
    // The bar is empty for job 0, half full for job 1 and full for job 2.
    if (fillerOfLevelCounter) fillerOfLevelCounter->setFillAmount(static_cast<float>(J) * 0.5f);
    if (textForLevelNumber) textForLevelNumber->text = "LEVEL " + std::to_string(L) + " - " + std::to_string(J + 1);

    if (sideTarget) {
        // Side target 0 hides the picture, so entry 0 of sideTargetImages is never drawn. The rule
        // text further down does accept 0 and takes its wording from entry 0 of the text table.
        bool shown = sideTargetNumber >= 1 && static_cast<size_t>(sideTargetNumber) < sideTargetImages.size();
        if (shown) sideTarget->sprite = sideTargetImages[static_cast<size_t>(sideTargetNumber)];
        sideTarget->setEnabled(shown);
    }
    // Sets the notification wording, the icon and the amount together, so the three cannot
    // disagree about which goal is shown.
    auto goal = [&](int amount, const char* verb, const char* noun, size_t icon) {
        targetTextForNotification = std::string(verb) + " " + std::to_string(amount) + " " + noun;
        if (targetImage && icon < targetedIcons.size()) targetImage->sprite = targetedIcons[icon];
        if (targetText) targetText->text = std::to_string(amount);
    };
    // The first goal above zero wins: a job with 300 coins and 10 dishes is announced as "Earn 300
    // coins". If none is above zero, the previous wording and icon remain.
    if (targetLCoins > 0)
        goal(targetLCoins, "Earn", "coins", 0);
    else if (targetLDishes > 0)
        goal(targetLDishes, "Serve", "dishes", 1);
    else if (targetLThumbsUp > 0)
        goal(targetLThumbsUp, "Get", "thumbs up", 2);

    std::string rule;
    if (sideTargetNumber >= 0 && static_cast<size_t>(sideTargetNumber) < GameConstants::sideTargetText.size())
        rule = std::string(GameConstants::sideTargetText[static_cast<size_t>(sideTargetNumber)]);
    // This is the second half of the notification sentence. Ten dishes in 60 seconds read "Serve
    // 10 dishes in 60 seconds, " and then the rule; without a time limit they read "Serve 10
    // dishes." followed by the rule.
    if (targetLTime <= 0) {
        if (timer) timer->setEnabled(false);
        timerTextForNotification = "." + rule;
    } else {
        if (timer) timer->setEnabled(true);
        timerTextForNotification = " in " + std::to_string(targetLTime) + " seconds, " + rule;
    }

    if (L >= 3 && levelAndUpgradeManager && !levelAndUpgradeManager->checkIsAllItemsUpgraded()) {
        PreferenceStore& prefs = engine().prefs();
        std::string levelKey = mapkeys::join("isThisLEvelUpgradeClicked", L);
        // The hint appears on every showing until the upgrade button has been pressed once. After
        // that it still appears once for each level up to 8: level 5 shows it on the first visit
        // and not on the second, while level 9 no longer shows it.
        if (prefs.getInt(GameConstants::upgradeClickedToturial, 0) == 0 || (prefs.getInt(levelKey, 0) == 0 && L <= 8)) {
            prefs.setInt(levelKey, 1);
            if (Tutorial::instance) Tutorial::instance->typeWordOnDialogueOfCharacter("Tap on Upgrade Button", 0);
        }
        // Play moves to its marked place here because the upgrade button is switched on beside it
        // just below.
        if (playButton && placeOfPlayButton) playButton->transform().setPosition(placeOfPlayButton->transform().position());
        if (upgradeButton) {
            upgradeButton->setActive(true);
            if (upgradeButton->childCount() > 0)
                if (auto* badge = upgradeButton->child(0)->getComponent<ExclaimationAnimationHandler>())
                    badge->shouldUpgradeButtonAnimate();
        }
    }
    if (notificationText) notificationText->text = targetTextForNotification + timerTextForNotification;
    buttonAndPopUp();
}

// The texts and pictures are filled in before the screen is made visible, so the player does not
// see the previous job's goals.
void UpgradesAndLevelUI::showTargetScreen() {
    commonDataOfTargetScreen();
    if (!targetScreen) return;
    showWithParent(targetScreen.get());
    popScale(targetScreen.get(), 1.2f, 0.2f);
}

void UpgradesAndLevelUI::hideTargetScreen() {
    if (!targetScreen) return;
    // The callback works on its own Ref and tests it, since the screen may be destroyed during the
    // 0.2 s of growing. The screen is then switched off and its scale sent back to 1.0, so the
    // enlarged size is not kept.
    Ref<GameObject> screen = targetScreen;
    engine().tweens().scale(screen->transform(), 1.2f, 0.2f).onComplete([screen] {
        if (!screen) return;
        screen->engine().tweens().scale(screen->transform(), 1.0f, 0.2f);
        screen->setActive(false);
    });
}

void UpgradesAndLevelUI::clickOnPlayButtonOfTargetScreen() {
    if (SoundManager* s = sound()) s->buttonSound(1.0f);
    loadThroughMap(sceneNameToLoad);
}

void UpgradesAndLevelUI::clickOnShowTargetContent() {
    if (SoundManager* s = sound()) s->buttonSound(1.0f);
    if (captionForShowTarget) captionForShowTarget->setActive(!captionForShowTarget->activeSelf());
}

void UpgradesAndLevelUI::clickOnCrossButtonOfDialogue(GameObject* dialogue) {
    buttonAndPopDown();
    if (!dialogue) return;
    // Marked before the animation starts: the dialog stays visible for about 0.4 s, 0.2 s growing
    // and 0.2 s shrinking, and its buttons can still be tapped in that time.
    markClosing(dialogue);
    Ref<GameObject> d(dialogue);
    // The caption is captured as its own Ref, so neither callback needs this component to be
    // alive. Both objects are tested again after each tween.
    Ref<GameObject> caption = captionForShowTarget;
    engine().tweens().scale(dialogue->transform(), 1.2f, 0.2f).onComplete([d, caption] {
        if (!d) return;
        d->engine().tweens().scale(d->transform(), 0.3f, 0.2f).onComplete([d, caption] {
            if (caption) caption->setActive(false);
            if (d) hideWithParent(d.get());
        });
    });
}

// ---- Upgrade windows

void UpgradesAndLevelUI::openUpgradeWindow() { clickOnUpgradeButton(gamePlayNumber); }

void UpgradesAndLevelUI::clickOnUpgradeButton(int gpNumber) {
    if (Tutorial::instance) Tutorial::instance->offTutorial();
    // Stored as soon as the button is pressed, even if gpNumber has no window. It ends the hint
    // that commonDataOfTargetScreen would otherwise repeat on every showing from level 3 on.
    engine().prefs().setInt(GameConstants::upgradeClickedToturial, 1);
    hideWithParent(targetScreen.get());
    buttonAndPopUp();
    // gpNumber is used as an index into upgradeWindows, so a restaurant without a window ends
    // here, with the target screen already hidden.
    if (gpNumber < 0 || gpNumber >= static_cast<int>(upgradeWindows.size())) return;
    GameObject* window = upgradeWindows[static_cast<size_t>(gpNumber)].get();
    if (!window) return;
    showWithParent(window);
    if (window->childCount() > 0) window->child(0)->setActive(true);
}

void UpgradesAndLevelUI::clickOnContineuButton() {
    buttonAndPopDown();
    // The windows' backdrop goes with them; the level screen itself stays up for the back key.
    for (auto& w : upgradeWindows)
        if (w && w->parent()) w->parent()->setActive(false);
    // Each window is switched off as well as its parent; otherwise a window left on would come
    // back with the parent when another window under it is opened.
    for (auto& w : upgradeWindows) setActive(w, false);
}

// Null covers both no request yet and an object without an UpgradeItems component, so callers need
// only one test.
UpgradeItems* UpgradesAndLevelUI::requestedItem() const {
    return upgradeItemForRequest ? upgradeItemForRequest->getComponent<UpgradeItems>() : nullptr;
}

// Prepares the sale without charging anything. A locked entry leads to the information dialog; an
// unlocked one leads to the upgrade dialog, with okStatus telling clickOnBuyUpgradeButton what the
// buy button will do.
void UpgradesAndLevelUI::clickOnItemForUpgrade(GameObject* upgradedItem) {
    upgradeItemForRequest = upgradedItem;
    UpgradeItems* item = requestedItem();
    if (!item) return;
    if (nameOfUpgrade) nameOfUpgrade->text = item->nameOfItem;
    GameObject* dialogue = nullptr;
    if (item->isUnlocked) {
        totalCoins = coins();
        upgradeReqCoins = item->priceOfUpgrade;
        // Holding exactly the price is enough. With a price of 450 and 300 coins held, okStatus
        // becomes 2 and the texts show 450 in shortColour, 300 and the gem price; with 450 held it
        // becomes 1 and the price is drawn in priceColour.
        if (totalCoins < upgradeReqCoins) {
            commonInformationForUpgradedItem();
            setText(textOfInformation, 0, std::to_string(upgradeReqCoins));
            if (!textOfInformation.empty() && textOfInformation[0]) textOfInformation[0]->color = shortColour;
            setText(textOfInformation, 1, std::to_string(totalCoins));
            setText(textOfInformation, 2, std::to_string(item->requiredGems));
            setText(textOfInformation, 3, std::to_string(upgradeReqCoins));
            setText(textOfInformation, 4, "/" + std::to_string(totalCoins));
            setText(textOfInformation, 5, std::to_string(totalCoins));
            setText(textOfInformation, 6, std::to_string(item->requiredGems));
            setActive(dialogueInformationPart, true);
            okStatus = 2;
        } else {
            setText(textOfInformation, 0, std::to_string(upgradeReqCoins));
            if (!textOfInformation.empty() && textOfInformation[0]) textOfInformation[0]->color = priceColour;
            commonInformationForUpgradedItem();
            okStatus = 1;
        }
        dialogue = upgradeItemDialogue.get();
    } else {
        if (infoDialogueText) infoDialogueText->text = "Unlocks at Level " + std::to_string(item->unlockLevelNumber);
        // The information dialog is shared with showEnergyLowMsg, which switches this button on,
        // so it has to be switched off for other messages.
        setActive(getEnergyButton, false);
        dialogue = infoDialogue.get();
    }
    if (!dialogue) return;
    // An entry tapped while the dialog is still closing opens it again. Without this removal the
    // buy and cross buttons would go on ignoring taps, because isClosing would still be true.
    std::erase_if(closing_, [dialogue](const Ref<GameObject>& d) { return d.get() == dialogue; });
    showWithParent(dialogue);
    popScale(dialogue, 1.2f, 0.2f);
}

void UpgradesAndLevelUI::commonInformationForUpgradedItem() {
    UpgradeItems* item = requestedItem();
    if (!item) return;
    auto row = [](const Ref<GameObject>& part, const std::vector<SpritePtr>& sprites, const std::vector<Ref<Image>>& images,
                  const std::vector<Ref<Text>>& texts, int from, int to) {
        // An entry without pictures for this row leaves the row alone. It is then hidden only
        // because closeDialogueOfUpgradeDialogue switched it off at the last close, so that step
        // must stay.
        if (sprites.empty()) return;
        setActive(part, true);
        for (size_t i = 0; i < 2 && i < images.size() && i < sprites.size(); ++i)
            if (images[i]) images[i]->sprite = sprites[i];
        setText(texts, 0, std::to_string(from));
        setText(texts, 1, std::to_string(to));
    };
    row(quatityInformationPart, item->quantityImage, quantityImageOfDialogue, textQuantityOfDialogue, item->quantityFrom, item->quantityTo);
    row(advantageInformationPart, item->advantageImage, advatageImageOfDialogue, textAdvantageOfDialogue, item->advantageFrom,
        item->advantageTo);
}

// The coins-or-gems decision was made when the dialog opened, and okStatus carries it here. With 1
// the stored price is paid and the upgrade applied; with any other value nothing is paid and the
// out-of-currency dialog opens. Both paths close the upgrade dialog, which marks it as closing and
// makes a second tap return at the check above.
void UpgradesAndLevelUI::clickOnBuyUpgradeButton() {
    GameObject* dialogue = upgradeItemDialogue.get();
    if (isClosing(dialogue)) return;
    if (okStatus == 1) {
        shouldParentOff = true;
        if (SoundManager* s = sound()) s->upgradeItemSound(1.0f);
        // The coins are taken before the entry applies its upgrade, so a refresh set off by the
        // entry compares prices with the reduced balance.
        if (economy()) economy()->SUBTRACT_TOTAL_COINS_OF_GAME(upgradeReqCoins);
        showCoins();
        upgradeClickedItem();
    } else if (outOfCurrencyDialogue) {
        // shouldParentOff is not set on this path, so the closing upgrade dialog does not ask for
        // its parent to be switched off while the new dialog, which may share that parent, is
        // opening.
        std::erase_if(closing_, [this](const Ref<GameObject>& d) { return d.get() == outOfCurrencyDialogue.get(); });
        showWithParent(outOfCurrencyDialogue.get());
        popScale(outOfCurrencyDialogue.get(), 1.2f, 0.2f);
    }
    closeDialogueOfUpgradeDialogue(dialogue);
}

void UpgradesAndLevelUI::clickOnCrossButtonOfUpgradeDialogue() {
    if (isClosing(upgradeItemDialogue.get())) return;
    shouldParentOff = true;
    closeDialogueOfUpgradeDialogue(upgradeItemDialogue.get());
}

// Pays for the requested entry with gems plus the coins recorded in totalCoins. If that holds 300
// and requiredGems is 30, the purchase takes all 300 coins and 30 gems, not just gems for the
// missing part.
void UpgradesAndLevelUI::clickOnBuyUpgradeFromOutOfCurrencyButton() {
    GameObject* dialogue = outOfCurrencyDialogue.get();
    if (isClosing(dialogue)) return;
    shouldParentOff = true;
    closeDialogueOfUpgradeDialogue(dialogue);
    UpgradeItems* item = requestedItem();
    if (!item) return;
    // Nothing has been charged at this point; the dialog is already closing and the shop takes its
    // place. The player has to tap the entry again to buy it after getting gems.
    if (gems() < item->requiredGems) {
        openShopDialogue(nullptr);
        return;
    }
    if (SoundManager* s = sound()) s->upgradeItemSound(1.0f);
    if (economy()) {
        economy()->SUBTRACT_TOTAL_COINS_OF_GAME(totalCoins);
        economy()->SUBTRACT_TOTAL_GEMS_OF_GAME(item->requiredGems);
    }
    showCoins();
    showGems();
    upgradeClickedItem();
}

// The common way out for the upgrade and out-of-currency dialogs. Callers that want the parent to
// go too set shouldParentOff beforehand; the callback reads it when the animation ends, not when
// this method is called.
void UpgradesAndLevelUI::closeDialogueOfUpgradeDialogue(GameObject* dialogue) {
    buttonAndPopDown();
    if (!dialogue) return;
    markClosing(dialogue);
    Ref<UpgradesAndLevelUI> self(this);
    Ref<GameObject> d(dialogue);
    popScale(dialogue, 1.2f, 0.2f, [self, d] {
        if (!self || !d) return;
        if (self->shouldParentOff) {
            // Cleared on use, so the request counts for one close and does not carry over to the
            // next dialog.
            self->shouldParentOff = false;
            if (d->parent()) d->parent()->setActive(false);
        }
        d->setActive(false);
        // The three rows are switched off for the next entry, because filling the dialog only
        // switches on the rows that entry needs.
        setActive(self->advantageInformationPart, false);
        setActive(self->quatityInformationPart, false);
        setActive(self->dialogueInformationPart, false);
    });
}

void UpgradesAndLevelUI::upgradeClickedItem() {
    UpgradeItems* item = requestedItem();
    if (!item) return;
    // The marker goes off before the entry runs its upgrade, because the entry's redraw may
    // recommend the next stage and switch it on again.
    item->setMarkerShown(false);
    item->upgradeClickedItem();
}

bool UpgradesAndLevelUI::isAnyRecommendationAvailable() {
    return levelAndUpgradeManager && levelAndUpgradeManager->isAnyRecomendationAvailabe();
}

// ---- Dialogs

void UpgradesAndLevelUI::openInfo(const std::string& message) {
    // Plain messages hide the energy button, since the same dialog also carries the low-energy
    // message that offers it.
    if (infoDialogueText) infoDialogueText->text = message;
    setActive(getEnergyButton, false);
    showInformationDialogue();
}

void UpgradesAndLevelUI::ShowWhyLevelCantOpen(int requiredKeys, bool) {
    openInfo("You need " + std::to_string(requiredKeys) + " keys to play this level, You've " + std::to_string(keysHeld()) +
             " keys, Play the previous levels to find the remaining keys!!!");
}

void UpgradesAndLevelUI::ShowWhyLevelCantOpenAssetBundle() { openInfo("Asset Downloading Required"); }

// Does not use openInfo, which would hide the energy button this message needs.
void UpgradesAndLevelUI::showEnergyLowMsg() {
    if (infoDialogueText) infoDialogueText->text = "You don't have enough energy to play this level, Get some energy!!!";
    setActive(getEnergyButton, true);
    showInformationDialogue();
}

void UpgradesAndLevelUI::showLevelNotInBuild(int level) {
    openInfo("Level " + std::to_string(level) + " is not part of this build yet");
}

void UpgradesAndLevelUI::clickOnGetEnergyButton() {
    buttonAndPopUp();
    setActive(getEnergyButton, false);
    if (!infoDialogue) return;
    Ref<UpgradesAndLevelUI> self(this);
    // The energy dialog is opened from the callback, after the information dialog has been
    // switched off, so the two are not shown together. The Ref guards against this component going
    // away during the animation.
    popScale(infoDialogue.get(), 1.2f, 0.2f, [self] {
        if (!self) return;
        setActive(self->infoDialogue, false);
        if (self->levelAndUpgradeManager && self->levelAndUpgradeManager->energyHandler)
            self->levelAndUpgradeManager->energyHandler->clickOnBuyEnergyDialogue();
    });
}

void UpgradesAndLevelUI::showInformationDialogue() {
    if (SoundManager* s = sound()) s->popUpSound(1.0f);
    if (!infoDialogue) return;
    showWithParent(infoDialogue.get());
    popScale(infoDialogue.get(), 1.2f, 0.2f);
}

void UpgradesAndLevelUI::clickOnCupCakeMaker() { openInfo("Unlocks at Level 12!"); }

void UpgradesAndLevelUI::showNoJobAvailableDialogue() {
    buttonAndPopUp();
    if (!noJobAvaiableDialogue) return;
    showWithParent(noJobAvaiableDialogue.get());
    popScale(noJobAvaiableDialogue.get(), 1.2f, 0.2f);
}

void UpgradesAndLevelUI::clickOnOkbuttonOfFindJob() {
    buttonAndPopUp();
    if (!noJobAvaiableDialogue) return;
    Ref<GameObject> d = noJobAvaiableDialogue;
    popScale(d.get(), 1.2f, 0.2f, [d] {
        if (d) hideWithParent(d.get());
    });
}

// Shared by the key and letter gates, which differ only in the icon index and in where the held
// count comes from. The first number is what is still missing: 20 required and 14 held show 6 and
// 14. It is meant for a gate not yet reached, as the difference would otherwise be zero or
// negative.
void UpgradesAndLevelUI::gateInformation(int required, int held, size_t icon) {
    if (iconOfGiftInfo && icon < giftInfoIcons.size()) iconOfGiftInfo->sprite = giftInfoIcons[icon];
    for (auto& small : giftKeysAndLetter)
        if (small && icon < giftKeysAndLetterIcons.size()) small->sprite = giftKeysAndLetterIcons[icon];
    if (requiredKeysTextForGiftInfo) requiredKeysTextForGiftInfo->text = std::to_string(required - held);
    if (totalKeysForGiftInfol) totalKeysForGiftInfol->text = std::to_string(held);
    showDialogue(giftInformationDialogue.get());
}

void UpgradesAndLevelUI::giftInformationsShow(int requiredKeys) { gateInformation(requiredKeys, keysHeld(), 0); }

void UpgradesAndLevelUI::letterGiftInformationsShow(int requiredKeys) {
    // Letters are stored per event, so only those of the selected event count towards this gate.
    int held = engine().prefs().getInt(mapkeys::join(GameConstants::eventLettersValue, selectedEventName()), 0);
    gateInformation(requiredKeys, held, 1);
}

void UpgradesAndLevelUI::clickOnSpinButton() { showDialogue(spinWheelDialogue.get()); }

void UpgradesAndLevelUI::clickOnAchievmentButton() {
    buttonAndPopUp();
    if (!missionAndAchievmentDialogue) return;
    showWithParent(missionAndAchievmentDialogue.get());
    popScale(missionAndAchievmentDialogue.get(), 1.1f, 0.3f);
}

void UpgradesAndLevelUI::clickOnUpgradeCupCakeMaker() {
    int bought = economy() ? economy()->SET_GET_NUMBER_OF_DELIVERY_CUPCAKE() : 0;
    // Fifteen purchases make a full bar, so 6 fill it to 0.4. The cast keeps the division from
    // dropping the fraction.
    if (fillerOfCupCakeDelivery) fillerOfCupCakeDelivery->setFillAmount(static_cast<float>(bought) / 15.0f);
    showDialogue(increaseDeliveryCupCake.get());
}

void UpgradesAndLevelUI::clickOnIncreaseDeliveryCupCake() {
    GameEconomy* e = economy();
    if (!e) return;
    int price = levelAndUpgradeManager ? levelAndUpgradeManager->getPriceOfUpgradeCupCakeMaker() : 0;
    // Too few gems sends the player to the shop and returns before anything is charged or raised.
    // Holding exactly the price is enough to buy.
    if (e->SET_GET_TOTAL_GEMS_OF_GAME() < price) {
        clickOnCrossOfDialogues(increaseDeliveryCupCake.get());
        openShopDialogue(increaseDeliveryCupCake.get());
        if (shopDialogue)
            if (auto* shop = shopDialogue->getComponentInChildren<Shop>(true)) shop->clickOnEnableMode(2);
        return;
    }
    e->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
    showGems();
    e->SET_GET_DELIVERY_CUPCAKE_OF_GAME(3);
    e->SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(1);
    // The count is read again after the purchase has been recorded, so the bar includes it. At 15
    // the fill reaches 1 and the button stops taking taps.
    float fill = static_cast<float>(e->SET_GET_NUMBER_OF_DELIVERY_CUPCAKE()) / 15.0f;
    if (fillerOfCupCakeDelivery) fillerOfCupCakeDelivery->setFillAmount(fill);
    if (fill >= 1.0f && increaseDeliveryOFCupCakeButton) increaseDeliveryOFCupCakeButton->interactable = false;
}

void UpgradesAndLevelUI::clickOnInstantCupCakeDelivery() {
    GameObject* dialogue = deliverCupCake.get();
    if (isClosing(dialogue)) return;
    // Marked before paying, so a second tap during the close returns above and cannot pay for the
    // same batch twice.
    markClosing(dialogue);
    GameEconomy* e = economy();
    int price = levelAndUpgradeManager ? levelAndUpgradeManager->getPriceOfInstantDeliveryCupCake() : 0;
    // The gem check comes before the baking check, so a player short of gems is sent to the shop
    // whether or not a batch is running.
    if (e && e->SET_GET_TOTAL_GEMS_OF_GAME() < price) {
        openShopDialogue(dialogue);
        if (shopDialogue)
            if (auto* shop = shopDialogue->getComponentInChildren<Shop>(true)) shop->clickOnEnableMode(2);
    } else if (e && engine().prefs().getInt(GameConstants::isTimerRunningForCupCakeMaker, 0) == 1) {
        // Only a batch that is baking can be hurried; with none the dialog closes free.
        e->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
        showGems();
        if (levelAndUpgradeManager) levelAndUpgradeManager->makeAppearCupCakes();
    }
    clickOnCrossOfDialogues(dialogue);
}

void UpgradesAndLevelUI::clickOnComingUpBoard() {
    // The board answers only while the stored progress is exactly 40; at 39 or 41 a tap does
    // nothing, not even a sound.
    if (engine().prefs().getInt(GameConstants::levelNumber, 0) != 40) return;
    buttonAndPopUp();
    if (!comingUpDialogue) return;
    showWithParent(comingUpDialogue.get());
    popScale(comingUpDialogue.get(), 1.2f, 0.2f);
}

void UpgradesAndLevelUI::clickOnEvent1Button() {
    if (SoundManager* s = sound()) s->buttonSound(1.0f);
    showDialogue(event1Dialogue.get());
}

void UpgradesAndLevelUI::clickOnPlayEvent1Button() {
    clickOnCrossOfDialogues(event1Dialogue.get());
    PreferenceStore& prefs = engine().prefs();
    // The event choice is stored before the scene load is requested, since selectedEventName reads
    // it back to build the progress and letter keys.
    prefs.setString(GameConstants::isEventSelected, GameConstants::eventSelectedYes);
    prefs.setString(GameConstants::selectedEventName, GameConstants::event1Name);
    prefs.setInt(GameConstants::selectedEventNumber, 1);
    loadThroughMap("Event 1");
}

void UpgradesAndLevelUI::clickOnPlayEventButton(int) {
    if (levelAndUpgradeManager) levelAndUpgradeManager->loadEventLevels();
}

void UpgradesAndLevelUI::clickOnBackFromEventButton() {
    if (economy()) economy()->loadGameData();
}

void UpgradesAndLevelUI::clickOnBacktToLevelMap() {
    PreferenceStore& prefs = engine().prefs();
    prefs.setString(GameConstants::isEventSelected, GameConstants::eventSelectedNo);
    if (SoundManager* s = sound()) s->buttonSound(1.0f);
    // A stored progress of 120 still leads to the first map, and 121 is the first that leads to
    // the second. The event flag is cleared above, before the load is requested.
    loadThroughMap(prefs.getInt(GameConstants::levelNumber, 0) <= 120 ? "Level Map From Table 1 to 4" : "Level Map From Table 6");
}

void UpgradesAndLevelUI::clickOnCollectRewardOfEvent() {
    GameObject* dialogue = eventRewardDialogue.get();
    // Rewards are granted at once while the dialog takes about 0.4 s to close, so this check makes
    // a second tap in that time give nothing.
    if (isClosing(dialogue)) return;
    if (SoundManager* s = sound()) s->levelCompleteSound(1.0f);
    if (GameEconomy* e = economy()) {
        e->SET_GET_TOTAL_BOOST_INSTANT_COOK(3);
        e->SET_GET_TOTAL_EXTRA_TIME_SECONDS(3);
        e->SET_GET_TOTAL_EXTRA_CUSTOMER(3);
        e->SET_GET_TOTAL_GEMS_OF_GAME(30);
    }
    if (dialogue)
        clickOnCrossButtonOfDialogue(dialogue);
}

void UpgradesAndLevelUI::goToMainMenu() {
    if (SoundManager* s = sound()) s->buttonSound(1.0f);
    loadThroughMap("Main Menu");
}

void UpgradesAndLevelUI::moveToLevelScene(const std::string& SceneName) {
    if (SoundManager* s = sound()) s->buttonSound(1.0f);
    loadThroughMap(SceneName);
}

// The scene changes requested here all go through the manager; without one the call does nothing
// and the map stays open.
void UpgradesAndLevelUI::loadThroughMap(const std::string& sceneName) {
    if (levelAndUpgradeManager) levelAndUpgradeManager->loadScene(sceneName);
}

// Maps an action number to the step that follows: 2 and 3 both open the target screen, and an
// unknown number is ignored.
void UpgradesAndLevelUI::perFormActionAgainstLoadAssetBundle(int actionNumber) {
    switch (actionNumber) {
    case 0: clickOnPlayEvent1Button(); break;
    case 1: loadThroughMap("Level Map From Table 6"); break;
    case 2:
    case 3: showTargetScreen(); break;
    default: break;
    }
}

// The counters are plain text and do not follow the stored key count, so this has to be called
// again after the count changes.
void UpgradesAndLevelUI::updateKeys() {
    for (auto& t : newEateryText)
        if (t) t->text = std::to_string(keysHeld());
}

void UpgradesAndLevelUI::give10KEys() { engine().prefs().setInt(GameConstants::keyValue, keysHeld() + 10); }

void UpgradesAndLevelUI::visitFields(FieldVisitor& v) {
    // The base fields are visited first. Each string is the name the visitor receives, odd
    // spellings included, so changing one changes what stored data must match. The state of a
    // sale, such as okStatus and upgradeReqCoins, is not visited because it is set while the map
    // runs.
    UI::visitFields(v);
    v.field("levelAndUpgradeManager", levelAndUpgradeManager);
    v.field("targetScreen", targetScreen);
    v.field("levelCounterStars", levelCounterStars);
    v.field("keysOnLevelTarget", keysOnLevelTarget);
    v.field("fillerOfLevelCounter", fillerOfLevelCounter);
    v.field("textForLevelNumber", textForLevelNumber);
    v.field("sideTarget", sideTarget);
    v.field("sideTargetImages", sideTargetImages);
    v.field("targetImage", targetImage);
    v.field("targetedIcons", targetedIcons);
    v.field("targetText", targetText);
    v.field("timer", timer);
    v.field("notificationText", notificationText);
    v.field("captionForShowTarget", captionForShowTarget);
    v.field("upgradeButton", upgradeButton);
    v.field("playButton", playButton);
    v.field("placeOfPlayButton", placeOfPlayButton);
    v.field("upgradeWindows", upgradeWindows);
    v.field("upgradeItemDialogue", upgradeItemDialogue);
    v.field("nameOfUpgrade", nameOfUpgrade);
    v.field("quatityInformationPart", quatityInformationPart);
    v.field("quantityImageOfDialogue", quantityImageOfDialogue);
    v.field("textQuantityOfDialogue", textQuantityOfDialogue);
    v.field("advantageInformationPart", advantageInformationPart);
    v.field("advatageImageOfDialogue", advatageImageOfDialogue);
    v.field("textAdvantageOfDialogue", textAdvantageOfDialogue);
    v.field("dialogueInformationPart", dialogueInformationPart);
    v.field("textOfInformation", textOfInformation);
    v.field("outOfCurrencyDialogue", outOfCurrencyDialogue);
    v.field("infoDialogue", infoDialogue);
    v.field("infoDialogueText", infoDialogueText);
    v.field("getEnergyButton", getEnergyButton);
    v.field("noJobAvaiableDialogue", noJobAvaiableDialogue);
    v.field("giftInformationDialogue", giftInformationDialogue);
    v.field("iconOfGiftInfo", iconOfGiftInfo);
    v.field("giftInfoIcons", giftInfoIcons);
    v.field("giftKeysAndLetter", giftKeysAndLetter);
    v.field("giftKeysAndLetterIcons", giftKeysAndLetterIcons);
    v.field("requiredKeysTextForGiftInfo", requiredKeysTextForGiftInfo);
    v.field("totalKeysForGiftInfol", totalKeysForGiftInfol);
    v.field("spinWheelDialogue", spinWheelDialogue);
    v.field("missionAndAchievmentDialogue", missionAndAchievmentDialogue);
    v.field("increaseDeliveryCupCake", increaseDeliveryCupCake);
    v.field("deliverCupCake", deliverCupCake);
    v.field("fillerOfCupCakeDelivery", fillerOfCupCakeDelivery);
    v.field("increaseDeliveryOFCupCakeButton", increaseDeliveryOFCupCakeButton);
    v.field("cupCakeText", cupCakeText);
    v.field("comingUpDialogue", comingUpDialogue);
    v.field("nextWorldButton", nextWorldButton);
    v.field("event1Dialogue", event1Dialogue);
    v.field("eventRewardDialogue", eventRewardDialogue);
    v.field("newEateryText", newEateryText);
}

} // namespace qf
