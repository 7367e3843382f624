/*
 * Runs the play scene's dialogs, freezes game time behind them, forwards calls between the table
 * and the top bar widgets, and loads the next scene. Scene buttons reach it through operations
 * registered by name. showDialogue is the common way in: it notes whether the clock was counting,
 * hides the top bar, pops the dialog and freezes time once the pop ends. clickOnCrossOfDialogues
 * undoes this by showing the bar, resuming a clock noted as running and restoring the time scale.
 * Offers paid from the player's stock check it first and turn to the shop when it is short.
 */
#include "kitchen/UiMAnager.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "kitchen/Combo.h"
#include "kitchen/GameComplete.h"
#include "kitchen/Table.h"
#include "kitchen/TargetedScript.h"
#include "kitchen/TimerOrCustomer.h"
#include "progression/CoolCandiesManager.h"
#include "services/Shop.h"
#include "shell/SceneActions.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

#include <cmath>
#include <string>

namespace qf {

QF_REGISTER_COMPONENT(UiMAnager);

namespace {

// The operations the play scenes' buttons are bound to.
const bool actionsRegistered = [] {
    using Fn = std::function<void(UiMAnager&, const ActionArgs&)>;
    // The lambda runs during static initialisation for its side effect, and the bool only gives it
    // a place to run. Operations that need a price or a dialog take it from the binding's
    // arguments; the others ignore them.
    SceneActions& a = SceneActions::get();
    a.add<UiMAnager>("clickOnPauseButton", Fn([](UiMAnager& u, const ActionArgs&) { u.clickOnPauseButton(); }));
    a.add<UiMAnager>("clickOnContineuButton", Fn([](UiMAnager& u, const ActionArgs& x) { u.clickOnContineuButton(x.object); }));
    a.add<UiMAnager>("clickOnExitButton", Fn([](UiMAnager& u, const ActionArgs&) { u.clickOnExitButton(); }));
    a.add<UiMAnager>("clickOnYesEnergyButton", Fn([](UiMAnager& u, const ActionArgs&) { u.clickOnYesEnergyButton(); }));
    a.add<UiMAnager>("buyDazzler", Fn([](UiMAnager& u, const ActionArgs& x) { u.buyDazzler(x.number); }));
    a.add<UiMAnager>("showGemsAndCoins", Fn([](UiMAnager& u, const ActionArgs&) { u.showGemsAndCoins(); }));
    a.add<UiMAnager>("clickOnBuyButtonOfWarningDialogue", Fn([](UiMAnager& u, const ActionArgs&) { u.clickOnBuyButtonOfWarningDialogue(); }));
    a.add<UiMAnager>("clickOnNoButtonOfWarningDialogues",
                     Fn([](UiMAnager& u, const ActionArgs& x) { u.clickOnNoButtonOfWarningDialogues(x.object); }));
    a.add<UiMAnager>("clickOnBuyButtonOfSecondChanceDialogue",
                     Fn([](UiMAnager& u, const ActionArgs&) { u.clickOnBuyButtonOfSecondChanceDialogue(); }));
    a.add<UiMAnager>("clickOnLikeButton", Fn([](UiMAnager& u, const ActionArgs&) { u.clickOnLikeButton(); }));
    a.add<UiMAnager>("clickOnDontLikeButton", Fn([](UiMAnager& u, const ActionArgs&) { u.clickOnDontLikeButton(); }));
    a.add<UiMAnager>("clickOnNotNow", Fn([](UiMAnager& u, const ActionArgs&) { u.clickOnNotNow(); }));
    return true;
}();

SoundManager* sound() { return SoundManager::_instance; }
GameEconomy* economy() { return GameEconomy::instance; }

// A dialog or its backdrop is still up.
bool isUp(const GameObject* d) {
    // The parent counts too: a dialog that is itself hidden under a backdrop still showing is
    // treated as up.
    return d && (d->activeSelf() || (d->parent() && d->parent()->activeSelf()));
}

// With no dialog to animate, the follow-up runs at once, so a purchase or a fail still goes
// through when the scene has none assigned.
void popTo(GameObject* d, float peak, float seconds, std::function<void()> done) {
    if (!d) {
        if (done) done();
        return;
    }
    UI::popScale(d, peak, seconds, std::move(done));
}

} // namespace

std::string UiMAnager::loadingPercentText(float progress) {
    // Whole numbers: 0.3 reads "30 %", never "30.000002 %".
    return std::to_string(std::lround(progress * 100.0f)) + " %";
}

UiMAnager::UiMAnager() = default;
UiMAnager::~UiMAnager() = default;

// Forwarding.

int UiMAnager::adComboCoins(int coins) { return combo ? combo->doComboOn(coins) : 0; }

int UiMAnager::getComboCoins() { return combo ? combo->getComboCoins() : 0; }

void UiMAnager::setTotalTarget(int task, int target, int sideTarget) {
    if (targetedScript) targetedScript->setTargetIconAndText(task, target, sideTarget);
}

void UiMAnager::updateTargetedBar(int value) {
    if (targetedScript) targetedScript->addToTarget(value);
}

void UiMAnager::setTargetIconAndTextForCustomerOrTime(int iconNumber, int total) {
    if (timerOrCustomer) timerOrCustomer->setTargetIconAndText(iconNumber, total);
}

void UiMAnager::runClock() {
    if (timerOrCustomer) timerOrCustomer->runClock();
    // The pause button becomes usable together with the clock, also in customer mode, where the
    // widget's runClock returns without starting anything.
    if (pauseButton) pauseButton->interactable = true;
}

void UiMAnager::stopTimer() {
    if (timerOrCustomer) timerOrCustomer->stopTime();
}

void UiMAnager::descreaseCustomerCounter() {
    if (timerOrCustomer) timerOrCustomer->subtractCustomer();
}

void UiMAnager::addSecondsTime() {
    if (timerOrCustomer) timerOrCustomer->addSecondsTime();
}

void UiMAnager::decreaseCustomer(int customers) {
    if (timerOrCustomer) timerOrCustomer->decreaseCustomer(customers);
}

void UiMAnager::timeEndOfLevel() {
    // End of the clock's run-out: TimerOrCustomer::startTime calls here on reaching zero, and the
    // table takes it from there.
    if (table) table->timeEndOfLevel();
}

void UiMAnager::failLevel() {
    if (gameComplete) gameComplete->levelFailed();
}

void UiMAnager::completeLevel() {
    if (gameComplete) gameComplete->levelCompleted();
}

void UiMAnager::activePowerUp(int number) {
    if (table) table->activePowerUp(number);
}

void UiMAnager::enableTopUI() {
    showGems();
    showCoins();
    // Showing the bar can itself start the clock: a runClock that came while it was hidden is made
    // good in TimerOrCustomer::onEnable.
    if (gamePlayUI) gamePlayUI->setActive(true);
}

void UiMAnager::disableTopUI() {
    showGems();
    showCoins();
    // Hiding the bar ends the clock's routine but leaves its isTimeRunning set, which is what
    // makes a later resumeClockTime possible.
    if (gamePlayUI) gamePlayUI->setActive(false);
}

void UiMAnager::showGemsAndCoins() {
    showGems();
    showCoins();
}

void UiMAnager::buyCandies() { showDialogue(buyDazllerDialogue.get()); }

// The freeze.

void UiMAnager::noteClockAtOpen() { clockRunningAtOpen_ = timerOrCustomer && timerOrCustomer->isCounting(); }

void UiMAnager::resumeClockIfItRan() {
    // A clock held by the level driver (side target, evaluation) stays held.
    if (clockRunningAtOpen_ && timerOrCustomer) timerOrCustomer->resumeClockTime();
}

std::function<void()> UiMAnager::freezeLater() {
    Ref<UiMAnager> self(this);
    // Each request takes a new number, so a newer request or an unfreeze cancels those still
    // waiting. If this one gets 5 and the player closes the dialog during the pop, unfreeze moves
    // the counter to 6; the late callback compares 5 with 6 and leaves time running.
    uint64_t generation = ++freezeGeneration_;
    return [self, generation] {
        if (self && self->freezeGeneration_ == generation) self->engine().time().setTimeScale(0.0f);
    };
}

void UiMAnager::unfreeze() {
    // A pop that started while the game was frozen has not run yet; its freeze must not land
    // after the player has gone back to play.
    ++freezeGeneration_;
    engine().time().setTimeScale(1.0f);
}

void UiMAnager::showDialogue(GameObject* dialogue) {
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popDownSound(1.0f);
    }
    // Taken before the top bar goes: hiding it ends the clock's routine. A dialog opened over
    // another (shop, a reopened dialog) keeps the note of the first.
    if (!gamePlayUI || gamePlayUI->activeSelf()) noteClockAtOpen();
    disableTopUI();
    if (!dialogue) return;
    // A new opening of the candy dialog allows one purchase again; buyDazzler sets the flag when a
    // pack is sold.
    if (dialogue == buyDazllerDialogue.get()) candyPackBought_ = false;
    showWithParent(dialogue);
    // The freeze waits for the end of the pop, because the animation would stand still at time
    // scale 0.
    popTo(dialogue, 1.2f, 0.2f, freezeLater());
}

void UiMAnager::clickOnCrossOfDialogues(GameObject* dialogue) {
    // The bar must be visible before the clock is resumed, since the clock's routine cannot start
    // while its widget is hidden.
    enableTopUI();
    resumeClockIfItRan();
    unfreeze();
    UI::clickOnCrossOfDialogues(dialogue);
}

void UiMAnager::openShopDialogue(GameObject* lastOpenDialogue) {
    // Remembers the dialog the shop was opened from; a null argument keeps the one noted earlier.
    // clickOnCrossButtonOfShop looks at this note to decide about the top bar.
    if (lastOpenDialogue) lastDialogueOpened = lastOpenDialogue;
    if (shopDialogue)
        if (Shop* shop = shopDialogue->getComponent<Shop>()) shop->clickOnEnableMode(3);
    showDialogue(shopDialogue.get());
}

void UiMAnager::clickOnCrossButtonOfShop() {
    // Amounts may have changed in the shop, so the counters on the waiting dialogs are refreshed
    // before the player sees them again.
    updateTextsOfDialogues();
    unfreeze();
    // With a dialog still noted, the top bar stays hidden, as it is when any dialog is open.
    if (!lastDialogueOpened) enableTopUI();
    UI::clickOnCrossButtonOfShop();
}

void UiMAnager::updateTextsOfDialogues() {
    GameEconomy* e = economy();
    if (totalNumberOfSecondChance && e) totalNumberOfSecondChance->text = std::to_string(e->SET_GET_TOTAL_SECOND_CHANCE());
    if (table && table->coolCandiesManager) table->coolCandiesManager->updateCandies();
    updateBoosterText();
    if (totalNumberOfAvailableExtraCustomerOrSeconds && e) {
        // The one text serves both offers: warningNumber 0 shows the extra-time stock, another
        // value the extra-customer stock. Without a table it falls back to extra time.
        int n = table && table->warningNumber != 0 ? e->SET_GET_TOTAL_EXTRA_CUSTOMER() : e->SET_GET_TOTAL_EXTRA_TIME_SECONDS();
        totalNumberOfAvailableExtraCustomerOrSeconds->text = std::to_string(n);
    }
}

void UiMAnager::hideTargetScreen() {
    unfreeze();
    GameObject* pause = pauseDialogue.get();
    if (!pause) return;
    Ref<GameObject> p(pause);
    Ref<UiMAnager> self(this);
    engine().tweens().scale(pause->transform(), 1.2f, 0.2f).onComplete([p, self] {
        if (!p || !self) return;
        self->engine().tweens().scale(p->transform(), 1.0f, 0.2f).onComplete(self->freezeLater());
        p->setActive(false);
    });
}

void UiMAnager::showTargetScreen() {
    unfreeze();
    showDialogue(pauseDialogue.get());
}

// Buttons.

void UiMAnager::clickOnPauseButton() {
    if (table && table->isGameCompleted) return;
    // Blocks the back key while the dialog is open; update clears the flag once the pause and exit
    // dialogs are both down.
    isEscapedPressed = true;
    if (levelNumberOnPauseDialogue && table)
        levelNumberOnPauseDialogue->text =
            "LEVEL " + std::to_string(table->levelNumber) + "-" + std::to_string(table->subLevelNumber + 1);
    // Noted so that a shop opened from here knows which dialog it came from; clickOnContineuButton
    // clears it.
    lastDialogueOpened = pauseDialogue;
    showDialogue(pauseDialogue.get());
}

void UiMAnager::clickOnContineuButton(GameObject* dialogue) {
    enableTopUI();
    isEscapedPressed = false;
    // Time has to run again before the closing pop, or the pop and the steps in its callback would
    // never come.
    unfreeze();
    Ref<GameObject> d(dialogue);
    Ref<UiMAnager> self(this);
    popTo(dialogue, 1.2f, 0.2f, [d, self] {
        if (!self) return;
        // Once the job is completed the backdrop is left alone, since another dialog may be using
        // it by then.
        if (d && !(self->table && self->table->isGameCompleted))
            if (GameObject* p = d->parent()) p->setActive(false);
        self->lastDialogueOpened = nullptr;
        self->activeAnyPowerUpAvailable();
        // The clock waits for the end of the closing pop, so the player loses no seconds to the
        // animation.
        self->resumeClockIfItRan();
        if (d) d->setActive(false);
    });
}

void UiMAnager::clickOnExitButton() {
    if (sound()) sound()->buttonSound(1.0f);
    unfreeze();
    Ref<GameObject> pause(pauseDialogue);
    Ref<UiMAnager> self(this);
    // The exit dialog opens only after the pause dialog has gone, so the two are not shown on top
    // of each other. The bar is already hidden then, so showDialogue keeps the clock note taken
    // when the pause opened.
    popTo(pause.get(), 1.2f, 0.2f, [pause, self] {
        if (!self) return;
        if (pause) pause->setActive(false);
        self->showDialogue(self->exitDialogue.get());
    });
}

void UiMAnager::clickOnYesEnergyButton() {
    enableTopUI();
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popDownSound(1.0f);
    }
    // Leaving costs the job's one energy, shared with the fail screen.
    if (gameComplete) {
        // With no GameComplete to do the accounting, the branch below takes the energy itself, and
        // only when some is left, so the total does not drop below zero.
        gameComplete->takeEnergyOfJob();
    } else if (GameEconomy* e = economy(); e && e->SET_GET_TOTAL_ENERGY_OF_GAME() > 0) {
        e->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    }
    unfreeze();
    loadScene(table ? table->levelSceneName : std::string());
}

void UiMAnager::buyDazzler(int price) {
    GameEconomy* e = economy();
    GameObject* candy = buyDazllerDialogue.get();
    // The buy button still takes taps during the closing pop: one pack per opening.
    if (!e || candyPackBought_) return;
    if (e->SET_GET_TOTAL_GEMS_OF_GAME() < price) {
        // The candy dialog goes at once, so the shop stays up and frozen; it comes back when
        // the shop closes.
        unfreeze();
        hideWithParent(candy);
        openShopDialogue(candy);
        if (shopDialogue)
            if (Shop* shop = shopDialogue->getComponent<Shop>()) shop->clickOnEnableMode(2);
        return;
    }
    // Set before anything is paid, so a further tap during the closing pop returns at the check
    // above.
    candyPackBought_ = true;
    e->SUBTRACT_TOTAL_GEMS_OF_GAME(price);
    showGems();
    e->SET_GET_TOTAL_CANDIES_OF_GAME(10);
    if (sound()) sound()->sparckleSound(1.0f);
    if (table) table->updateCandies();
    // Closing through the common path also brings back the top bar, the clock and the time scale.
    clickOnCrossOfDialogues(candy);
}

// End-of-job offers.

void UiMAnager::showWarningDialogue() {
    showGems();
    showCoins();
    // Two offers at most per count: the calls that find 0 and 1 show the dialog, and the one that
    // finds 2 fails the level straight away.
    if (warningDialogueCounter >= 2) {
        if (gameComplete) gameComplete->levelFailed();
        return;
    }
    ++warningDialogueCounter;
    GameEconomy* e = economy();
    bool customers = table && table->warningNumber != 0;
    if (totalNumberOfAvailableExtraCustomerOrSeconds && e)
        totalNumberOfAvailableExtraCustomerOrSeconds->text =
            std::to_string(customers ? e->SET_GET_TOTAL_EXTRA_CUSTOMER() : e->SET_GET_TOTAL_EXTRA_TIME_SECONDS());
    // The icons follow the same split as the texts, [0] for time and [1] for customers; a list
    // that is too short leaves the old picture.
    size_t icon = customers ? 1 : 0;
    if (imageOfAlertDialogue && icon < iconOfAlertDialogue.size()) imageOfAlertDialogue->sprite = iconOfAlertDialogue[icon];
    if (warningHeading) warningHeading->text = customers ? "Out of Customers!" : "Out of Time!";
    if (warningdialogueText) warningdialogueText->text = customers ? "Want 4 Customers More?" : "Want 40 Seconds More?";
    showDialogue(warningDialogue.get());
}

void UiMAnager::clickOnBuyButtonOfWarningDialogue() {
    unfreeze();
    // Further taps during the closing pop are ignored, so one tap leads to one
    // finishWarningPurchase.
    if (isWarningDialogueClicked) return;
    isWarningDialogueClicked = true;
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popUpSound(1.0f);
    }
    Ref<GameObject> d(warningDialogue);
    Ref<UiMAnager> self(this);
    popTo(d.get(), 1.1f, 0.3f, [d, self] {
        if (!self) return;
        hideWithParent(d.get());
        self->finishWarningPurchase();
    });
}

void UiMAnager::finishWarningPurchase() {
    GameEconomy* e = economy();
    Table* t = table.get();
    // With no table the mode is -1, which matches neither purchase and leads to the shop.
    int mode = t ? t->warningNumber : -1;
    // The stock is tested before anything is spent. A clock that ended at 0 gets timeToAdd, so by
    // default it continues from 40.
    if (e && t && mode == 0 && e->SET_GET_TOTAL_EXTRA_TIME_SECONDS() >= 1) {
        e->SUBTRACT_TOTAL_EXTRA_TIME_SECONDS(1);
        enableTopUI();
        t->isTimeOut = false;
        addSecondsTime();
        t->customersInOut = 0;
        t->customerCounter = 0;
        t->startSendCustomers();
        // Cleared as the last step: the pause button and the back key check this flag and work
        // again from here on.
        t->isGameCompleted = false;
    } else if (e && t && mode == 1 && e->SET_GET_TOTAL_EXTRA_CUSTOMER() >= 1) {
        e->SUBTRACT_TOTAL_EXTRA_CUSTOMER(1);
        enableTopUI();
        // The level driver picks which orders come again, so no send asks for an order below 1.
        decreaseCustomer(t->addMoreCustomers());
        t->isGameCompleted = false;
    } else {
        // Released so that the warning dialog takes a tap on its buy button again when the player
        // returns from the shop.
        isWarningDialogueClicked = false;
        openShopDialogue(warningDialogue.get());
    }
}

void UiMAnager::clickOnNoButtonOfWarningDialogues(GameObject* dialogue) {
    unfreeze();
    // Declined: the fail below is the job's one outcome, whatever check comes due during the pop.
    if (table) table->isGameCompleted = true;
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popUpSound(1.0f);
    }
    Ref<GameObject> d(dialogue);
    Ref<UiMAnager> self(this);
    popTo(dialogue, 1.1f, 0.3f, [d, self] {
        if (!self) return;
        hideWithParent(d.get());
        if (self->gameComplete) self->gameComplete->levelFailed();
    });
}

void UiMAnager::showSecondChanceDialogue(int sideTargetIndex) {
    if (totalNumberOfSecondChance && economy())
        totalNumberOfSecondChance->text = std::to_string(economy()->SET_GET_TOTAL_SECOND_CHANCE());
    // An index outside the table of texts leaves the previous text and icon in place, and the
    // dialog still opens.
    if (sideTargetIndex >= 0 && sideTargetIndex < static_cast<int>(GameConstants::secondChanceString.size())) {
        size_t n = static_cast<size_t>(sideTargetIndex);
        if (secondChanceText) secondChanceText->text = std::string(GameConstants::secondChanceString[n]);
        if (imageOfSecondChanceIcon && n < iconOfSecondChanceDialogue.size())
            imageOfSecondChanceIcon->sprite = iconOfSecondChanceDialogue[n];
    }
    showWithParent(secondChanceDialogue.get());
    showDialogue(secondChanceDialogue.get());
}

void UiMAnager::clickOnBuyButtonOfSecondChanceDialogue() {
    unfreeze();
    // A second tap during the closing pop would spend a second chance twice.
    if (secondChanceBuying_) return;
    secondChanceBuying_ = true;
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popUpSound(1.0f);
    }
    Ref<GameObject> d(secondChanceDialogue);
    Ref<UiMAnager> self(this);
    popTo(d.get(), 1.1f, 0.3f, [d, self] {
        if (!self) return;
        // Released before the purchase is settled, because that may lead to the shop and back to
        // this same dialog, whose button must work again.
        self->secondChanceBuying_ = false;
        hideWithParent(d.get());
        self->finishSecondChancePurchase();
    });
}

void UiMAnager::finishSecondChancePurchase() {
    GameEconomy* e = economy();
    // Nothing is spent on this path; the dialog is handed to the shop as the one it was opened
    // from.
    if (!e || e->SET_GET_TOTAL_SECOND_CHANCE() <= 0) {
        openShopDialogue(secondChanceDialogue.get());
        return;
    }
    // Side target 1 also has the customers' time refilled, and this happens before the clock goes
    // on.
    if (table && table->sideTarget == 1) table->giveFullTimeToAllCustomer();
    enableTopUI();
    if (table) table->isSecondChanceAvail = true;
    // Resumes directly, not through resumeClockIfItRan: the level driver may have stopped the
    // clock before the dialog opened, and then the note says it was not running. In customer mode
    // isTimeRunning is normally false and nothing starts.
    if (timerOrCustomer) timerOrCustomer->resumeClockTime();
    e->SUBTRACT_TOTAL_SECOND_CHANCE(1);
}

void UiMAnager::callRateDialogue() { showDialogue(rateDialogue.get()); }

void UiMAnager::clickOnLikeButton() {
    // Liking and disliking both store the answer; clickOnNotNow goes straight to the closing steps
    // and leaves the stored value untouched.
    if (economy()) economy()->setPreffrenceValue("callRateDialogue", 1);
    if (!rateUsAddress.empty()) engine().platform().openURL(rateUsAddress);
    commonThingsOnRateDialogue();
}

void UiMAnager::clickOnDontLikeButton() {
    if (economy()) economy()->setPreffrenceValue("callRateDialogue", 1);
    commonThingsOnRateDialogue();
}

void UiMAnager::clickOnNotNow() { commonThingsOnRateDialogue(); }

void UiMAnager::commonThingsOnRateDialogue() {
    unfreeze();
    if (sound()) sound()->buttonSound(1.0f);
    Ref<UiMAnager> self(this);
    // Whatever the answer, the job goes on to levelCompleted. The steps are kept in one callable
    // because they run at once without a dialog and after the shrinking tween with one.
    auto done = [self] {
        if (!self) return;
        if (self->rateDialogue) self->rateDialogue->setActive(false);
        if (self->gameComplete) self->gameComplete->levelCompleted();
    };
    if (!rateDialogue) {
        done();
        return;
    }
    engine().tweens().scale(rateDialogue->transform(), 0.5f, 0.3f).onComplete(done);
}

// Leaving the kitchen.

void UiMAnager::loadScene(const std::string& sceneName) {
    if (loading) loading->setActive(true);
    // Tweens are ended before loading starts, so no animation keeps working on objects of the
    // scene being left.
    engine().tweens().killAll();
    startCoroutine(loadAsync(sceneName));
}

// The name is taken by value: the coroutine outlives the call that started it, and a reference
// could point to a destroyed string after the first suspension.
Routine UiMAnager::loadAsync(std::string sceneName) {
    tipsCoroutine_ = startCoroutine(showTips());
    engine().prefs().setString(GameConstants::selectedSceneName, sceneName);
    loadOperation_ = engine().scenes().loadSceneAsync(sceneName);
    for (;;) {
        // A load that could not be created ends the routine just as a finished one does.
        if (!loadOperation_ || loadOperation_->isDone()) co_return;
        float progress = loadOperation_->progress();
        if (loadingProgessNumber) loadingProgessNumber->text = loadingPercentText(progress);
        if (fillLoadingImage) fillLoadingImage->setFillAmount(progress);
        // The tips stop shortly before the end, and resetting the handle makes this happen once
        // and not on every remaining frame.
        if (progress >= 0.95f && tipsCoroutine_) {
            stopCoroutine(tipsCoroutine_);
            tipsCoroutine_.reset();
        }
        co_await nextFrame();
    }
}

Routine UiMAnager::showTips() {
    // The loop has no end of its own and relies on loadAsync to stop it. An empty list of tips
    // leaves the text as it is.
    for (;;) {
        if (tipsText && !Tips.empty())
            tipsText->text = Tips[static_cast<size_t>(engine().random().range(0, static_cast<int>(Tips.size())))];
        co_await WaitForSeconds{2.0};
    }
}

// The back key: a press in this frame, never a held key.

void UiMAnager::update() {
    // However the pause or exit dialog went away, the back key works again once both are down.
    if (isEscapedPressed && !isUp(pauseDialogue.get()) && !isUp(exitDialogue.get())) isEscapedPressed = false;
    // The stale flag is cleared above, before this early return, so it is corrected in frames
    // without a key press too. After that, a completed job or a dialog already up makes the press
    // do nothing.
    if (!engine().input().backDown()) return;
    if (table && table->isGameCompleted) return;
    if (isEscapedPressed) return;
    isEscapedPressed = true;
    showDialogue(exitDialogue.get());
}

void UiMAnager::visitFields(FieldVisitor& v) {
    // The base class's fields come first. The private run-time state, such as the freeze counter,
    // the clock note and the purchase flags, is not visited.
    UI::visitFields(v);
    v.field("table", table);
    v.field("pauseDialogue", pauseDialogue);
    v.field("loading", loading);
    v.field("rateDialogue", rateDialogue);
    v.field("warningDialogue", warningDialogue);
    v.field("secondChanceDialogue", secondChanceDialogue);
    v.field("gamePlayUI", gamePlayUI);
    v.field("buyDazllerDialogue", buyDazllerDialogue);
    v.field("targetedScript", targetedScript);
    v.field("timerOrCustomer", timerOrCustomer);
    v.field("gameComplete", gameComplete);
    v.field("combo", combo);
    v.field("fillLoadingImage", fillLoadingImage);
    v.field("warningdialogueText", warningdialogueText);
    v.field("warningHeading", warningHeading);
    v.field("levelNumberOnPauseDialogue", levelNumberOnPauseDialogue);
    v.field("loadingProgessNumber", loadingProgessNumber);
    v.field("secondChanceText", secondChanceText);
    v.field("totalNumberOfSecondChance", totalNumberOfSecondChance);
    v.field("totalNumberOfAvailableExtraCustomerOrSeconds", totalNumberOfAvailableExtraCustomerOrSeconds);
    v.field("imageOfAlertDialogue", imageOfAlertDialogue);
    v.field("imageOfSecondChanceIcon", imageOfSecondChanceIcon);
    v.field("iconOfAlertDialogue", iconOfAlertDialogue);
    v.field("iconOfSecondChanceDialogue", iconOfSecondChanceDialogue);
    v.field("pauseButton", pauseButton);
    v.field("rateUsAddress", rateUsAddress);
}

} // namespace qf
