// The level driver's customer schedule, leavers, the level-end checks and the warning purchases.
#include "kitchen/fixture/KitchenFixture.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

// Plays whole jobs frame by frame and checks when customers are sent and when the job is
// evaluated. After each step, run compares the table's counter and the figures' visit numbers with
// the last values it saw, and turns changes into entries in attempts and sentOrders. An attempt is
// a rise of the counter and need not bring a customer: with no orders left the counter still goes
// up. Times count from table->startedAt, so startJob has to come before runTo. They are compared
// within eps, since they are sums of many small steps.
constexpr double eps = 1e-6;

class TableSchedule : public ::testing::Test, public KitchenFixture {
protected:
    // Steps for the given seconds, noting the game time of every send attempt.
    void run(double seconds) {
        // Rounded, not cut off: a quotient that lands just below a whole number, such as 179.9999,
        // would otherwise lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < frames; ++i) {
            step();
            // A loop, because several sends can fall into one frame; each gets its own entry with
            // the same time.
            while (seenCounter < table->customerCounter) {
                ++seenCounter;
                attempts.push_back(now() - table->startedAt);
            }
            // Buying more customers sets the table's counter back. The seen value has to follow,
            // or the next sends would stay below it and go unnoticed.
            if (table->customerCounter < seenCounter) seenCounter = table->customerCounter;
            // Figures not seen before start at 0; the numbers already noted are kept.
            visitsSeen.resize(figures.size(), 0);
            for (size_t f = 0; f < figures.size(); ++f)
                if (figures[f]->visitNumber() > visitsSeen[f]) {
                    // Figures are used again, so a new customer shows as a higher visit number and
                    // not as a new figure.
                    visitsSeen[f] = figures[f]->visitNumber();
                    sentOrders.push_back(figures[f]->orderID.empty() ? "" : figures[f]->orderID.front());
                }
        }
    }
    // Runs until the given time after the job start.
    void runTo(double sinceStart) { run(sinceStart - (now() - table->startedAt)); }
    // The first waiting customer starts to pay and leave (its send attempt follows its payment).
    void leave() {
        auto w = waiting();
        ASSERT_FALSE(w.empty());
        w.front()->collectReward();
    }
    // Evaluations are stored in game time; this puts them on the same scale as attempts.
    std::vector<double> evaluationsSinceStart() const {
        std::vector<double> out;
        for (double t : table->evaluations) out.push_back(t - table->startedAt);
        return out;
    }

    int seenCounter = 0;
    std::vector<double> attempts; // since the job start
    std::vector<int> visitsSeen;
    std::vector<std::string> sentOrders; // first dish of every customer sent, in order
};

TEST_F(TableSchedule, CustomerJobSendsOnScheduleThenPerLeaverAndEndsTwoSecondsAfterTheLast) {
    buildKitchen();
    setJob({.orders = {{"T1_A1"}, {"T1_A2"}, {"T1_A3"}, {"T1_A4"}, {"T1_B1"}, {"T1_B2"}}});
    startJob();
    // Late enough for the fourth scheduled send at 24 s, and still before the first leaver at 30
    // s.
    runTo(29.0);
    ASSERT_EQ(attempts.size(), 4u);
    EXPECT_NEAR(attempts[0], 3.0, eps);
    EXPECT_NEAR(attempts[1], 8.0, eps);
    EXPECT_NEAR(attempts[2], 15.0, eps);
    EXPECT_NEAR(attempts[3], 24.0, eps);
    EXPECT_EQ(sentCount(), 4);
    EXPECT_TRUE(clock->isCounting() == false) << "customer mode has no running clock";
    // Six orders less the four customers sent leaves 2.
    EXPECT_EQ(clock->totalToDecrease, 2);

    // Leavers: each brings one send attempt when its payment is booked.
    for (double at : {30.0, 32.0, 34.0, 36.0, 38.0, 40.0}) {
        runTo(at);
        leave();
    }
    runTo(50.0);
    // Four scheduled attempts and six from the leavers. Two of those bring the last two orders;
    // the other four find no order left.
    ASSERT_EQ(attempts.size(), 10u);
    const double lastLeaver = attempts.back();
    EXPECT_NEAR(attempts[4] - 30.0, lastLeaver - 40.0, eps) << "every leaver's attempt lags its leave the same";
    EXPECT_EQ(table->customersInOut, 6);
    EXPECT_EQ(table->customerCounter, 10) << "four scheduled sends plus one per leaver";
    ASSERT_EQ(table->evaluations.size(), 1u);
    EXPECT_NEAR(evaluationsSinceStart()[0], lastLeaver + 2.0, eps);
    EXPECT_TRUE(table->isSucceeded) << "a job without targets is won";
}

TEST_F(TableSchedule, TwoOrderJobSendsTwiceAndIsEvaluatedAfterItsSecondLeaver) {
    buildKitchen();
    setJob({.orders = {{"T1_A1"}, {"T1_A2"}}});
    startJob();
    runTo(10.0);
    leave();
    runTo(12.0);
    leave();
    runTo(30.0);
    // Attempts: 3 and 8 send, the two leavers' attempts and the steps at 15 and 24 send nobody.
    ASSERT_EQ(attempts.size(), 6u);
    EXPECT_NEAR(attempts[0], 3.0, eps);
    EXPECT_NEAR(attempts[1], 8.0, eps);
    EXPECT_NEAR(attempts[4], 15.0, eps);
    EXPECT_NEAR(attempts[5], 24.0, eps);
    int sentEver = 0;
    for (auto* f : figures) sentEver += f->visitNumber();
    EXPECT_EQ(sentEver, 2);
    ASSERT_EQ(table->evaluations.size(), 1u) << "later checks find the job evaluated";
    // In order of time the attempts are the sends at 3 and 8 s, the two leavers', and the steps at
    // 15 and 24 s. Index 3 is therefore the second leaver's.
    EXPECT_NEAR(evaluationsSinceStart()[0], attempts[3] + 2.0, eps);
}

TEST_F(TableSchedule, TimeJobIsEvaluatedFiveSecondsAfterTheClockEnds) {
    buildKitchen();
    // Long enough that no send's own check is still pending when the clock ends.
    setJob({.orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}}, .time = 30});
    startJob();
    double timeOutAt = -1.0;
    // Bounded to 40 s of frames, so a clock that never ends fails the test instead of hanging it.
    for (int i = 0; i < 60 * 40 && timeOutAt < 0.0; ++i) {
        step();
        if (table->isTimeOut) timeOutAt = now() - table->startedAt;
    }
    // 3 s until the first customer plus the job's 30 s.
    EXPECT_NEAR(timeOutAt, 33.0, eps) << "the clock starts with the first customer at 3 s";
    EXPECT_TRUE(waiting().empty()) << "every customer is sent away";
    EXPECT_TRUE(table->evaluations.empty());
    runTo(45.0);
    ASSERT_EQ(table->evaluations.size(), 1u);
    // The end of time is noticed only after a step, so the measured moment may be off by a frame.
    EXPECT_NEAR(evaluationsSinceStart()[0], timeOutAt + 5.0, frame + eps);
}

TEST_F(TableSchedule, LeaversBringNoCustomersAfterTheClockRunsOut) {
    buildKitchen();
    setJob({.orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}}, .time = 100});
    startJob();
    runTo(9.0);
    table->timeEndOfLevel();
    const int counter = table->customerCounter;
    // Ends at 12 s, before the schedule's step at 15 s, so a rise of the counter here could only
    // come from the leavers.
    run(3.0);
    EXPECT_EQ(table->customerCounter, counter);
    EXPECT_EQ(table->customersInOut, 0);
}

TEST_F(TableSchedule, MoreCustomersBringBackTheLastFourOrders) {
    buildKitchen();
    // These customers leave without a dish and bring no coins, so the target of 1000 is missed and
    // the warning opens.
    setJob({.orders = {{"T1_A1"}, {"T1_A2"}, {"T1_A3"}, {"T1_A4"}, {"T1_B1"}, {"T1_B2"}}, .coins = 1000});
    startJob();
    runTo(25.0);
    for (int i = 0; i < 6; ++i) {
        leave();
        run(2.0);
    }
    run(3.0);
    ASSERT_EQ(table->evaluations.size(), 1u);
    EXPECT_TRUE(shown(warning)) << "the coins target was missed";
    economy->SET_GET_TOTAL_EXTRA_CUSTOMER(1);
    ui->clickOnBuyButtonOfWarningDialogue();
    run(1.0);
    // Both counters go back from 6 to 2, so the next order sent is the one at index 2, T1_A3.
    EXPECT_EQ(table->customerCounter, 2);
    EXPECT_EQ(table->customersInOut, 2);
    EXPECT_FALSE(table->isGameCompleted);

    // Drops the first round's entries, so that the comparison below sees only customers who came
    // after the purchase.
    sentOrders.clear();
    run(30.0);
    EXPECT_EQ(sentOrders, (std::vector<std::string>{"T1_A3", "T1_A4", "T1_B1", "T1_B2"}));
}

TEST_F(TableSchedule, MoreCustomersInAShortJobAskOnlyForItsOrdersAndStopTheOldSchedule) {
    buildKitchen();
    setJob({.orders = {{"T1_A1"}, {"T1_A2"}}, .coins = 1000});
    startJob();
    runTo(9.0);
    leave();
    runTo(11.0);
    leave();
    runTo(14.0);
    ASSERT_EQ(table->evaluations.size(), 1u) << "evaluated at 12.6, with the schedule's steps at 15 and 24 still to come";
    ASSERT_TRUE(shown(warning));
    economy->SET_GET_TOTAL_EXTRA_CUSTOMER(1);
    ui->clickOnBuyButtonOfWarningDialogue();
    const double bought = now() - table->startedAt;
    attempts.clear();
    sentOrders.clear();
    // The click changed the counter outside run, so the seen value is set to match before counting
    // goes on.
    seenCounter = table->customerCounter;
    run(40.0);
    // Only the new schedule sends: four steps, 3, 8, 15 and 24 s after the purchase (plus the pop).
    ASSERT_EQ(attempts.size(), 4u);
    // The gaps of the schedule: 8 - 3 = 5 and 24 - 15 = 9. A surviving step of the old schedule
    // would add an attempt or break these gaps.
    EXPECT_NEAR(attempts[1] - attempts[0], 5.0, eps);
    EXPECT_NEAR(attempts[3] - attempts[2], 9.0, eps);
    EXPECT_GT(attempts[0], bought + 3.0 - eps);
    EXPECT_EQ(sentOrders, (std::vector<std::string>{"T1_A1", "T1_A2"}));
}

TEST_F(TableSchedule, ASendWithoutAFreeFigureKeepsItsOrderAndTheDisplay) {
    buildKitchen(3, 4);
    setJob({.orders = {{"T1_A1"}, {"T1_A2"}, {"T1_A3"}, {"T1_A4"}, {"T1_B1"}, {"T1_B2"}}});
    startJob();
    runTo(25.0);
    EXPECT_EQ(sentCount(), 3);
    // Unlike an attempt without orders left, one without a free figure leaves the counter alone,
    // so the same order is tried again later.
    EXPECT_EQ(table->customerCounter, 3) << "the fourth step found no figure";
    EXPECT_EQ(clock->totalToDecrease, 3) << "the display counts only customers who came";
    leave();
    runTo(30.0); // the leaver has walked out; its figure is free again
    leave();
    runTo(31.0);
    // Two customers have left but the counter rose by one: the first leaver's attempt came while
    // its own figure was still walking out, and the second one's could use that figure.
    EXPECT_EQ(table->customerCounter, 4);
    EXPECT_EQ(clock->totalToDecrease, 2);
    EXPECT_EQ(sentOrders, (std::vector<std::string>{"T1_A1", "T1_A2", "T1_A3", "T1_A4"}));
}

} // namespace
} // namespace qf::test
