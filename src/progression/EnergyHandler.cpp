/*
 * Refills energy by the clock and keeps its bookkeeping in preferences, so that it carries on from
 * one run to the next. awake configures the countdown and then calls calculateEnergy, which pays
 * intervals passed while away and hands over to showEnergy. That either keeps the countdown
 * ticking or, at the maximum, clears the timer state. Ticks, purchases and rewards change the
 * balance through the economy, and energyDownStatus holds the balance the countdown already
 * accounts for.
 */
#include "progression/EnergyHandler.h"

#include "engine/Animation.h"
#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "progression/UpgradesAndLevelUI.h"
#include "shell/SceneActions.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

#include <algorithm>
#include <climits>
#include <functional>

namespace qf {

QF_REGISTER_COMPONENT(EnergyHandler);

EnergyHandler::EnergyHandler() = default;
EnergyHandler::~EnergyHandler() = default;

namespace {
constexpr const char* noCountdown = "Time to Refill: ---";
SoundManager* sound() { return SoundManager::_instance; }
// Products and sums are worked out in 64 bits and pinned to the int range here, so extreme
// settings or clock jumps cannot wrap round.
int clampToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

// The buy-energy dialog's buy button (its opener and close are bound with the map's actions).
const bool actionsRegistered = [] {
    using Fn = std::function<void(EnergyHandler&, const ActionArgs&)>;
    SceneActions::get().add<EnergyHandler>("clickOnBuyEnergyButton",
                                           Fn([](EnergyHandler& e, const ActionArgs&) { e.clickOnBuyEnergyButton(); }));
    return true;
}();
} // namespace

void EnergyHandler::awake() {
    RealTimeCountdown::Config c;
    c.runningKey = GameConstants::isTimerRunningForEnergy;
    c.stampKey = GameConstants::energyTimeInMiliSecondsToStore;
    c.secondsKey = GameConstants::energyTimeToStore;
    c.form = RealTimeCountdown::Form::MinutesSeconds;
    c.secondsPerMinute = 60;
    c.show = [this](const std::string& s) {
        if (textForEnergyRefillTimer) textForEnergyRefillTimer->text = s;
    };
    // minuteStep counts minutes from the moment ticking starts, so a restart begins a new interval
    // in this counter.
    c.onTickStart = [this] { minuteCounter_ = 0; };
    c.onMinute = [this] { minuteStep(); };
    c.onEnd = [this] { coomonthingsOnEnergyTimerUp(); };
    // This must come before calculateEnergy below, whose resume relies on the keys and callbacks
    // set here.
    countdown.configure(*this, std::move(c));

    PreferenceStore& prefs = engine().prefs();
    // The flag is written along with the gift, so later runs skip it. Without an economy the same
    // amount is added straight to the preference that balance() reads.
    if (prefs.getInt(GameConstants::firstTimeGiveAssets, 0) == 0) {
        prefs.setInt(GameConstants::firstTimeGiveAssets, 1);
        if (GameEconomy::instance)
            GameEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd);
        else
            prefs.setInt(GameConstants::totalEnergy, prefs.getInt(GameConstants::totalEnergy, 0) + energyBuyAndAdd);
    }
    calculateEnergy();
}

int EnergyHandler::balance() const { return engine().prefs().getInt(GameConstants::totalEnergy, 0); }
int EnergyHandler::restored() const { return engine().prefs().getInt(GameConstants::lifeRestoreStatus, 0); }
void EnergyHandler::setRestored(int count) { engine().prefs().setInt(GameConstants::lifeRestoreStatus, count); }

// The result is used as a divisor in calculateEnergy, so it must not be zero.
int EnergyHandler::refillInterval() { return countdown.atLeastOne(energyRefillTimer, "The energy refill interval"); }

void EnergyHandler::calculateEnergy() {
    PreferenceStore& prefs = engine().prefs();
    if (countdown.resume()) {
        // A flag of 1 means calculateTimerForRefillEnergy has stored a reference stamp; without
        // one there is nothing to measure from and the difference is zero.
        if (prefs.getInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 0) == 1) {
            minDiffForAddingEnergytime =
                clampToInt(countdown.minutesSince(GameConstants::energyTimeInMiliSecondsForDifference, "120"));
            diffMiliSecondsForAddingEnergy = countdown.lastMillisecondsSince();
        } else {
            minDiffForAddingEnergytime = 0;
        }
        if (countdown.remainingSeconds() >= 1) {
            // Only the intervals since the reference not yet paid as energy are owed.
            int64_t interval = refillInterval();
            int n = restored();
            // With an interval of 10, 35 minutes since the reference and 1 energy already
            // restored, (35 - 10) / 10 gives 2 owed. The count then becomes 3, so a second resume
            // at 35 minutes finds (35 - 30) / 10 = 0. The division drops the started interval,
            // which stays owed because the reference does not move.
            int64_t owed = (static_cast<int64_t>(minDiffForAddingEnergytime) - interval * n) / interval;
            if (owed >= 1 && owed <= 5) {
                setRestored(clampToInt(static_cast<int64_t>(n) + owed));
                engine().platform().log(std::to_string(owed) + " is life restore " +
                                        std::to_string(minDiffForAddingEnergytime) + " are min Difference  ");
                engine().platform().log(std::to_string(owed) + " live restore ");
                addLives(static_cast<int>(owed));
            }
        }
    }
    showEnergy();
}

void EnergyHandler::saveEnergyValuesOnApllicationQuit() { countdown.save(); }

void EnergyHandler::showEnergy() {
    PreferenceStore& prefs = engine().prefs();
    int bal = balance();
    if (bal < energyBuyAndAdd) {
        // A balance that differs from the recorded one was changed outside the refill, for
        // instance by spending, so the countdown length no longer fits and is worked out again. An
        // unchanged balance keeps the running countdown.
        if (bal != prefs.getInt(GameConstants::energyDownStatus, 0)) {
            prefs.setInt(GameConstants::energyDownStatus, bal);
            calculateTimerForRefillEnergy();
        }
        countdown.restartTicking();
    } else {
        energyISFull();
        if (watchVideoButton) watchVideoButton->setActive(false);
    }
    showEnergyOnScreen();
}

// Sets the countdown to the time needed to reach the maximum and starts a new reference. The
// restored count and the minute difference belong to the old reference, so they are read first and
// zeroed only at the end.
void EnergyHandler::calculateTimerForRefillEnergy() {
    int64_t interval = refillInterval();
    // Minutes since the old reference that no restored energy has paid for yet.
    int64_t unpaid = std::max<int64_t>(0, minDiffForAddingEnergytime - interval * restored());
    int64_t missing = std::max(0, energyBuyAndAdd - balance());
    // With an interval of 10, a maximum of 5, a balance of 2, 34 minutes elapsed and 3 energies
    // restored, 4 minutes are unpaid and the countdown gets 10 * 3 - 4 = 26 minutes. The floor of
    // zero covers unpaid time longer than the whole refill.
    countdown.minForCountDown = clampToInt(std::max<int64_t>(0, interval * missing - unpaid));
    PreferenceStore& prefs = engine().prefs();
    prefs.setString(GameConstants::energyTimeInMiliSecondsForDifference,
                    RealTimeCountdown::formatStamp(RealTimeCountdown::nowStamp(engine())));
    prefs.setInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 1);
    // A new reference: nothing restored since it, and no minutes counted from it yet.
    setRestored(0);
    minDiffForAddingEnergytime = 0;
    countdown.markStarted();
}

// Runs on the countdown's minute callback. With an interval of 10, the first nine calls only
// count; the tenth pays one energy and raises the restored count, so that calculateEnergy does not
// pay the same interval again on a later resume.
void EnergyHandler::minuteStep() {
    ++minuteCounter_;
    if (minuteCounter_ < refillInterval()) return;
    minuteCounter_ = 0;
    setRestored(clampToInt(static_cast<int64_t>(restored()) + 1));
    addLives(1);
    showEnergyOnScreen();
}

void EnergyHandler::showEnergyOnScreen() {
    if (energyForShowOnBar)
        if (auto* anim = energyForShowOnBar->gameObject()->getComponent<Animation>()) anim->play();
    if (!textForEnergy) return;
    if (GameObject* p = textForEnergy->gameObject()->parent()) p->setActive(true);
    textForEnergy->text = std::to_string(balance());
}

void EnergyHandler::addLives(int energies) {
    if (!GameEconomy::instance) return;
    GameEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(energies);
    // Recording the new balance keeps showEnergy from taking a refill for an outside change and
    // restarting the countdown.
    engine().prefs().setInt(GameConstants::energyDownStatus, GameEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME());
}

void EnergyHandler::energyISFull() {
    countdown.clearFields();
    countdown.stopTicking();
    PreferenceStore& prefs = engine().prefs();
    // The economy call adds its argument. showEnergy comes here at or above the maximum, so the
    // difference is zero or negative: with a maximum of 5 and a balance of 7 it passes -2.
    if (GameEconomy::instance) GameEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd - balance());
    prefs.setInt(GameConstants::energyDownStatus, balance());
    if (sound()) sound()->itemUnlockSound(1.0f);
    prefs.setInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 0);
    // This is the countdown's own running key; together with the flag above it leaves no refill to
    // pick up on the next resume.
    prefs.setInt(GameConstants::isTimerRunningForEnergy, 0);
    setRestored(0);
    if (textForEnergyRefillTimer) textForEnergyRefillTimer->text = noCountdown;
    if (fullEnergyText) fullEnergyText->text = "You have full Energy";
    if (buyButtonOfBuyEnergy) buyButtonOfBuyEnergy->gameObject()->setActive(false);
}

void EnergyHandler::setFullEnergy() {
    countdown.stopTicking();
    if (GameEconomy::instance) GameEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(energyBuyAndAdd - balance());
    engine().prefs().setInt(GameConstants::energyDownStatus, balance());
    if (sound()) sound()->itemUnlockSound(1.0f);
    // Once the balance is at the maximum, showEnergy takes its full branch, which resets the
    // restored count and the dialog texts.
    showEnergy();
}

// Both the end of the countdown and a purchase with gems finish here, so the timer flags are
// cleared in either case before the energy is filled up.
void EnergyHandler::coomonthingsOnEnergyTimerUp() {
    if (textForEnergyRefillTimer) textForEnergyRefillTimer->text = noCountdown;
    PreferenceStore& prefs = engine().prefs();
    prefs.setInt(GameConstants::isEnergyTimeInMiliSecondsStoreForDifference, 0);
    prefs.setInt(GameConstants::isTimerRunningForEnergy, 0);
    setFullEnergy();
}

void EnergyHandler::clickOnBuyEnergyDialogue() {
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popUpSound(1.0f);
    }
    int bal = balance();
    if (bal < energyBuyAndAdd) {
        int missing = energyBuyAndAdd - bal;
        // At 3 gems per energy and a balance of 2 out of 5, 3 are missing and the price is 9. The
        // price is kept in priceOfEnerygies for the check in clickOnBuyEnergyButton.
        int price = clampToInt(static_cast<int64_t>(gemsPerEnergy) * missing);
        priceOfEnerygies = price;
        int gems = GameEconomy::instance ? GameEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
        // With too few gems the button reads "Buy" in place of the price, and its tap leads to the
        // shop.
        if (energyBuyInfo) energyBuyInfo->text = gems < price ? "Buy" : std::to_string(price);
        if (buyButtonOfBuyEnergy) buyButtonOfBuyEnergy->gameObject()->setActive(true);
        if (fullEnergyText)
            fullEnergyText->text = "Get " + std::to_string(missing) + (missing == 1 ? " Energy By " : " Energies By ") +
                                   std::to_string(price) + " Gems";
    } else {
        if (textForEnergyRefillTimer) textForEnergyRefillTimer->text = noCountdown;
        if (fullEnergyText) fullEnergyText->text = "You have full Energy";
        if (buyButtonOfBuyEnergy) buyButtonOfBuyEnergy->gameObject()->setActive(false);
    }
    GameObject* d = energyBuyDialogue.get();
    if (!d) return;
    if (GameObject* p = d->parent()) p->setActive(true);
    d->setActive(true);
    UI::popScale(d, 1.1f, 0.3f);
}

void EnergyHandler::clickOnBuyEnergyButton() {
    GameEconomy* economy = GameEconomy::instance;
    int gems = economy ? economy->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
    if (gems < priceOfEnerygies) {
        if (ui) ui->openShopDialogue(energyBuyDialogue.get());
    } else if (economy) {
        // The charge is worked out again at the tap, because an energy may have come back while
        // the dialog was open: quoted 9 gems for 3, the player pays 6 if only 2 are still missing.
        int missing = std::max(0, energyBuyAndAdd - balance());
        economy->SUBTRACT_TOTAL_GEMS_OF_GAME(clampToInt(static_cast<int64_t>(gemsPerEnergy) * missing));
        if (ui) ui->showGems();
        coomonthingsOnEnergyTimerUp();
    }
    clickOnCrossOfDialogues(energyBuyDialogue.get());
}

void EnergyHandler::clickOnCrossOfDialogues(GameObject* dialogue) {
    if (sound()) {
        sound()->buttonSound(1.0f);
        sound()->popUpSound(1.0f);
    }
    if (!dialogue) return;
    // The dialogue may be gone by the time the callback runs, so it is held through a Ref and
    // tested there, not through the raw pointer.
    Ref<GameObject> d(dialogue);
    UI::popScale(dialogue, 1.2f, 0.2f, [d] {
        if (!d) return;
        if (GameObject* p = d->parent()) p->setActive(false);
        d->setActive(false);
    });
}

void EnergyHandler::rewardOnRewardedVideo() {
    // Unlike addLives, this leaves energyDownStatus alone, so below the maximum showEnergy sees a
    // new balance and shortens the countdown to match.
    if (GameEconomy::instance) GameEconomy::instance->SET_GET_TOTAL_ENERGY_OF_GAME(1);
    showEnergy();
}

void EnergyHandler::onApplicationPause(bool paused) {
    if (paused) saveEnergyValuesOnApllicationQuit();
    else calculateEnergy();
}

void EnergyHandler::onApplicationQuit() { saveEnergyValuesOnApllicationQuit(); }

// The component can also be destroyed without a pause or a quit, so the countdown is saved here as
// well.
void EnergyHandler::onDestroy() { saveEnergyValuesOnApllicationQuit(); }

void EnergyHandler::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("ui", ui);
    v.field("energyBuyDialogue", energyBuyDialogue);
    v.field("buyButtonOfBuyEnergy", buyButtonOfBuyEnergy);
    v.field("watchVideoButton", watchVideoButton);
    v.field("energyForShowOnBar", energyForShowOnBar);
    v.field("textForEnergy", textForEnergy);
    v.field("energyBuyInfo", energyBuyInfo);
    v.field("textForEnergyRefillTimer", textForEnergyRefillTimer);
    v.field("fullEnergyText", fullEnergyText);
    v.field("gemsPerEnergy", gemsPerEnergy);
    v.field("energyRefillTimer", energyRefillTimer);
    v.field("energyBuyAndAdd", energyBuyAndAdd);
}

} // namespace qf
