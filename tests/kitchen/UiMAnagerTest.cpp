// The in-level screen: the kitchen pop and its freeze, pause, continue, shop, exit, candies, back key and loader.
#include "kitchen/KitchenScreenHarness.h"

#include "progression/BoostsManager.h"
#include "state/GameConstants.h"

namespace qf::test {
namespace {

// Builds on the screen harness and gives the table a level for the pause label. The tests mostly
// press a button, step time past the pop animation and then check three things together: which
// dialog shows, whether the top bar is back, and the time scale, which is 0 while a dialog holds
// the game.
class UiMAnagerTest : public KitchenScreenTest {
protected:
    void SetUp() override {
        KitchenScreenTest::SetUp();
        pauseButtonObject->transform().setPosition({-850.0f, 480.0f});
        table->levelNumber = 12;
        table->subLevelNumber = 1;
    }
    // Kind 0 sets the clock up for seconds, while kind 1 counts customers. The amount must be set
    // before the clock runs.
    void startClock(int seconds = 60) {
        ui->setTargetIconAndTextForCustomerOrTime(0, seconds);
        ui->runClock();
    }
    bool topBarShown() const { return ui->gamePlayUI->activeSelf(); }
};

// The pop grows the dialog to 1.2 in 0.2 seconds and then settles to 1.0 over twelve steps. The
// freeze has to wait for the last of them, because stopping time earlier would leave the dialog
// stuck at the wrong size.
TEST_F(UiMAnagerTest, KitchenPopFreezesOnceTheOpeningPopHasCompleted) {
    // Throws away sounds played during set-up, so the next call returns only those of the opening.
    takePlayed();
    ui->showDialogue(candy);
    EXPECT_EQ(takePlayed(), (std::vector<std::string>{"button", "pop-down"}));
    EXPECT_TRUE(shown(candy));
    EXPECT_FALSE(topBarShown());
    stepSeconds(0.2);
    EXPECT_NEAR(candy->transform().localScale.x, 1.2f, 1e-4);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // Eleven steps end one short of the settle, so time must still run here.
    step(11);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "the settle is still running";
    step(1);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_NEAR(candy->transform().localScale.x, 1.0f, 1e-4);
}

// Clock and combo both follow the scaled time. Twenty seconds stepped at scale 0 must neither
// change the clock's text nor let the combo run out.
TEST_F(UiMAnagerTest, OpenDialogFreezesTheClockAndTheComboTogether) {
    startClock(60);
    ui->adComboCoins(10);
    ui->showDialogue(candy);
    stepSeconds(0.4);
    ASSERT_FLOAT_EQ(timeScale(), 0.0f);
    std::string clockText = clock->textOfTask->text;
    stepSeconds(20.0);
    EXPECT_EQ(clock->textOfTask->text, clockText);
    EXPECT_EQ(combo->comboCounter, 1);
    EXPECT_TRUE(shown(candy));
}

// Time and top bar come back within the call itself, while the dialog hides only after its closing
// animation.
TEST_F(UiMAnagerTest, KitchenCloseRestoresTimeShowsTheTopBarAndHides) {
    ui->showDialogue(candy);
    stepSeconds(0.5);
    ui->clickOnCrossOfDialogues(candy);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(topBarShown());
    stepSeconds(0.4);
    EXPECT_TRUE(hidden(candy));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

// Closing may restart only what opening interrupted. A clock that was held or never started must
// stay still, or it would count down on its own after any dialog.
TEST_F(UiMAnagerTest, KitchenCloseResumesOnlyAClockThatWasRunning) {
    struct Case {
        const char* name;
        bool start;
        bool heldByDriver;
        bool countingAfter;
    };
    for (const Case& c : {Case{"running", true, false, true}, Case{"held", true, true, false},
                          Case{"never started", false, false, false}}) {
        SCOPED_TRACE(c.name);
        ui->setTargetIconAndTextForCustomerOrTime(0, 60);
        if (c.start) ui->runClock();
        stepSeconds(1.0);
        if (c.heldByDriver) ui->stopTimer(); // a broken side target holds the clock
        ui->showDialogue(candy);
        stepSeconds(0.5);
        ui->clickOnCrossOfDialogues(candy);
        stepSeconds(0.5);
        EXPECT_EQ(clock->isCounting(), c.countingAfter);
        // The first row leaves the clock running. Stopping it and clearing its flag keeps that
        // state out of the next row.
        clock->stopTime();
        clock->isTimeRunning = false;
    }
}

// The same tap is tried before and after the clock starts, and only the second one opens the
// dialog.
TEST_F(UiMAnagerTest, PauseButtonWorksFromTheFirstCustomerOn) {
    engine().input().tapObject(pauseButtonObject);
    step();
    EXPECT_TRUE(hidden(pause)) << "not usable before the clock starts";
    startClock();
    engine().input().tapObject(pauseButtonObject);
    step();
    EXPECT_TRUE(shown(pause));
    // The job number is stored from zero and shown from one, so job 1 of level 12 reads 12-2.
    EXPECT_EQ(ui->levelNumberOnPauseDialogue->text, "LEVEL 12-2");
    EXPECT_TRUE(ui->isEscapedPressed);
    EXPECT_EQ(ui->lastDialogueOpened.get(), pause);
}

// Once the job is evaluated the button must neither open the dialog nor freeze time, which the
// result screens still need.
TEST_F(UiMAnagerTest, PauseAfterTheEvaluationDoesNothing) {
    table->isGameCompleted = true;
    ui->clickOnPauseButton();
    stepSeconds(0.5);
    EXPECT_TRUE(hidden(pause));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FALSE(ui->isEscapedPressed);
}

// Continue restores time at once, closes the dialog, and only then uses flagged boosts and lets
// the clock go on.
TEST_F(UiMAnagerTest, ContinueRunsTheGameResumesTheClockAndUsesFlaggedBoosts) {
    GameObject* bm = make("Boosts");
    auto* boosts = bm->addComponent<BoostsManager>();
    boosts->ui = ui;
    ui->boostManager = boosts;
    startClock(60);
    stepSeconds(2.0);
    ui->clickOnPauseButton();
    stepSeconds(0.5);
    ASSERT_FLOAT_EQ(timeScale(), 0.0f);
    // A boost bought while paused is used up when play continues.
    prefs().setInt(GameConstants::doubleCoins, 1);
    economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(2);
    ui->clickOnContineuButton(pause);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(topBarShown());
    EXPECT_FALSE(ui->isEscapedPressed);
    // The boost is not on yet, as it waits for the dialog to finish closing.
    EXPECT_FALSE(table->doubleCoinsOn);
    stepSeconds(0.4);
    EXPECT_TRUE(hidden(pause));
    EXPECT_EQ(ui->lastDialogueOpened.get(), nullptr);
    EXPECT_TRUE(table->doubleCoinsOn);
    EXPECT_EQ(prefs().getInt(GameConstants::doubleCoins), 0);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(), 1);
    EXPECT_TRUE(clock->isCounting());
    // 60 less the 2 seconds played is 58. Neither the time spent in the dialog nor its closing
    // costs the player a second.
    EXPECT_EQ(clock->textOfTask->text, "58");
    stepSeconds(1.0);
    EXPECT_EQ(clock->textOfTask->text, "57");
}

// After the evaluation only the dialog itself is hidden. Its parent, the backdrop, stays active,
// unlike in a normal continue.
TEST_F(UiMAnagerTest, ContinueAfterTheEvaluationLeavesTheBackdrop) {
    startClock();
    ui->clickOnPauseButton();
    stepSeconds(0.5);
    table->isGameCompleted = true;
    ui->clickOnContineuButton(pause);
    stepSeconds(0.4);
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_TRUE(pause->parent()->activeSelf());
}

// The shop opens over a frozen pause dialog, so its pop only runs once the shop closes; the
// freeze that pop brings must not land after play has continued.
TEST_F(UiMAnagerTest, ShopFromPauseReturnsToPauseStillFrozen) {
    startClock();
    ui->clickOnPauseButton();
    stepSeconds(0.5);
    ui->openShopDialogue(nullptr); // the pause dialog's shop button
    // Opening the shop without a particular need shows entry 3. The candy shortage test below
    // expects entry 2 instead.
    EXPECT_TRUE(shop->gemsAndCoins[3]->activeSelf());
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    ui->clickOnCrossButtonOfShop();
    EXPECT_FALSE(topBarShown()) << "a dialog is coming back";
    stepSeconds(0.4);
    EXPECT_TRUE(hidden(shopDialog));
    EXPECT_TRUE(shown(pause));
    EXPECT_EQ(ui->lastDialogueOpened.get(), nullptr);
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    ui->clickOnContineuButton(pause);
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // Steps on well past the pop, so a freeze arriving late from the reopened pause dialog would
    // be caught here.
    stepSeconds(2.0);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_TRUE(clock->isCounting());
}

// With no dialog remembered, closing the shop restores the top bar and running time at once
// instead of handing back to another dialog.
TEST_F(UiMAnagerTest, ShopWithoutADialogToReturnToShowsTheTopBarOnClose) {
    ui->openShopDialogue(nullptr);
    stepSeconds(0.5);
    EXPECT_FALSE(topBarShown());
    ui->clickOnCrossButtonOfShop();
    EXPECT_TRUE(topBarShown());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    stepSeconds(0.5);
    EXPECT_TRUE(hidden(shopDialog));
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
}

// The pause dialog makes room while its backdrop stays. Time runs just long enough for the closing
// animation and is then frozen again, so the kitchen does not play on behind the boost dialog.
TEST_F(UiMAnagerTest, BoostDialogHandOffHidesAndBringsBackThePause) {
    startClock();
    ui->clickOnPauseButton();
    stepSeconds(0.5);
    ui->hideTargetScreen();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    stepSeconds(0.2);
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_TRUE(pause->parent()->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    stepSeconds(0.2);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    ui->showTargetScreen();
    EXPECT_TRUE(shown(pause));
    // Coming back must not leave time running once the pop would have finished.
    stepSeconds(0.4);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
}

// The back key is ignored while the pause dialog is open. After continuing, one press opens the
// exit dialog, and holding the key counts as that same press.
TEST_F(UiMAnagerTest, BackKeyOpensTheExitDialogOncePerPressAndNotWhilePaused) {
    startClock();
    ui->clickOnPauseButton();
    stepSeconds(0.5);
    engine().input().pressBack();
    step();
    EXPECT_TRUE(hidden(exit));
    ui->clickOnContineuButton(pause);
    stepSeconds(0.5);
    engine().input().setBackHeld(true);
    step();
    EXPECT_TRUE(shown(exit));
    stepSeconds(1.0);
    engine().input().setBackHeld(false);
    step();
    // Declined with the base play-on button: the back key still works afterwards.
    ui->clickOnPlayOn();
    stepSeconds(0.5);
    ASSERT_TRUE(hidden(exit));
    // The test sets running time itself here, so the next press does not depend on what the
    // play-on button does with the time scale.
    engine().time().setTimeScale(1.0f);
    engine().input().pressBack();
    step();
    EXPECT_TRUE(shown(exit)) << "the back key is never left dead";
}

TEST_F(UiMAnagerTest, BackKeyDoesNothingAfterTheEvaluation) {
    table->isGameCompleted = true;
    engine().input().pressBack();
    step();
    EXPECT_TRUE(hidden(exit));
}

// Leaving goes from the pause dialog to the exit dialog, and only the confirmation there takes
// energy: 3 becomes 2. Time is set running at each hand-over so the animations and the loader can
// proceed.
TEST_F(UiMAnagerTest, ExitFromPauseCostsOneEnergyAndLoadsTheMap) {
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(3);
    startClock();
    ui->clickOnPauseButton();
    stepSeconds(0.5);
    ui->clickOnExitButton();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    stepSeconds(0.4);
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_TRUE(shown(exit));
    stepSeconds(0.5);
    ui->clickOnYesEnergyButton();
    EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), 2);
    EXPECT_TRUE(loading->activeSelf());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // The scene name is stored by the loader, which gets one step to run before it is read.
    step();
    EXPECT_EQ(prefs().getString(GameConstants::selectedSceneName), "Test Map");
}

// The energy held before the job ends and the amount expected once all the failure paths have
// fired.
struct EnergyCase {
    int energy;
    int after;
};

// Combines the screen fixture with a parameter, so each energy case runs in its own newly built
// kitchen.
class JobEnergyTest : public UiMAnagerTest, public ::testing::WithParamInterface<EnergyCase> {};

// Four ways of losing a job fire one after another, yet together they may take a single unit: 5
// becomes 4, not 1. With nothing left the amount stays 0.
TEST_P(JobEnergyTest, NeverBelowZeroAndAtMostOnePerJobWhicheverPathsFire) {
    economy->SET_GET_TOTAL_ENERGY_OF_GAME(GetParam().energy);
    ui->clickOnYesEnergyButton();
    results->levelFailed();
    // Two warnings count as already used, so the next call is the third and fails the job without
    // offering another chance.
    ui->warningDialogueCounter = 2;
    ui->showWarningDialogue(); // the third missed target fails at once
    ui->clickOnNoButtonOfWarningDialogues(warning);
    stepSeconds(1.0);
    EXPECT_EQ(economy->SET_GET_TOTAL_ENERGY_OF_GAME(), GetParam().after);
}

// 0 tests the floor, 1 the last unit and 5 that later paths take nothing more.
INSTANTIATE_TEST_SUITE_P(Energy, JobEnergyTest, ::testing::Values(EnergyCase{0, 0}, EnergyCase{1, 0}, EnergyCase{5, 4}));

// Gems equal to the price are enough: 20 less 20 leaves 0, and the pack adds ten candies.
TEST_F(UiMAnagerTest, CandyPurchaseWithExactlyEnoughGems) {
    economy->SET_GET_TOTAL_GEMS_OF_GAME(20);
    int candies = economy->SET_GET_TOTAL_CANDIES_OF_GAME();
    ui->buyCandies();
    stepSeconds(0.5);
    // Drops the sounds of the opening, so the sparkle counted below belongs to the purchase.
    takePlayed();
    ui->buyDazzler(20);
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 0);
    EXPECT_EQ(economy->SET_GET_TOTAL_CANDIES_OF_GAME(), candies + 10);
    EXPECT_EQ(gemBarText->text, "0");
    EXPECT_EQ(countPlayed("sparkle"), 1);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    stepSeconds(0.5);
    EXPECT_TRUE(hidden(candy));
    EXPECT_TRUE(topBarShown());
}

// A second tap during the closing animation must not pay again: 50 becomes 30, not 10. Opening the
// dialog anew makes the pack buyable once more, which brings 30 down to 10.
TEST_F(UiMAnagerTest, CandyPackTappedTwiceWhileClosingIsPaidOnce) {
    economy->SET_GET_TOTAL_GEMS_OF_GAME(50);
    int candies = economy->SET_GET_TOTAL_CANDIES_OF_GAME();
    ui->buyCandies();
    stepSeconds(0.5);
    ui->buyDazzler(20);
    // Short enough for the dialog to be still closing when the second tap comes.
    stepSeconds(0.1);
    ui->buyDazzler(20);
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 30);
    EXPECT_EQ(economy->SET_GET_TOTAL_CANDIES_OF_GAME(), candies + 10);
    stepSeconds(0.5);
    EXPECT_TRUE(hidden(candy));
    // Opened again, the dialog sells another pack.
    ui->buyCandies();
    stepSeconds(0.5);
    ui->buyDazzler(20);
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 10);
    EXPECT_EQ(economy->SET_GET_TOTAL_CANDIES_OF_GAME(), candies + 20);
}

// With 19 gems for a price of 20 nothing is charged. The candy dialog gives way to the shop within
// the same call and returns when the shop is closed.
TEST_F(UiMAnagerTest, CandyShortageEndsWithTheShopOpenAndFrozen) {
    economy->SET_GET_TOTAL_GEMS_OF_GAME(19);
    ui->buyCandies();
    stepSeconds(0.5);
    ui->buyDazzler(20);
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 19);
    EXPECT_TRUE(hidden(candy));
    EXPECT_TRUE(shown(shopDialog));
    EXPECT_TRUE(shop->gemsAndCoins[2]->activeSelf());
    EXPECT_FALSE(shop->gemsAndCoins[3]->activeSelf());
    // Waits out any animation left from the candy dialog, whose end must not hide the shop,
    // restart time or bring back the top bar.
    stepSeconds(1.0);
    EXPECT_TRUE(shown(shopDialog));
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_FALSE(topBarShown());
    ui->clickOnCrossButtonOfShop();
    stepSeconds(0.4);
    EXPECT_TRUE(shown(candy)) << "the shop hands back to the candy dialog";
    stepSeconds(0.4);
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
}

// The scene name is stored before it is known whether the scene can load, so an unknown name is
// kept as well. The loading screen and a tip show in either case.
TEST_F(UiMAnagerTest, LoaderStoresTheSceneAndStopsWhenTheLoadFails) {
    ui->loadScene("No Such Scene");
    EXPECT_TRUE(loading->activeSelf());
    stepSeconds(0.5);
    EXPECT_EQ(prefs().getString(GameConstants::selectedSceneName), "No Such Scene");
    EXPECT_FALSE(ui->tipsText->text.empty());
}

// Each call on the screen is checked by its effect on the target or clock display it is passed to.
TEST_F(UiMAnagerTest, ForwardsTheTargetDisplayAndClockCalls) {
    ui->setTotalTarget(1, 8, 2);
    EXPECT_EQ(target->targetTotalText->text, "/8");
    EXPECT_EQ(target->sideTargetImage->sprite->name, "no-burn");
    ui->updateTargetedBar(3);
    EXPECT_EQ(target->targetCurrentText->text, "3");
    // Kind 1 counts customers: 6 drops to 5 with the first call and to 4 with the second, so both
    // calls lower the same count.
    ui->setTargetIconAndTextForCustomerOrTime(1, 6);
    ui->descreaseCustomerCounter();
    EXPECT_EQ(clock->textOfTask->text, "5");
    ui->decreaseCustomer();
    EXPECT_EQ(clock->totalToDecrease, 4);
}

} // namespace
} // namespace qf::test
