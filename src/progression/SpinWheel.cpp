/*
 * Runs the reward wheel from spin to claim, with a cooldown that lasts across pauses and restarts.
 * Spin draws the slot first and then starts the turning and sound routines; when the wheel rests,
 * the claim panel opens, and AssignItemToUser pays the reward and frees the buttons. spinning_ and
 * claimPending_ cover that whole stretch, so a second spin cannot begin inside it. canSpin marks a
 * free spin, which starts the cooldown; a spin during the cooldown costs gems.
 */
#include "progression/SpinWheel.h"

#include "engine/Button.h"
#include "engine/ComponentRegistry.h"
#include "engine/Ease.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/PreferenceStore.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "progression/UpgradesAndLevelUI.h"
#include "shell/SceneActions.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"
#include "state/GameEconomy.h"

#include <functional>

namespace qf {

QF_REGISTER_COMPONENT(SpinWheel);

namespace {
// The wheel dialog's buttons.
const bool actionsRegistered = [] {
    using Fn = std::function<void(SpinWheel&, const ActionArgs&)>;
    SceneActions& a = SceneActions::get();
    a.add<SpinWheel>("Spin", Fn([](SpinWheel& w, const ActionArgs&) { w.Spin(); }));
    a.add<SpinWheel>("AssignItemToUser", Fn([](SpinWheel& w, const ActionArgs&) { w.AssignItemToUser(); }));
    return true;
}();
} // namespace

SpinWheel::SpinWheel() = default;
SpinWheel::~SpinWheel() = default;

// The countdown is configured here because start already resumes it.
void SpinWheel::awake() {
    RealTimeCountdown::Config c;
    c.runningKey = GameConstants::isTimerRunningForSpinWheel;
    c.stampKey = GameConstants::spinWheelTimeInMiliSecondsToStore;
    c.secondsKey = GameConstants::spinWheelTimeToStore;
    c.form = RealTimeCountdown::Form::HoursMinutesSeconds;
    c.secondsPerMinute = 59;
    c.show = [this](const std::string& s) {
        if (textForMakerTimer) textForMakerTimer->text = s;
    };
    c.onEnd = [this] { makeReadySpinWheel(); };
    countdown.configure(*this, std::move(c));
}

void SpinWheel::start() {
    // Read before calculateTimer, since the countdown writes its time into this same text;
    // makeReadySpinWheel puts the words back.
    if (textForMakerTimer) readyText_ = textForMakerTimer->text;
    // Eight slots give 45 degrees each. An empty list gives 0 and avoids a division by zero.
    anglePerItem = prize_Sprites.empty() ? 0.0f : static_cast<float>(360 / static_cast<int>(prize_Sprites.size()));
    if (GameObject* p = gameObject()->parent())
        engine().tweens().scale(p->transform(), 1.0f, 2.0f).setEase(Ease::OutBounce);
    calculateTimer();
}

GameObject* SpinWheel::wheelDialogue() const { return ui ? ui->spinWheelDialogue.get() : nullptr; }

// The level screen's shared close of a map dialog.
void SpinWheel::closeDialogue(GameObject* dialogue) {
    if (ui && dialogue) ui->clickOnCrossButtonOfDialogue(dialogue);
}

void SpinWheel::calculateTimer() {
    if (countdown.resume()) {
        countdown.restartTicking();
    } else {
        makeReadySpinWheel();
    }
}

void SpinWheel::spinWheelValuesOnApllicationQuit() { countdown.save(); }

// Reached when no cooldown is stored as running and also when one ends, so in both cases the wheel
// dialog is opened without a tap.
void SpinWheel::makeReadySpinWheel() {
    countdown.stopTicking();
    // The countdown leaves its flag set at the end. With 0 stored, save writes nothing more and
    // the next resume reports that no cooldown is running.
    engine().prefs().setInt(GameConstants::isTimerRunningForSpinWheel, 0);
    canSpin = true;
    // A cooldown that ran out on the map leaves its last second on show otherwise.
    if (textForMakerTimer && !readyText_.empty()) textForMakerTimer->text = readyText_;
    if (ui) ui->showDialogue(wheelDialogue());
}

void SpinWheel::startSpinWheelTimer() {
    // Stored at once, before the wheel turns, so quitting during the spin does not bring the free
    // spin back.
    countdown.startFromMinutes(countdown.atLeastOne(timer, "The reward wheel's cooldown"));
    countdown.restartTicking();
}

void SpinWheel::Spin() {
    if (prize_Sprites.empty()) {
        if (!noSlotsLogged_) engine().platform().log("The reward wheel has no slots; it does not spin");
        noSlotsLogged_ = true;
        return;
    }
    // A spin runs from the tap to its claim; taps in between change nothing.
    if (spinning_ || claimPending_) return;
    GameEconomy* economy = GameEconomy::instance;
    if (canSpin) {
        startSpinWheelTimer();
    } else {
        int gems = economy ? economy->SET_GET_TOTAL_GEMS_OF_GAME() : 0;
        if (gems < priceOFSpinWheel) {
            GameObject* dialogue = wheelDialogue();
            closeDialogue(dialogue);
            if (ui) ui->openShopDialogue(dialogue);
            return;
        }
        economy->SUBTRACT_TOTAL_GEMS_OF_GAME(priceOFSpinWheel);
        if (ui) ui->showGems();
    }
    randomTime = 2;
    canSpin = false;
    // The prize is settled here; the routine below only turns the wheel to it.
    itemNumber = engine().random().range(0, static_cast<int>(prize_Sprites.size()));
    spinning_ = true;
    // Cleared before the routines start, because a true left from the last spin would end
    // playSound at once.
    isWheelStoped = false;
    // Slot 3 of 8 gives 45 * 3 + 2 * 360 = 855 degrees: two full turns and then 135, the angle of
    // that slot.
    startCoroutine(SpinTheWheel(7.0f, anglePerItem * static_cast<float>(itemNumber) + static_cast<float>(randomTime) * 360.0f));
    startCoroutine(playSound());
    if (spinButton) {
        engine().tweens().kill(&spinButton->transform());
        engine().tweens().kill(spinButton->gameObject());
        spinButton->interactable = false;
    }
    // The dialog cannot be closed during a spin; both buttons come back in AssignItemToUser.
    if (crossBtn) crossBtn->interactable = false;
}

Routine SpinWheel::SpinTheWheel(float time, float maxAngle) {
    float t = 0.0f;
    float startAngle = wheel ? wheel->transform().localRotation : 0.0f;
    // Measured from the present angle, so the wheel ends at maxAngle wherever it started.
    float turn = maxAngle - startAngle;
    const AnimationCurve* curve = animationCurves.empty() ? nullptr : &animationCurves[0];
    while (t < time) {
        // The factor 8 below means a curve has to end at 0.125 to meet the final angle without a
        // jump. The fallback does so: t / time / 8 reaches 0.125 at the end, and halfway through
        // an 855 degree turn it gives 427.5.
        float c = curve ? curve->evaluate(t / time) : t / time / 8.0f;
        if (wheel) wheel->transform().localRotation = startAngle + turn * 8.0f * c;
        t += engine().time().deltaTime();
        co_await nextFrame();
    }
    // Also ends playSound, which looks at this flag every 0.3 seconds.
    isWheelStoped = true;
    if (wheel) wheel->transform().localRotation = startAngle + turn;
    co_await WaitForSeconds{2.0};
    openReawdDialogueForClaim();
}

Routine SpinWheel::playSound() {
    while (!isWheelStoped) {
        if (SoundManager::_instance) SoundManager::_instance->spiningSound(1.0f);
        co_await WaitForSeconds{0.3};
    }
}

void SpinWheel::openReawdDialogueForClaim() {
    // The claim flag takes over from the spin flag in the same step, so Spin stays barred until
    // the reward is taken.
    spinning_ = false;
    claimPending_ = true;
    if (SoundManager::_instance) SoundManager::_instance->spinStopedSound(1.0f);
    size_t slot = static_cast<size_t>(itemNumber);
    if (icon && slot < prize_Sprites.size()) icon->sprite = prize_Sprites[slot];
    // The rewards list only supplies the number on show; the amounts paid are fixed in addReward,
    // so the two have to be kept in step.
    if (numberOfRewards && slot < rewards.size()) numberOfRewards->text = std::to_string(rewards[slot]);
    closeDialogue(wheel.get());
    if (ui) ui->showDialogue(ClaimingPanel.get());
    PreferenceStore& prefs = engine().prefs();
    // The stored value goes from 0 to 1 here, with the notice, and from 1 to 2 at the claim that
    // pays the extra gems. If the game closes in between, the 1 remains and a later claim still
    // pays them.
    if (prefs.getInt(GameConstants::is_first_time_daily_reward, 0) == 0) {
        if (first_time_reward_obj) first_time_reward_obj->setActive(true);
        prefs.setInt(GameConstants::is_first_time_daily_reward, 1);
    }
}

// Cases follow the slot order of prize_Sprites, so reordering the sprites in the scene means
// reordering these too. A slot above 7 pays nothing.
void SpinWheel::addReward(int slot) {
    GameEconomy* e = GameEconomy::instance;
    if (!e) return;
    switch (slot) {
    case 0: e->SET_GET_TOTAL_EXTRA_CUSTOMER(2); break;
    case 1: e->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(1); break;
    case 2: e->SET_GET_TOTAL_EXTRA_TIME_SECONDS(2); break;
    case 3: e->SET_GET_TOTAL_SECOND_CHANCE(2); break;
    case 4: e->SET_GET_TOTAL_BOOST_DOUBLE_COINS(1); break;
    case 5: e->SET_GET_TOTAL_BOOST_INSTANT_COOK(1); break;
    case 6: e->SET_GET_TOTAL_BOOST_NO_BURN(1); break;
    case 7: e->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(1); break;
    default: break;
    }
}

void SpinWheel::AssignItemToUser() {
    // The claim panel closes over 0.4 s; a second tap in that time must not pay again.
    if (!claimPending_) return;
    claimPending_ = false;
    addReward(itemNumber);
    PreferenceStore& prefs = engine().prefs();
    if (prefs.getInt(GameConstants::is_first_time_daily_reward, 0) == 1) {
        if (GameEconomy::instance) GameEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(250);
        prefs.setInt(GameConstants::is_first_time_daily_reward, 2);
        if (ui) ui->showGems();
    }
    // The first-claim notice belongs to that claim only.
    if (first_time_reward_obj) first_time_reward_obj->setActive(false);
    if (ui) ui->updateBoosterText();
    // The wheel object itself went through the shared close when the claim panel opened, so its
    // angle, scale and active state are put back for the next spin.
    if (wheel) {
        wheel->transform().localRotation = 0.0f;
        wheel->transform().localScale = {1.0f, 1.0f};
        wheel->setActive(true);
    }
    if (spinButton) spinButton->interactable = true;
    closeDialogue(ClaimingPanel.get());
    if (crossBtn) crossBtn->interactable = true;
}

void SpinWheel::onApplicationPause(bool paused) {
    // Saving on the way out and resuming on return takes the time away off the cooldown.
    if (paused) spinWheelValuesOnApllicationQuit();
    else calculateTimer();
}

void SpinWheel::onApplicationQuit() { spinWheelValuesOnApllicationQuit(); }

// Covers leaving the map while the game goes on running.
void SpinWheel::onDestroy() { spinWheelValuesOnApllicationQuit(); }

void SpinWheel::visitFields(FieldVisitor& v) {
    Component::visitFields(v);
    v.field("ui", ui);
    v.field("prize_Sprites", prize_Sprites);
    v.field("rewards", rewards);
    // Visiting needs an element to fill, so the list holds at least one curve from here on.
    if (animationCurves.empty()) animationCurves.resize(1);
    animationCurves[0].visit(v, "animationCurves");
    v.field("wheel", wheel);
    v.field("ClaimingPanel", ClaimingPanel);
    v.field("first_time_reward_obj", first_time_reward_obj);
    v.field("spinButton", spinButton);
    v.field("icon", icon);
    v.field("numberOfRewards", numberOfRewards);
    v.field("textForMakerTimer", textForMakerTimer);
    v.field("priceOFSpinWheel", priceOFSpinWheel);
    v.field("timer", timer);
    v.field("crossBtn", crossBtn);
}

} // namespace qf
