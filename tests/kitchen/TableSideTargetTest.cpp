// Side targets: the first break and its second chance, a break for good, and one outcome per job.
#include "kitchen/fixture/KitchenFixture.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

// Reports rule breaks to the table with setSideTargetStatus and steps on to see how the job ends.
// A break of the job's own rule stops the clock and opens the second chance offer 2 s later; once
// isSecondChanceAvail is set, the next break fails the job for good. A win shows in isSucceeded,
// an evaluation in the table's list, and a fail in isEnergyTaken. Several tests leave a check or
// an offer pending on purpose, because a job may have one outcome and whatever is still pending
// must not add another.
constexpr double eps = 1e-6;

class TableSideTarget : public ::testing::Test, public KitchenFixture {
protected:
    // A time job with a no-bin side target, running with its first customer waiting.
    void start(int time = 100) {
        buildKitchen();
        // Six orders are more than the schedule's four sends, so the job does not run out of
        // customers during a test.
        setJob({.orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}},
                .time = time,
                .sideTarget = 3});
        startJob();
        ASSERT_TRUE(stepUntil([&] { return !waiting().empty(); }, 5.0));
    }
    int bin() const { return economy->binStatusNumber; }
};

TEST_F(TableSideTarget, AFirstBreakStopsTheClockAndOffersASecondChanceTwoSecondsLater) {
    start();
    stepSeconds(3.0); // 7 s: the next scheduled customer comes at 8 s
    table->setSideTargetStatus(bin());
    const double brokeAt = now();
    EXPECT_FALSE(clock->isCounting());
    const int sent = table->customerCounter;
    ASSERT_TRUE(stepUntil([&] { return shown(secondChance); }, 3.0));
    EXPECT_NEAR(now() - brokeAt, 2.0, frame + eps);
    // The send at 8 s falls into the 2 s wait, which runs from about 7 to 9 s: the clock stands,
    // the schedule does not.
    EXPECT_EQ(table->customerCounter, sent + 1) << "customers keep coming";
    // A first break is not final yet; the status turns true only with a break after the second
    // chance.
    EXPECT_FALSE(table->sideTargetStatus);
    EXPECT_FALSE(table->isGameCompleted);
    EXPECT_EQ(countPlayed("pop-down"), 1);
}

TEST_F(TableSideTarget, ReportsBeforeTheOfferOpensBringOneOffer) {
    start();
    table->setSideTargetStatus(bin());
    stepSeconds(1.0);
    // Comes halfway through the 2 s wait. An offer of its own would open by the end of the next 3
    // s and play the sound twice.
    table->setSideTargetStatus(bin());
    stepSeconds(3.0);
    EXPECT_TRUE(shown(secondChance));
    EXPECT_EQ(countPlayed("pop-down"), 1);
}

TEST_F(TableSideTarget, AnotherRulesReportChangesNothing) {
    start();
    table->setSideTargetStatus(economy->customerAngryStatusNumber);
    table->setSideTargetStatus(economy->burnStatusNumber);
    EXPECT_TRUE(clock->isCounting());
    stepSeconds(3.0);
    EXPECT_FALSE(shown(secondChance));
}

TEST_F(TableSideTarget, ABreakAfterTheSecondChanceEndsTheJobOnceAsAFail) {
    start(20);
    // Stands for a second chance already used, so the next break is final.
    table->isSecondChanceAvail = true;
    table->setSideTargetStatus(bin());
    EXPECT_TRUE(table->sideTargetStatus);
    EXPECT_TRUE(table->isGameCompleted) << "no pending check may evaluate the job now";
    step();
    EXPECT_TRUE(waiting().empty()) << "every customer walks out";
    table->setSideTargetStatus(economy->customerAngryStatusNumber);
    EXPECT_TRUE(table->sideTargetStatus) << "a report of another rule does not mend it";
    const int counter = table->customerCounter;
    // With the single step above, this ends just short of 2 s after the break; the 0.2 s that
    // follow pass it.
    stepSeconds(1.9);
    EXPECT_FALSE(results->isEnergyTaken());
    stepSeconds(0.2);
    EXPECT_TRUE(results->isEnergyTaken());
    // Runs beyond the job's 20 s clock and the rest of the schedule, so anything still pending
    // would have shown itself.
    stepSeconds(30.0);
    EXPECT_EQ(table->customerCounter, counter) << "leavers bring nobody";
    EXPECT_TRUE(table->evaluations.empty());
    EXPECT_FALSE(table->isSucceeded);
    EXPECT_FALSE(shown(warning));
}

TEST_F(TableSideTarget, ABreakForGoodWhileTheEndOfTimeIsPendingFailsOnlyOnce) {
    start(5); // the clock ends at 8 s and the evaluation would follow at 13 s
    table->isSecondChanceAvail = true;
    ASSERT_TRUE(stepUntil([&] { return table->isTimeOut; }, 10.0));
    stepSeconds(1.0);
    table->setSideTargetStatus(bin());
    // The break came about 1 s after the clock's end, so these 10 s pass the moment when the
    // evaluation was due.
    stepSeconds(10.0);
    EXPECT_TRUE(results->isEnergyTaken());
    EXPECT_TRUE(table->evaluations.empty());
    EXPECT_FALSE(shown(warning));
}

TEST_F(TableSideTarget, AnEvaluationDuringTheWaitKeepsItsOutcome) {
    start();
    // Opens the 2 s wait before the offer. The job is won within it, so the offer must stay shut.
    table->setSideTargetStatus(bin());
    table->isTimeOut = true; // the next pending check ends the job (no targets: a win)
    stepSeconds(3.0);
    EXPECT_TRUE(table->isSucceeded);
    EXPECT_FALSE(shown(secondChance));
}

TEST_F(TableSideTarget, DecliningTheSecondChanceIsTheJobsOnlyOutcome) {
    buildKitchen();
    // The only customer runs out of patience (1 s): the leaver's check comes due during the decline.
    setJob({.orders = {{"T1_A1"}}, .customerTime = 3, .sideTarget = 1});
    startJob();
    ASSERT_TRUE(stepUntil([&] { return shown(secondChance); }, 15.0));
    stepSeconds(0.5);
    // The open offer has stopped game time, so the leaver's check is held back and comes due only
    // after the decline.
    ASSERT_FLOAT_EQ(timeScale(), 0.0f);
    // The job's one customer has left, which would be enough for that check to end the job as a
    // win.
    ASSERT_EQ(table->customersInOut, 1);
    ui->clickOnNoButtonOfWarningDialogues(secondChance);
    stepSeconds(3.0);
    EXPECT_TRUE(results->isEnergyTaken());
    EXPECT_TRUE(table->evaluations.empty()) << "no pending check may turn the declined job into a win";
    EXPECT_FALSE(table->isSucceeded);
}

TEST_F(TableSideTarget, ReportsAfterTheWinAreIgnored) {
    start();
    table->isSucceeded = true;
    table->setSideTargetStatus(bin());
    // A first break would have stopped the clock; after a win the report does not even do that.
    EXPECT_TRUE(clock->isCounting());
    stepSeconds(3.0);
    EXPECT_FALSE(shown(secondChance));
}

TEST_F(TableSideTarget, TheSecondChancePurchaseRefillsPatienceForNoAngryCustomer) {
    buildKitchen();
    setJob({.orders = {{"T1_A1"}}, .time = 100, .customerTime = 30, .sideTarget = 1});
    startJob();
    ASSERT_TRUE(stepUntil([&] { return !waiting().empty(); }, 5.0));
    Customer* c = waiting().front();
    // Long enough for the customer to turn angry, but not to leave.
    stepSeconds(6.0);
    ASSERT_TRUE(c->isAngery);
    table->setSideTargetStatus(economy->customerAngryStatusNumber);
    ASSERT_TRUE(stepUntil([&] { return shown(secondChance); }, 3.0));
    stepSeconds(0.5);
    economy->SET_GET_TOTAL_SECOND_CHANCE(1);
    ui->clickOnBuyButtonOfSecondChanceDialogue();
    stepSeconds(1.0);
    EXPECT_TRUE(table->isSecondChanceAvail);
    EXPECT_FALSE(c->isAngery);
    // Above 25 with a customerTime of 30, a full second after buying: patience was filled up
    // again, not merely held where it stood.
    EXPECT_GT(c->timeOfCustomer, 25.0f);
}

} // namespace
} // namespace qf::test
