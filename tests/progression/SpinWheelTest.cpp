// The reward wheel: ready state, free and paid spins, the seeded stop angle, the claim and its faults.
#include "progression/ProgressionHarness.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "progression/SpinWheel.h"
#include "progression/UpgradesAndLevelUI.h"
#include "state/GameConstants.h"

namespace qf::test {
namespace {

// Builds the wheel in a level screen that shares its shop and gem display with the harness screen.
// Tests seed the slot, call Spin(), step past the turn and the rest, then claim with
// AssignItemToUser().
class SpinWheelTest : public ProgressionFixture {
protected:
    void SetUp() override {
        ProgressionFixture::SetUp();
        dialogue = makeDialog("Wheel Dialog", canvas);
        lui = make("Level Screen", canvas)->addComponent<UpgradesAndLevelUI>();
        // Sharing these objects lets gemText and shopDialogue from the base fixture show what the
        // wheel does through lui.
        lui->shopDialogue = screen->shopDialogue;
        lui->textForGems = screen->textForGems;
        lui->gemsForShowOnBar = screen->gemsForShowOnBar;
        lui->spinWheelDialogue = dialogue;
        claim = makeDialog("Claim Panel", canvas);
        notice = make("First Claim", claim);
        // The notice starts off, so finding it on later means the wheel switched it on.
        notice->setActive(false);
    }

    // The wheel object with slots; counts 2, 1, 2, 2, 1, 1, 1, 1 as the map shows them.
    SpinWheel* build(int slots = 8, int timer = 1440, const std::string& readyText = "") {
        GameObject* holder = make("Wheel Holder", canvas);
        // The holder starts at scale zero so that the wheel's own bounce to full size can be seen.
        holder->transform().localScale = {0.0f, 0.0f};
        GameObject* o = make("Spin Wheel", holder);
        wheel = o->addComponent<SpinWheel>();
        wheel->ui = lui;
        for (int i = 0; i < slots; ++i) wheel->prize_Sprites.push_back(sprite("slot" + std::to_string(i)));
        wheel->rewards = {2, 1, 2, 2, 1, 1, 1, 1};
        // Keeps one count for each sprite: extra slots get 1, fewer slots cut the list, and zero
        // slots leave it empty.
        wheel->rewards.resize(static_cast<size_t>(slots), 1);
        wheel->animationCurves = {AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 0.125f)};
        wheel->wheel = make("Wheel", dialogue);
        wheel->ClaimingPanel = claim;
        wheel->first_time_reward_obj = notice;
        wheel->spinButton = make("Spin", dialogue)->addComponent<Button>();
        wheel->crossBtn = make("Close", dialogue)->addComponent<Button>();
        wheel->icon = make("Icon", claim)->addComponent<Image>();
        wheel->numberOfRewards = make("Count", claim)->addComponent<Text>();
        wheel->textForMakerTimer = make("Cooldown", dialogue)->addComponent<Text>();
        wheel->textForMakerTimer->text = readyText;
        wheel->timer = timer;
        wheel->priceOFSpinWheel = 10;
        // The step comes last, so the wheel's first frame finds every field filled, including the
        // ready text it later has to restore.
        step();
        return wheel;
    }
    // Seeds the game's random source so the next spin stops on the slot.
    void nextSlotIs(int slot, int slots = 8) {
        // Tries seeds until the first draw gives the slot, then puts that seed in the engine. The
        // slot must lie from 0 to slots - 1 or the search never ends, and nothing else may draw
        // before the spin.
        for (uint64_t seed = 1;; ++seed) {
            Random probe(seed);
            if (probe.range(0, slots) == slot) {
                engine().random().seed(seed);
                return;
            }
        }
    }
    // A spin through its 7 s turn and 2 s rest.
    void spinTo(int slot) {
        nextSlotIs(slot);
        wheel->Spin();
        // The extra 0.1 s carries the step just past the 9 s mark, so the claim panel is open on
        // return.
        stepSeconds(9.1);
    }

    GameObject* dialogue = nullptr;
    GameObject* claim = nullptr;
    GameObject* notice = nullptr;
    SpinWheel* wheel = nullptr;
    UpgradesAndLevelUI* lui = nullptr;
};

TEST_F(SpinWheelTest, SlotAngleIsAWholeDivisionOfTheCircle) {
    EXPECT_FLOAT_EQ(build(8)->anglePerItem, 45.0f);
    // Destroying the holder takes the first wheel with it, so only one exists when the second is
    // built.
    engine().destroy(wheel->gameObject()->parent());
    step();
    // 360 / 7 is about 51.4, and the fraction is dropped.
    EXPECT_FLOAT_EQ(build(7)->anglePerItem, 51.0f);
}

TEST_F(SpinWheelTest, AMapWithNoCooldownOpensTheWheelByItself) {
    build();
    EXPECT_TRUE(wheel->canSpin);
    EXPECT_TRUE(shown(dialogue));
    EXPECT_EQ(prefs().getInt(GameConstants::isTimerRunningForSpinWheel), 0);
    stepSeconds(2.0);
    EXPECT_FLOAT_EQ(wheel->gameObject()->parent()->transform().localScale.x, 1.0f) << "bounced in over 2 s";
}

TEST_F(SpinWheelTest, SlotThreeStopsAt855DegreesAndTheFirstClaimPaysTwoSecondChancesAnd250Gems) {
    build();
    nextSlotIs(3);
    wheel->Spin();
    EXPECT_FALSE(wheel->spinButton->interactable);
    EXPECT_FALSE(wheel->crossBtn->interactable);
    // The checks sit 0.05 s past the 7 s turn and then past the 2 s rest, which tells the two
    // stages apart.
    stepSeconds(7.05);
    EXPECT_TRUE(wheel->isWheelStoped);
    // 855 is two full turns of 360 plus 3 slots of 45.
    EXPECT_FLOAT_EQ(wheel->wheel->transform().localRotation, 855.0f);
    EXPECT_FALSE(shown(claim)) << "the panel waits 2 s after the stop";
    stepSeconds(2.05);
    EXPECT_TRUE(shown(claim));
    stepSeconds(0.45);
    EXPECT_FALSE(wheel->wheel->activeSelf()) << "closed behind the claim panel";
    EXPECT_EQ(wheel->icon->sprite->name, "slot3");
    EXPECT_EQ(wheel->numberOfRewards->text, "2");
    EXPECT_TRUE(notice->activeSelf());
    // The stored mark is 1 while the first reward waits to be claimed and 2 once it has been paid,
    // which keeps the gem gift from being paid again.
    EXPECT_EQ(prefs().getInt(GameConstants::is_first_time_daily_reward), 1);

    wheel->AssignItemToUser();
    EXPECT_EQ(economy->SET_GET_TOTAL_SECOND_CHANCE(), 2);
    EXPECT_EQ(gems(), 250);
    EXPECT_EQ(gemText->text, "250");
    EXPECT_EQ(prefs().getInt(GameConstants::is_first_time_daily_reward), 2);
    EXPECT_FALSE(notice->activeSelf()) << "the notice went with its claim";
    // The claim puts the wheel back to angle 0 and unlocks both buttons, ready for the next spin.
    EXPECT_FLOAT_EQ(wheel->wheel->transform().localRotation, 0.0f);
    EXPECT_TRUE(wheel->wheel->activeSelf());
    EXPECT_TRUE(wheel->spinButton->interactable);
    EXPECT_TRUE(wheel->crossBtn->interactable);
    stepSeconds(0.5);
    EXPECT_FALSE(shown(claim));
}

TEST_F(SpinWheelTest, ADoubleTappedClaimPaysOnceAndOnlyTheFirstClaimPaysGems) {
    build();
    spinTo(5);
    wheel->AssignItemToUser();
    // The step puts the second tap in a later frame, so the guard has to last longer than the
    // frame of the first.
    step();
    wheel->AssignItemToUser();
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(), 1);
    EXPECT_EQ(gems(), 250);
    stepSeconds(0.5);
    spinTo(5); // paid: 10 gems
    wheel->AssignItemToUser();
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(), 2);
    // 250 from the first claim less 10 for the paid spin. The second claim adds its boost but no
    // gems.
    EXPECT_EQ(gems(), 240);
}

TEST_F(SpinWheelTest, RewardsFollowTheSlotTableAndSlotsOutsideItGiveNothing) {
    build();
    // The loop runs one past each end of the eight slots. The totals below add up to 11, the sum
    // of the counts in build(), so -1 and 8 added nothing.
    for (int slot = -1; slot <= 8; ++slot) SpinWheel::addReward(slot);
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_CUSTOMER(), 2);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER(), 1);
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(), 2);
    EXPECT_EQ(economy->SET_GET_TOTAL_SECOND_CHANCE(), 2);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(), 1);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(), 1);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_NO_BURN(), 1);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(), 1);
}

TEST_F(SpinWheelTest, AFreeSpinStartsTheCooldownAtOnceAndAPaidSpinLeavesIt) {
    build();
    wheel->Spin();
    EXPECT_FALSE(wheel->canSpin);
    EXPECT_EQ(prefs().getInt(GameConstants::isTimerRunningForSpinWheel), 1);
    // 1440 minutes times 60. The value is stored as the spin starts, before the wheel has stopped.
    EXPECT_EQ(prefs().getInt(GameConstants::spinWheelTimeToStore), 86400);
    EXPECT_EQ(wheel->textForMakerTimer->text, "24h:0m:0");
    stepSeconds(9.1);
    wheel->AssignItemToUser();
    stepSeconds(0.5);
    // Called with an amount, this adds to the total instead of replacing it.
    economy->SET_GET_TOTAL_GEMS_OF_GAME(5); // 255 with the first claim's
    wheel->Spin();
    EXPECT_EQ(gems(), 245);
    EXPECT_EQ(gemText->text, "245");
    // About 9.6 s have passed, and each second is taken off before its wait, so ten are gone. A
    // restarted cooldown would be almost full again.
    EXPECT_EQ(wheel->countdown.remainingSeconds(), 86400 - 10) << "the paid spin leaves the cooldown running";
}

TEST_F(SpinWheelTest, APaidSpinShortOfGemsClosesTheWheelAndOpensTheShopWithoutSpinning) {
    build();
    spinTo(0);
    wheel->AssignItemToUser();
    economy->SUBTRACT_TOTAL_GEMS_OF_GAME(245); // 5 left
    stepSeconds(0.5);
    // The dialogue is opened again so that its closing by the failed spin can be seen.
    lui->showDialogue(dialogue);
    stepSeconds(0.5);
    wheel->Spin();
    EXPECT_FALSE(wheel->spinning());
    // The free spin is used up and 5 gems do not cover the price of 10, so nothing is taken.
    EXPECT_EQ(gems(), 5);
    stepSeconds(0.5);
    EXPECT_FALSE(shown(dialogue));
    EXPECT_TRUE(shown(lui->shopDialogue.get()));
    EXPECT_EQ(lui->lastDialogueOpened.get(), dialogue) << "the shop returns to the wheel";
}

TEST_F(SpinWheelTest, ACooldownBelowOneMinuteCountsAsOneAndItsEndReopensTheWheel) {
    build(8, 0);
    // Clearing after build() means the single line counted below comes from the spin that corrects
    // the length 0 to 1 minute.
    recording()->logs.clear();
    spinTo(2);
    wheel->AssignItemToUser();
    EXPECT_EQ(prefs().getInt(GameConstants::spinWheelTimeToStore), 60);
    EXPECT_EQ(recording()->logs.size(), 1u);
    stepSeconds(0.5);
    // Closed by hand, so that a dialogue on show at the end must have been opened by the cooldown.
    lui->clickOnCrossOfDialogues(dialogue);
    stepSeconds(1.0);
    EXPECT_FALSE(wheel->canSpin);
    // This brings the time since the spin to 58.6 s, just short of the 60 s cooldown, and the last
    // 2 s carry it past the end.
    stepSeconds(48.0);
    EXPECT_FALSE(wheel->canSpin) << "no end each second";
    EXPECT_FALSE(shown(dialogue));
    stepSeconds(2.0);
    EXPECT_TRUE(wheel->canSpin);
    EXPECT_TRUE(shown(dialogue));
}

TEST_F(SpinWheelTest, ACooldownThatRunsOutOnTheMapShowsTheReadyTextAgain) {
    build(8, 1, "Free spin ready");
    EXPECT_EQ(wheel->textForMakerTimer->text, "Free spin ready");
    spinTo(4);
    // Nine whole seconds of the 60 went by during the turn and the rest.
    EXPECT_EQ(wheel->textForMakerTimer->text, "0h:0m:51");
    wheel->AssignItemToUser();
    stepSeconds(52.0);
    EXPECT_TRUE(wheel->canSpin);
    EXPECT_EQ(wheel->textForMakerTimer->text, "Free spin ready");
}

TEST_F(SpinWheelTest, TheCooldownRunsOnWhileThePlayerIsAway) {
    build(8, 90);
    wheel->Spin();
    engine().applicationPause(true);
    clock().advance(60LL * 60'000);
    engine().applicationPause(false);
    // The pause saved 5399 seconds, one already taken off the full 5400. Less 3600 that leaves
    // 1799, or 29:59.
    EXPECT_EQ(wheel->textForMakerTimer->text, "0h:29m:59") << "saved while the 1h:30m:0 second ran";
    engine().applicationPause(true);
    // 31 minutes are more than what is left, so the resume shows zeros and the free spin returns
    // one second later.
    clock().advance(31LL * 60'000);
    engine().applicationPause(false);
    EXPECT_EQ(wheel->textForMakerTimer->text, "0h:0m:0");
    stepSeconds(1.1);
    EXPECT_TRUE(wheel->canSpin);
}

TEST_F(SpinWheelTest, AWheelWithNoSlotsDoesNotSpin) {
    build(0);
    // With no slots the angle is 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(wheel->anglePerItem, 0.0f);
    wheel->Spin();
    // The second call shows that the first used up nothing: the free spin is still there and no
    // cooldown has started.
    wheel->Spin();
    EXPECT_FALSE(wheel->spinning());
    EXPECT_TRUE(wheel->canSpin);
    EXPECT_EQ(prefs().getInt(GameConstants::isTimerRunningForSpinWheel), 0);
    // 10 s is longer than a whole spin and its rest, so a claim that came late would show here.
    stepSeconds(10.0);
    EXPECT_FALSE(wheel->claimPending());
}

} // namespace
} // namespace qf::test
