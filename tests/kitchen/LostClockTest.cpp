// The level clock asked to start while a dialog's opening pop has hidden the top bar.
#include "kitchen/fixture/KitchenFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace qf::test {
namespace {

class LostClock : public ::testing::Test, public KitchenFixture {
protected:
    std::string shown() const { return clock->textOfTask->text; }
    // The back key 2.75 s after the schedule (re)started: its first send, and the clock's start,
    // come at 3 s, during the exit dialog's 0.4 s opening pop. Play goes on at 5 s.
    void backKeyAcrossTheClockStart() {
        stepSeconds(2.75);
        engine().input().pressBack();
        step();
        ASSERT_FALSE(ui->gamePlayUI->activeSelf());
        stepSeconds(2.25 - frame);
        ASSERT_FLOAT_EQ(timeScale(), 0.0f);
        ui->clickOnPlayOn();
    }
};

struct Trigger {
    const char* name;
    int clockSeconds; // what the clock holds when its start is asked for
    // Brings the job to the moment its schedule (re)starts.
    std::function<void(LostClock&)> reach;
};

void PrintTo(const Trigger& t, std::ostream* os) { *os << t.name; }

std::vector<std::vector<std::string>> manyOrders() { return std::vector<std::vector<std::string>>(12, {"T1_A1"}); }

const Trigger triggers[] = {
    {"JobStart", 60,
     [](LostClock& t) {
         t.setJob({.orders = manyOrders(), .time = 60, .coins = 500});
         t.startJob();
     }},
    {"ExtraTimePurchase", 40,
     [](LostClock& t) {
         t.economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(1);
         t.setJob({.orders = manyOrders(), .time = 2, .coins = 500});
         t.startJob();
         ASSERT_TRUE(t.stepUntil([&] { return KitchenScreenHarness::shown(t.warning) && t.timeScale() == 0.0f; }, 20.0));
         t.ui->clickOnBuyButtonOfWarningDialogue();
         ASSERT_TRUE(t.stepUntil([&] { return !t.table->isGameCompleted; }, 2.0));
     }},
    // The tutorial's one send came while the clock was idle, and lowered it.
    {"UnlockTutorialToSchedule", 59,
     [](LostClock& t) {
         GameObject* unlocked = t.make("New Item");
         unlocked->setActive(false);
         t.table->unlockItemsbyLevel = {unlocked};
         t.table->unlockItemTutorialLevels = {2};
         t.setJob({.orders = manyOrders(), .time = 60, .coins = 500, .unlocks = {0}});
         t.startJob();
         t.stepSeconds(4.0);
         ASSERT_EQ(t.waiting().size(), 1u) << "the tutorial sends one customer";
         ASSERT_FALSE(t.clock->isCounting()) << "no clock during the tutorial";
         t.waiting().front()->collectReward();
         ASSERT_TRUE(t.stepUntil([&] { return !t.table->isUnlockItemTutorial; }, 5.0));
     }},
};

class LostClockTrigger : public LostClock, public ::testing::WithParamInterface<Trigger> {};

TEST_P(LostClockTrigger, ClockStartsWhenPlayResumesAndTimesTheJobOut) {
    buildKitchen();
    GetParam().reach(*this);
    if (HasFatalFailure()) return;
    const int total = GetParam().clockSeconds;
    backKeyAcrossTheClockStart();
    EXPECT_EQ(clock->totalToDecrease, total) << "sends while the clock waited must not lower it";
    stepSeconds(10.0 + 2 * frame);
    EXPECT_EQ(shown(), std::to_string(total - 10));
    EXPECT_TRUE(clock->isCounting());
    stepSeconds(total - 10 - 0.5);
    EXPECT_FALSE(table->isTimeOut);
    stepSeconds(1.0);
    EXPECT_TRUE(table->isTimeOut) << "the job times out after its whole clock of play";
    EXPECT_FALSE(clock->isCounting());
}

INSTANTIATE_TEST_SUITE_P(Triggers, LostClockTrigger, ::testing::ValuesIn(triggers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LostClock, ClockStoppedWhileHiddenStaysStoppedWhenShown) {
    buildKitchen();
    setJob({.orders = manyOrders(), .time = 60, .coins = 500});
    startJob();
    ui->disableTopUI();
    ui->runClock();
    EXPECT_FALSE(clock->isCounting());
    ui->stopTimer();
    ui->enableTopUI();
    stepSeconds(2.0);
    EXPECT_FALSE(clock->isCounting()) << "a stop in between cancels the waiting start";
    clock->resumeClockTime();
    EXPECT_TRUE(clock->isCounting());
}

} // namespace
} // namespace qf::test
