// A whole job headless: schedule, cooking, plating, serving, payment, the level end and the results keys.
#include "kitchen/EndToEndKitchen.h"

#include <gtest/gtest.h>

namespace qf::test {

// Plays complete jobs in the job kitchen by tapping the tile, the cooked copy and the plate, then
// checks what the table, clock, economy, stored keys and dialogs hold. SetUp builds the kitchen;
// each test then puts in its economy or stored values, calls setJob and only then startJob, and
// moves time on with the step helpers. serveOne is the shared path from raw copy to payment. The
// later tests interrupt such a job with a pause, a missed target, a broken side target or the rate
// dialog.
QF_REGISTER_COMPONENT(JobStove);
QF_REGISTER_COMPONENT(JobOctopus);
QF_REGISTER_COMPONENT(JobTable);

namespace {

class EndToEndTest : public ::testing::Test, public EndToEndKitchen {
protected:
    void SetUp() override { buildJobKitchen(); }

    // A fatal assertion here leaves only this helper, so the calling test still runs its next
    // lines. The step after the tap gives the kitchen one frame to react before the caller looks
    // at the result.
    void tapObject(GameObject* o) {
        ASSERT_NE(o, nullptr);
        engine().input().tapObject(o);
        step();
    }
    // Cooks one octopus, plates it and taps the plate for the first waiting customer.
    void serveOne() {
        ASSERT_TRUE(stepUntil([this] { return !waiting().empty(); }, 30.0)) << "a customer waits";
        tapObject(tile->gameObject());
        // The tile's tap stores the copy in itemClone before the table routes it, so this is the
        // object now on the stove. The next tile tap replaces it, hence the local pointer.
        GameObject* raw = lastCopy();
        ASSERT_NE(raw, nullptr);
        EXPECT_EQ(jobStove->itemOnStove.get(), raw);
        EXPECT_FALSE(jobStove->isFree);
        // The job stove cooks for 3.0 seconds, so 3.1 ends just past the countdown. The copy is
        // not clickable as a tile, and a tap before isCooked is set would do nothing.
        stepSeconds(3.1);
        ASSERT_TRUE(raw->getComponent<CookingItem>()->isCooked);
        tapObject(raw);
        EXPECT_TRUE(plate->isMainItemPlaced);
        EXPECT_TRUE(jobStove->isFree) << "plating frees the stove";
        EXPECT_EQ(plate->idOfProduct, "T1_A1");
        // Counted before the plate is tapped, so the wait below ends on this dish's payment and
        // not on one from an earlier serveOne.
        size_t paid = table->payments.size();
        tapObject(plate->gameObject());
        ASSERT_TRUE(stepUntil([this, paid] { return table->payments.size() > paid; }, 20.0)) << "the customer pays";
    }
};

TEST_F(EndToEndTest, WholeJobFromSceneStartToTheResultsScreen) {
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(5);
    setJob({.orders = {{"T1_A1"}, {"T1_A1"}}, .level = 3, .job = 1, .time = 120, .coins = 20});
    startJob();
    EXPECT_EQ(clock->textOfTask->text, "120");
    EXPECT_EQ(target->targetTotalText->text, "/20");
    // Read after the job starts and before the first dish, so the differences checked at the end
    // are what this job alone earned.
    int coinsBefore = economy->SET_GET_TOTAL_COINS_OF_GAME();
    int gemsBefore = economy->SET_GET_TOTAL_GEMS_OF_GAME();

    serveOne();
    serveOne();
    // Two dishes at the tile's price of 10 make 20, exactly the target set above.
    EXPECT_EQ(table->currentCoins, 20);
    EXPECT_EQ(target->targetCurrentText->text, "20");

    ASSERT_TRUE(stepUntil([this] { return table->isGameCompleted; }, 30.0)) << "evaluated after the last leaver";
    EXPECT_TRUE(table->isSucceeded);
    EXPECT_FALSE(clock->isCounting());
    // Long enough for the results rows to fill one after another; the combo text is the last one
    // checked here.
    stepSeconds(4.0);
    EXPECT_TRUE(shown(complete));
    EXPECT_FALSE(shown(fail));
    // Job indexes count from 0: job 1 shows as "3 - 2", and the same 2 is stored below as the
    // level's job number.
    EXPECT_EQ(results->levelText[0]->text, "Level 3 - 2");
    EXPECT_EQ(results->totalCoinsText->text, "20");
    EXPECT_EQ(results->gemsText->text, "3");
    EXPECT_EQ(results->comboText->text, "+" + std::to_string(combo->comboCoins));

    EXPECT_EQ(prefs().getInt("LevelNumber"), 3);
    EXPECT_EQ(prefs().getInt("LevelNumberSubLevelsOfResturent3"), 2);
    // The default of -1 tells a key that was written as 0 from one that was never written.
    EXPECT_EQ(prefs().getInt("GotKeyOfLevel3", -1), 0);
    EXPECT_EQ(prefs().getInt("ReadyCoinsAndGemsAnimationPlay"), 1);
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), coinsBefore + 20 + combo->comboCoins);
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), gemsBefore + 3);
    EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), 5) << "a win costs no energy";
    EXPECT_EQ(prefs().getInt("DialogueCounter"), 1);

    results->clickOnHome();
    step();
    EXPECT_EQ(prefs().getString("SelectedSceneName"), "Test Map");
}

TEST_F(EndToEndTest, OpenDialogFreezesPatienceCookingClockScheduleAndCombo) {
    // One dish pays 10 against a target of 100, so the job cannot be won while the pause is
    // examined.
    setJob({.orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}}, .level = 3, .time = 120, .customerTime = 60, .coins = 100});
    startJob();
    serveOne(); // a serve opens a combo window
    ASSERT_TRUE(stepUntil([this] { return !waiting().empty(); }, 30.0));
    // serveOne left the stove free. Without a free stove the table would destroy the new copy
    // instead of cooking it.
    tapObject(tile->gameObject());
    GameObject* raw = lastCopy();
    stepSeconds(1.0);
    ASSERT_EQ(combo->comboCounter, 1);

    ui->clickOnPauseButton();
    // The dialog needs a moment before time stops. The values below are read only once the scale
    // is 0, or they would still be moving.
    stepSeconds(0.4);
    ASSERT_FLOAT_EQ(timeScale(), 0.0f);
    Customer* c = waiting().front();
    const float patience = c->timeOfCustomer;
    const float bar = c->patienceBar->fillAmount();
    const int sent = table->customerCounter;
    const std::string clockText = clock->textOfTask->text;
    const float circle = combo->animateCircle->fillAmount();
    // Far longer than the cooking time left, the combo window or a clock second, so anything still
    // running would show up in the checks.
    stepSeconds(30.0);
    EXPECT_FLOAT_EQ(c->timeOfCustomer, patience) << "patience";
    EXPECT_FLOAT_EQ(c->patienceBar->fillAmount(), bar);
    EXPECT_FALSE(raw->getComponent<CookingItem>()->isCooked) << "cooking";
    EXPECT_EQ(clock->textOfTask->text, clockText) << "clock";
    EXPECT_EQ(table->customerCounter, sent) << "schedule";
    EXPECT_EQ(combo->comboCounter, 1) << "combo window";
    EXPECT_FLOAT_EQ(combo->animateCircle->fillAmount(), circle);

    ui->clickOnContineuButton(pause);
    stepSeconds(0.4);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(clock->isCounting());
    // About 1 of the 3 cooking seconds had passed before the pause, so at most about 2 remain and
    // 2.5 finishes them.
    stepSeconds(2.5);
    EXPECT_TRUE(raw->getComponent<CookingItem>()->isCooked) << "cooking goes on after continue";
    EXPECT_NE(clock->textOfTask->text, clockText);
}

TEST_F(EndToEndTest, MissedTargetBoughtTimeThenFailCostsOneEnergy) {
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(2);
    economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(1);
    // Nothing is served, and customers wait up to 300 seconds, so the 10-second clock is what ends
    // the job.
    setJob({.orders = {{"T1_A1"}}, .level = 4, .time = 10, .customerTime = 300, .coins = 50});
    startJob();
    ASSERT_TRUE(stepUntil([this] { return ui->warningDialogue->activeSelf(); }, 30.0)) << "the clock runs out, then the offer";
    EXPECT_EQ(ui->warningHeading->text, "Out of Time!");
    stepSeconds(0.5);
    ui->clickOnBuyButtonOfWarningDialogue();
    stepSeconds(0.7);
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(), 0);
    EXPECT_FALSE(table->isGameCompleted);
    ASSERT_TRUE(stepUntil([this] { return clock->isCounting(); }, 5.0)) << "the schedule restarts the clock";
    // The clock runs from 40 here, not from the job's 10, and shows 39 one second later.
    EXPECT_EQ(clock->totalToDecrease, 40);
    stepSeconds(1.0);
    EXPECT_EQ(clock->textOfTask->text, "39");
    ASSERT_TRUE(stepUntil([this] { return ui->warningDialogue->activeSelf(); }, 60.0)) << "missed again";
    EXPECT_EQ(ui->warningDialogueCounter, 2);
    stepSeconds(0.5);
    ui->clickOnNoButtonOfWarningDialogues(warning);
    stepSeconds(1.5);
    EXPECT_TRUE(shown(fail));
    // Two energy at the start, less one for the fail. Buying time did not end the job.
    EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), 1);
    EXPECT_EQ(prefs().getInt("LevelNumber", -1), -1) << "no progress on a fail";
}

TEST_F(EndToEndTest, FirstSideTargetBreakOffersASecondChanceThatRestoresPatience) {
    economy->SET_GET_TOTAL_SECOND_CHANCE(1);
    // One-dish orders: patience is a third of the customer time.
    setJob({.orders = {{"T1_A1"}, {"T1_A1"}}, .level = 5, .time = 120, .customerTime = 30, .coins = 100, .sideTarget = 1});
    startJob();
    ASSERT_TRUE(stepUntil([this] { return shown(secondChance); }, 30.0)) << "the first angry customer breaks the rule";
    EXPECT_EQ(ui->secondChanceText->text, "You have made customer Arngry!");
    EXPECT_EQ(ui->totalNumberOfSecondChance->text, "1");
    EXPECT_FALSE(clock->isCounting()) << "the break held the clock";
    stepSeconds(0.5);
    ASSERT_FLOAT_EQ(timeScale(), 0.0f);
    auto w = waiting();
    ASSERT_EQ(w.size(), 1u) << "the second customer still waits";
    // A third of 30 is 10 seconds of patience. Being below it now proves that the later value
    // comes from a refill.
    ASSERT_LT(w[0]->timeOfCustomer, 10.0f);
    ui->clickOnBuyButtonOfSecondChanceDialogue();
    stepSeconds(0.7);
    EXPECT_TRUE(table->isSecondChanceAvail);
    EXPECT_EQ(economy->SET_GET_TOTAL_SECOND_CHANCE(), 0);
    stepSeconds(0.3); // the patience bar refills first
    // Patience starts to fall again after the refill, so the check allows up to one second below
    // the full 10.
    EXPECT_GE(w[0]->timeOfCustomer, 9.0f) << "full patience again";
    EXPECT_FALSE(w[0]->isAngery);
    EXPECT_TRUE(clock->isCounting());
    EXPECT_TRUE(hidden(fail));
}

// One row of the rate dialog table: the two stored values before the win, then whether the dialog
// opens and which counter is left.
struct RateCase {
    int storedCounter;
    int answered; // "callRateDialogue"
    bool rateDialog;
    int counterAfter;
};

// EndToEndTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RateCounterTest : public EndToEndTest, public ::testing::WithParamInterface<RateCase> {};

// A job without orders or targets is won at its first level-end check.
TEST_P(RateCounterTest, WinsCountTowardsTheRateDialog) {
    const RateCase& c = GetParam();
    prefs().setInt("DialogueCounter", c.storedCounter);
    prefs().setInt("callRateDialogue", c.answered);
    setJob({.orders = {}, .level = 6});
    startJob();
    ASSERT_TRUE(stepUntil([this] { return table->isSucceeded; }, 10.0));
    stepSeconds(0.5);
    EXPECT_EQ(prefs().getInt("DialogueCounter"), c.counterAfter);
    // Either the rate dialog or the results may be up, not both: the results wait until the dialog
    // is answered.
    EXPECT_EQ(shown(rate), c.rateDialog);
    EXPECT_EQ(shown(complete), !c.rateDialog);
    if (c.rateDialog) {
        ui->clickOnNotNow();
        stepSeconds(0.4);
        EXPECT_TRUE(shown(complete)) << "the results follow the answer";
        // "Not now" leaves the flag at 0, the value with which the dialog can still open.
        EXPECT_EQ(prefs().getInt("callRateDialogue"), 0);
    }
}

// A stored 4 becomes 5 without a dialog. A stored 5 opens it and the counter restarts at 1, unless
// the flag is 1, in which case it goes on to 6.
INSTANTIATE_TEST_SUITE_P(Wins, RateCounterTest,
                         ::testing::Values(RateCase{0, 0, false, 1}, RateCase{4, 0, false, 5}, RateCase{5, 0, true, 1},
                                           RateCase{5, 1, false, 6}));

} // namespace
} // namespace qf::test
