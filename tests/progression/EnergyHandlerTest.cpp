// Energy on the map: first-run gift, the refill countdown on and off the map, the offline refill paid once, buying.
#include "progression/ProgressionHarness.h"

#include "engine/AudioSource.h"
#include "engine/Button.h"
#include "progression/EnergyHandler.h"
#include "shell/SoundManager.h"
#include "state/GameConstants.h"

namespace qf::test {
namespace {

// A map visit here is one EnergyHandler object: openMap creates it, leaveMap destroys it and lets
// time pass. The tests compare the balance and the countdown text with what the preferences and
// the clock say about the time between visits.
class EnergyHandlerTest : public ProgressionFixture {
protected:
    // The sound manager has to exist before a map opens, because the first-run gift plays a clip.
    // The name "item-unlock" is what unlockSounds looks for among the recorded plays.
    void SetUp() override {
        ProgressionFixture::SetUp();
        GameObject* so = make("Sound Manager");
        auto* sounds = so->addComponent<SoundManager>();
        sounds->soundAudioSource = make("Effects", so)->addComponent<AudioSource>();
        sounds->itemUnlock = {std::make_shared<AudioClip>(AudioClip{"item-unlock", 0.2f})};
        step();
    }
    // The map's energy object, as a map start makes it.
    EnergyHandler* openMap(int interval = 10) {
        GameObject* o = make("Energy", canvas);
        // Kept inactive until the fields are set, so the handler starts with its interval, prices
        // and texts already there.
        o->setActive(false);
        energy = o->addComponent<EnergyHandler>();
        energy->energyRefillTimer = interval;
        energy->energyBuyAndAdd = 5;
        energy->gemsPerEnergy = 5;
        energy->textForEnergy = make("Bar", make("Bar Holder", canvas))->addComponent<Text>();
        energy->textForEnergyRefillTimer = make("Refill", canvas)->addComponent<Text>();
        energy->fullEnergyText = make("Message", canvas)->addComponent<Text>();
        energy->energyBuyInfo = make("Buy Label", canvas)->addComponent<Text>();
        dialog = makeDialog("Energy Dialog", canvas);
        energy->energyBuyDialogue = dialog;
        energy->buyButtonOfBuyEnergy = make("Buy", dialog)->addComponent<Button>();
        energy->watchVideoButton = make("Video", dialog);
        o->setActive(true);
        step();
        return energy;
    }
    // Leaves the map (its object goes with the scene), then time passes away from it.
    void leaveMap(int64_t minutesAway) {
        // Only the handler's own object goes; the texts and the dialog stay on the canvas and the
        // next openMap makes new ones. The pointer is cleared so that a test cannot read the old
        // handler by mistake.
        engine().destroy(energy->gameObject());
        step();
        energy = nullptr;
        clock().advance(minutesAway * 60'000);
    }
    // Without an argument the call just reads. With one it adds to the balance, so a 3 followed by
    // a 1 gives 4.
    int balance() { return economy->SET_GET_TOTAL_ENERGY_OF_GAME(); }
    std::string timerText() { return energy->textForEnergyRefillTimer->text; }
    int unlockSounds() {
        int n = 0;
        for (auto& p : recording()->played) n += p.clip == "item-unlock";
        return n;
    }

    EnergyHandler* energy = nullptr;
    GameObject* dialog = nullptr;
};

TEST_F(EnergyHandlerTest, TheFirstRunGivesFullEnergy) {
    openMap();
    EXPECT_EQ(balance(), 5);
    EXPECT_EQ(prefs().getInt(GameConstants::firstTimeGiveAssets), 1);
    // At the maximum of 5 nothing is missing, so no countdown runs and dashes stand in place of
    // the time.
    EXPECT_EQ(timerText(), "Time to Refill: ---");
    EXPECT_EQ(energy->textForEnergy->text, "5");
    EXPECT_GE(unlockSounds(), 1);
    leaveMap(0);
    openMap();
    EXPECT_EQ(balance(), 5) << "the gift comes once";
}

TEST_F(EnergyHandlerTest, OneMissingRefillsAMinuteBeforeTheCountdownEnds) {
    // Marks the first-run gift as already given. Otherwise opening the map would fill the energy
    // and hide the balance set on the next line.
    prefs().setInt(GameConstants::firstTimeGiveAssets, 1);
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(4);
    openMap(10);
    // One missing energy times 10 minutes gives 10:0, stored below as 600 seconds.
    EXPECT_EQ(timerText(), "Time to Refill: 10:0");
    EXPECT_EQ(prefs().getInt(GameConstants::energyTimeToStore), 600) << "the start writes its seconds";
    EXPECT_TRUE(prefs().hasKey(GameConstants::energyTimeInMiliSecondsToStore));
    // Half a second short of the paying step: the balance changes when the minute counter drops at
    // 9 min 1 s, not when the countdown ends.
    stepSeconds(9 * 60 + 0.5);
    EXPECT_EQ(balance(), 4);
    stepSeconds(1.0);
    EXPECT_EQ(balance(), 5) << "the minute step pays at 9 min 1 s";
    // A fresh minute is shown from 60 downwards, so the last one begins as 0:60 and not as 1:0.
    EXPECT_EQ(timerText(), "Time to Refill: 0:60");
    stepSeconds(59.0);
    EXPECT_EQ(timerText(), "Time to Refill: 0:1");
    // The energy is already full, yet the timer still counts as running until the text has gone
    // through its last second.
    EXPECT_EQ(prefs().getInt(GameConstants::isTimerRunningForEnergy), 1);
    stepSeconds(1.0);
    EXPECT_EQ(timerText(), "Time to Refill: ---") << "ended after 10 min 1 s";
    EXPECT_EQ(prefs().getInt(GameConstants::isTimerRunningForEnergy), 0);
    EXPECT_EQ(balance(), 5);
}

TEST_F(EnergyHandlerTest, AFailedJobRecomputesFromTheMinutesAlreadyCounted) {
    prefs().setInt(GameConstants::firstTimeGiveAssets, 1);
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(4);
    openMap(10);
    leaveMap(3);
    // A second energy goes missing after three minutes of waiting. The new countdown is 2 * 10 =
    // 20 minutes less the 3 already waited, so 17; starting again from 20 would lose the player's
    // waiting time.
    economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(1); // the kitchen's fail
    openMap(10);
    EXPECT_EQ(energy->countdown.minForCountDown, 17);
    // Only the minutes are compared, since the seconds depend on how many steps the test has
    // taken.
    EXPECT_EQ(timerText().rfind("Time to Refill: 17:", 0), 0u) << timerText();
}

TEST_F(EnergyHandlerTest, TimeAwayIsPaidOnceAsEnergy) {
    prefs().setInt(GameConstants::firstTimeGiveAssets, 1);
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(3);
    openMap(20);
    // Two missing at 20 minutes each make a 40-minute countdown. 25 minutes hold one whole
    // interval, so one energy is paid and lifeRestoreStatus remembers that it was.
    leaveMap(25);
    openMap(20);
    EXPECT_EQ(balance(), 4);
    EXPECT_EQ(prefs().getInt(GameConstants::lifeRestoreStatus), 1);
    // Now 30 minutes since the start, still one whole interval. Without the remembered status this
    // visit would pay it a second time.
    leaveMap(5);
    openMap(20);
    EXPECT_EQ(balance(), 4) << "the same 20 minutes are not paid again";
    // 41 minutes in total pass the 40-minute end, so the last energy is due and the status goes
    // back to 0.
    leaveMap(11);
    openMap(20);
    EXPECT_EQ(timerText(), "Time to Refill: 0:0") << "past the end: zeros once";
    stepSeconds(1.1);
    EXPECT_EQ(balance(), 5);
    EXPECT_EQ(prefs().getInt(GameConstants::lifeRestoreStatus), 0);
}

TEST_F(EnergyHandlerTest, ACountdownComputedAfterAnOfflineGrantSubtractsOnlyTheUnpaidMinutes) {
    prefs().setInt(GameConstants::firstTimeGiveAssets, 1);
    // Three missing make 60 minutes. The first 25 pay one energy, which uses up 20 of them and
    // leaves 5 towards the next.
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(2);
    openMap(20);
    leaveMap(25);
    openMap(20); // one energy for the first 20 minutes
    ASSERT_EQ(balance(), 3);
    leaveMap(5);
    economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(1);
    openMap(20);
    // 30 minutes since the reference, 20 of them paid: 3 missing less the 10 unpaid.
    EXPECT_EQ(energy->countdown.minForCountDown, 50);
    EXPECT_EQ(prefs().getInt(GameConstants::lifeRestoreStatus), 0) << "a new reference";
}

TEST_F(EnergyHandlerTest, PauseAndResumeCountTheTimeAway) {
    prefs().setInt(GameConstants::firstTimeGiveAssets, 1);
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(3);
    openMap(20);
    // The same sums as for leaving the map, but with the handler alive throughout: 25 minutes pay
    // one energy, and 25 + 16 = 41 pass the 40-minute end.
    engine().applicationPause(true);
    clock().advance(25 * 60'000);
    engine().applicationPause(false);
    EXPECT_EQ(balance(), 4);
    engine().applicationPause(true);
    clock().advance(16 * 60'000);
    engine().applicationPause(false);
    stepSeconds(1.1);
    EXPECT_EQ(balance(), 5);
}

TEST_F(EnergyHandlerTest, AnIntervalBelowOneCountsAsOneMinute) {
    prefs().setInt(GameConstants::firstTimeGiveAssets, 1);
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(3);
    // Clears what was logged before, so the count at the end covers just the two maps opened here.
    recording()->logs.clear();
    openMap(0);
    // Two missing at the one-minute minimum give 2; with an interval of 0 taken literally there
    // would be no wait at all.
    EXPECT_EQ(energy->countdown.minForCountDown, 2);
    leaveMap(1);
    openMap(0);
    EXPECT_EQ(balance(), 4);
    int tooShort = 0;
    for (auto& l : recording()->logs) tooShort += l.find("too short") != std::string::npos;
    EXPECT_EQ(tooShort, 2) << "once per map object";
}

TEST_F(EnergyHandlerTest, TheBuyDialogNamesOneEnergyOrSeveral) {
    prefs().setInt(GameConstants::firstTimeGiveAssets, 1);
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(3);
    openMap();
    energy->clickOnBuyEnergyDialogue();
    // Two missing at 5 gems each cost 10.
    EXPECT_EQ(energy->fullEnergyText->text, "Get 2 Energies By 10 Gems");
    EXPECT_EQ(energy->energyBuyInfo->text, "Buy") << "too few gems";
    EXPECT_TRUE(shown(dialog));
    // These calls add: energy goes from 3 to 4, so one is missing, and 7 gems cover its price of
    // 5. The label then shows the price instead of "Buy".
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(1);
    economy->SET_GET_TOTAL_GEMS_OF_GAME(7);
    energy->clickOnBuyEnergyDialogue();
    EXPECT_EQ(energy->fullEnergyText->text, "Get 1 Energy By 5 Gems");
    EXPECT_EQ(energy->energyBuyInfo->text, "5");
    EXPECT_TRUE(energy->buyButtonOfBuyEnergy->gameObject()->activeSelf());
}

TEST_F(EnergyHandlerTest, BuyingTakesTheGemsAndFillsTheEnergy) {
    prefs().setInt(GameConstants::firstTimeGiveAssets, 1);
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(3);
    economy->SET_GET_TOTAL_GEMS_OF_GAME(12);
    openMap();
    energy->clickOnBuyEnergyDialogue();
    energy->clickOnBuyEnergyButton();
    // 12 gems less 2 * 5 leave 2, and the full balance also stops the countdown.
    EXPECT_EQ(gems(), 2);
    EXPECT_EQ(balance(), 5);
    EXPECT_EQ(timerText(), "Time to Refill: ---");
    EXPECT_EQ(prefs().getInt(GameConstants::isTimerRunningForEnergy), 0);
    stepSeconds(1.0);
    EXPECT_FALSE(shown(dialog));
}

TEST_F(EnergyHandlerTest, AVideoWhileFullKeepsTheMaximumAndOneBelowRecomputes) {
    openMap();
    energy->rewardOnRewardedVideo();
    EXPECT_EQ(balance(), 5);
    // From 5 down to 2, so three are missing and showEnergy computes 3 * 10 = 30 minutes. The
    // video then adds one and the countdown is worked out again as 2 * 10 = 20.
    economy->SUBTRACT_TOTAL_ENERGY_OF_GAME(3);
    energy->showEnergy();
    EXPECT_EQ(energy->countdown.minForCountDown, 30);
    energy->rewardOnRewardedVideo();
    EXPECT_EQ(balance(), 3);
    EXPECT_EQ(energy->countdown.minForCountDown, 20);
}

} // namespace
} // namespace qf::test
