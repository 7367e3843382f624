// The level clock, the customers-left count, the target display and the coin pile.
#include "kitchen/KitchenScreenHarness.h"

#include "engine/Animation.h"
#include "engine/Tween.h"
#include "kitchen/CoinsAnimation.h"

namespace qf::test {
namespace {

// Steps the kitchen screen frame by frame and compares the text, sprites and flags it shows. A
// clock test sets a mode and a number with setTargetIconAndText, calls runClock and then steps; 60
// frames make a second, and each whole second takes one from totalToDecrease. The text on screen
// is separate from that number and can lag behind it, so the tests read shown() and
// totalToDecrease apart. Mode 0 counts seconds and mode 1 counts customers. The target display is
// tested through the same fixture, while the coin pile has its own, which starts inactive until
// giveCoins wakes it.
class ClockTest : public KitchenScreenTest {
protected:
    std::string shown() const { return clock->textOfTask->text; }
};

TEST_F(ClockTest, SixtySecondJobCountsDownEachWholeSecondAndEndsAtZero) {
    clock->setTargetIconAndText(0, 60);
    EXPECT_EQ(shown(), "60");
    EXPECT_EQ(clock->customerOfTimer->sprite->name, "clock-icon");
    clock->runClock();
    // The 59th frame is still short of a whole second, so the text holds at 60; the 60th frame
    // brings 59.
    step(59);
    EXPECT_EQ(shown(), "60");
    step(1);
    EXPECT_EQ(shown(), "59");
    EXPECT_TRUE(clock->isTimeRunning);
    stepSeconds(58.0);
    EXPECT_EQ(shown(), "1");
    EXPECT_FALSE(table->isTimeOut);
    stepSeconds(1.0);
    EXPECT_EQ(shown(), "0");
    EXPECT_FALSE(clock->isTimeRunning);
    EXPECT_TRUE(table->isTimeOut) << "the level driver hears of the end in the same frame";
    // Three more seconds after the end show that the ticking has stopped and the text does not
    // pass below 0.
    stepSeconds(3.0);
    EXPECT_EQ(shown(), "0");
}

TEST_F(ClockTest, StoppedClockHoldsAndResumesWithAFullSecond) {
    clock->setTargetIconAndText(0, 60);
    clock->runClock();
    // Two whole ticks take 60 to 58. The half second already begun is dropped by stopTime, which
    // is why the resumed clock needs a full 60 frames before it shows 57.
    stepSeconds(2.5);
    EXPECT_EQ(shown(), "58");
    clock->stopTime();
    EXPECT_TRUE(clock->isTimeRunning) << "held, not ended";
    EXPECT_FALSE(clock->isCounting());
    stepSeconds(5.0);
    EXPECT_EQ(shown(), "58");
    clock->resumeClockTime();
    EXPECT_TRUE(clock->isCounting());
    step(59);
    EXPECT_EQ(shown(), "58");
    step(1);
    EXPECT_EQ(shown(), "57");
}

TEST_F(ClockTest, ResumeNeverRestartsAClockThatNeverRanOrRanOut) {
    clock->setTargetIconAndText(0, 2);
    // Resuming a clock that was never started has no effect: after three seconds the text is still
    // 2. The second resume below comes after the clock has reached 0 and is ignored as well.
    clock->resumeClockTime();
    stepSeconds(3.0);
    EXPECT_EQ(shown(), "2");
    clock->runClock();
    stepSeconds(2.0);
    EXPECT_EQ(shown(), "0");
    clock->resumeClockTime();
    EXPECT_FALSE(clock->isCounting());
}

TEST_F(ClockTest, FrozenTimeScaleHoldsTheClock) {
    clock->setTargetIconAndText(0, 30);
    clock->runClock();
    stepSeconds(1.0);
    // The ten seconds stepped at scale 0 add nothing to the clock, so it goes from 29 to 28 after
    // one more second at scale 1. A freeze differs from stopTime, which makes isCounting false.
    engine().time().setTimeScale(0.0f);
    stepSeconds(10.0);
    EXPECT_EQ(shown(), "29");
    EXPECT_TRUE(clock->isCounting()) << "frozen still counts as running";
    engine().time().setTimeScale(1.0f);
    stepSeconds(1.0);
    EXPECT_EQ(shown(), "28");
}

TEST_F(ClockTest, CustomersSentOnlyLowerAnIdleOrRunOutClock) {
    clock->setTargetIconAndText(0, 60);
    clock->subtractCustomer(); // idle, before the first customer
    EXPECT_EQ(shown(), "59");
    clock->runClock();
    // While the clock is counting, a sent customer costs no time: the total stays at 59, and the
    // second stepped next makes it 58. The held clock below ignores a customer in the same way.
    clock->subtractCustomer();
    EXPECT_EQ(clock->totalToDecrease, 59);
    stepSeconds(1.0);
    clock->stopTime();
    clock->subtractCustomer(); // held
    EXPECT_EQ(shown(), "58");
    // Run out, then a late customer: the text never goes below 0.
    clock->totalToDecrease = 1;
    // With the total forced to 1, one second ends the clock. The customer sent after that reaches
    // the lowering path again, where the total must stop at 0.
    clock->resumeClockTime();
    stepSeconds(1.0);
    EXPECT_EQ(shown(), "0");
    clock->subtractCustomer();
    EXPECT_EQ(shown(), "0");
    EXPECT_EQ(clock->totalToDecrease, 0);
}

// A start at 0 must still report the end of time to the table, or the job would have nothing to
// finish it. The first tick therefore ends the clock without subtracting.
TEST_F(ClockTest, ClockStartedAtZeroShowsZeroNotMinusOne) {
    clock->setTargetIconAndText(0, 0);
    clock->runClock();
    stepSeconds(1.0);
    EXPECT_EQ(shown(), "0");
    EXPECT_FALSE(clock->isTimeRunning);
    EXPECT_TRUE(table->isTimeOut);
}

TEST_F(ClockTest, CustomerModeCountsCustomersAndTheExtraFour) {
    clock->setTargetIconAndText(1, 10);
    EXPECT_EQ(shown(), "10");
    EXPECT_EQ(clock->customerOfTimer->sprite->name, "customers-icon");
    clock->runClock();
    stepSeconds(2.0);
    EXPECT_FALSE(clock->isTimeRunning) << "no clock in customer mode";
    for (int i = 0; i < 10; ++i) clock->subtractCustomer();
    EXPECT_EQ(shown(), "0");
    // The extra customers raise the total from 0 to 4 without touching the text. The next
    // subtractCustomer lowers the total to 3 and writes that, so the screen goes from 0 straight
    // to 3.
    clock->decreaseCustomer();
    EXPECT_EQ(clock->totalToDecrease, 4);
    EXPECT_EQ(shown(), "0") << "the text waits for the next customer";
    clock->subtractCustomer();
    EXPECT_EQ(shown(), "3");
}

TEST_F(ClockTest, ExtraTimeAfterRunningOutWaitsForRunClock) {
    clock->setTargetIconAndText(0, 1);
    clock->runClock();
    stepSeconds(1.0);
    ASSERT_EQ(shown(), "0");
    // The purchase adds 40 to the 0 that is left but does not start the clock; two idle seconds
    // leave it at 40. After runClock the first tick shows 39.
    clock->addSecondsTime();
    EXPECT_EQ(clock->totalToDecrease, 40);
    EXPECT_EQ(shown(), "0") << "not refreshed until the next step";
    stepSeconds(2.0);
    EXPECT_EQ(clock->totalToDecrease, 40);
    clock->runClock();
    stepSeconds(1.0);
    EXPECT_EQ(shown(), "39");
}

TEST_F(ClockTest, ExtraTimeWhileCountingHoldsTheClock) {
    clock->setTargetIconAndText(0, 10);
    clock->runClock();
    stepSeconds(3.0);
    // Three ticks leave 7, and the purchase makes 47. The clock is held by this call, so a caller
    // that wants it to go on has to start or resume it; the text keeps the old 7 until then.
    clock->addSecondsTime();
    EXPECT_EQ(clock->totalToDecrease, 47);
    EXPECT_FALSE(clock->isCounting());
    EXPECT_EQ(shown(), "7");
}

TEST_F(ClockTest, UnknownIconNumberKeepsTheIcon) {
    clock->setTargetIconAndText(0, 5);
    // Number 7 has no icon, so the sprite from the earlier call stays, yet iconNumberActive still
    // takes the 7.
    clock->setTargetIconAndText(7, 5);
    EXPECT_EQ(clock->customerOfTimer->sprite->name, "clock-icon");
    EXPECT_EQ(clock->iconNumberActive, 7);
}

// The target display.

TEST_F(ClockTest, TargetSetUpShowsTaskSideTargetAndEmptyBar) {
    struct Case {
        int task, amount, side;
        const char* icon;
        const char* sideIcon; // nullptr: disabled
    };
    for (const Case& c : {Case{0, 100, 0, "coins-task", nullptr}, Case{1, 6, 2, "dishes-task", "no-burn"},
                          Case{2, 4, 3, "thumbs-task", "no-bin"}}) {
        SCOPED_TRACE(c.icon);
        // The bar is filled beforehand so that the later check for 0 proves that setting a target
        // empties it.
        target->fillBar->setFillAmount(0.7f);
        target->setTargetIconAndText(c.task, c.amount, c.side);
        EXPECT_EQ(target->targetedIcon->sprite->name, c.icon);
        EXPECT_EQ(target->targetTotalText->text, "/" + std::to_string(c.amount));
        EXPECT_EQ(target->targetCurrentText->text, "0");
        EXPECT_FLOAT_EQ(target->fillBar->fillAmount(), 0.0f);
        EXPECT_EQ(target->sideTargetImage->enabled(), c.sideIcon != nullptr);
        if (c.sideIcon) {
            EXPECT_EQ(target->sideTargetImage->sprite->name, c.sideIcon);
        }
    }
}

TEST_F(ClockTest, TargetProgressFillsPulsesAndOverflowsFull) {
    target->setTargetIconAndText(0, 100, 0);
    // The argument is the new total, not an increment: 40 of 100 gives 0.4, and the later call
    // with 150 leaves targetCurrent at 150 rather than 190. The text changes at once, while the
    // bar and the icon's pulse to 1.2 and back take 0.2 s. Beyond the target the bar stops at full
    // but the text keeps the real number.
    target->addToTarget(40);
    EXPECT_EQ(target->targetCurrentText->text, "40");
    EXPECT_FLOAT_EQ(target->difference, 0.4f);
    stepSeconds(0.1);
    EXPECT_NEAR(target->targetedIcon->transform().localScale.x, 1.2f, 1e-4);
    stepSeconds(0.1);
    EXPECT_NEAR(target->fillBar->fillAmount(), 0.4f, 1e-4);
    EXPECT_NEAR(target->targetedIcon->transform().localScale.x, 1.0f, 1e-4);
    target->addToTarget(150);
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(target->fillBar->fillAmount(), 1.0f);
    EXPECT_EQ(target->targetCurrentText->text, "150");
    EXPECT_EQ(target->targetTotalText->text, "/100");
    EXPECT_EQ(target->targetCurrent, 150);
}

TEST_F(ClockTest, TargetOfZeroNeverDividesByZero) {
    target->setTargetIconAndText(0, 0, 0);
    // Zero of zero counts as reached, so the share is 1 and the bar fills.
    target->addToTarget(0);
    EXPECT_FLOAT_EQ(target->difference, 1.0f);
    stepSeconds(0.3);
    EXPECT_FLOAT_EQ(target->fillBar->fillAmount(), 1.0f);
    EXPECT_EQ(target->targetCurrentText->text, "0");
}

// The coin pile.

class CoinPileTest : public KitchenScreenTest {
protected:
    void SetUp() override {
        KitchenScreenTest::SetUp();
        GameObject* o = makeTappable();
        pile = o->addComponent<CoinsAnimation>();
        pile->coins = make("Pile", o);
        pile->coinAnimation = pile->coins->addComponent<Animation>();
        GameObject* burst = make("Burst", o);
        // The burst starts hidden so that a tap can be seen to switch it on.
        burst->setActive(false);
        pile->coinsParticles = burst->addComponent<ParticleEffect>();
        o->setActive(false);
        step();
    }
    GameObject* makeTappable() {
        GameObject* o = make("Coin Pile");
        o->transform().setPosition({800.0f, 400.0f});
        o->addComponent<Image>();
        return o;
    }
    CoinsAnimation* pile = nullptr;
};

TEST_F(CoinPileTest, FirstTapCollectsAndLaterTapsDoNothing) {
    takePlayed();
    pile->giveCoins();
    EXPECT_TRUE(pile->gameObject()->activeSelf());
    EXPECT_TRUE(pile->coins->activeSelf());
    EXPECT_EQ(takePlayed(), std::vector<std::string>{"coins-through"});
    engine().input().tapObject(pile->gameObject());
    step();
    EXPECT_TRUE(pile->isClicked);
    EXPECT_FALSE(pile->coins->activeSelf());
    EXPECT_TRUE(pile->coinsParticles->gameObject()->activeSelf());
    EXPECT_EQ(takePlayed(), std::vector<std::string>{"coins-add"});
    // The coins are shown again by hand, so a second collection would be noticed by their
    // disappearing.
    pile->coins->setActive(true);
    engine().input().tapObject(pile->gameObject());
    step();
    EXPECT_TRUE(pile->coins->activeSelf());
    EXPECT_TRUE(takePlayed().empty());
    // A new pile can be collected again.
    pile->giveCoins();
    EXPECT_FALSE(pile->isClicked);
}

TEST_F(CoinPileTest, CoinSoundsPlayTenTimesATenthApart) {
    pile->gameObject()->setActive(true);
    // Sounds recorded so far are dropped, so the counts belong to the coroutine started next. It
    // plays at 0, 0.1, 0.2, 0.3 and 0.4 s, which makes five by 0.45 s, and stops after ten.
    takePlayed();
    pile->startCoroutine(pile->runSoundOfCoins());
    EXPECT_EQ(countPlayed("coins-add"), 1);
    stepSeconds(0.45);
    EXPECT_EQ(countPlayed("coins-add"), 5);
    stepSeconds(2.0);
    EXPECT_EQ(countPlayed("coins-add"), 10);
}

} // namespace
} // namespace qf::test
