// The job start: targets, limits, music, unlocks, tutorial flows, boosts, and the score and win.
#include "kitchen/fixture/KitchenFixture.h"

#include "engine/AudioSource.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

constexpr double eps = 1e-6;

// Each test gets a fresh kitchen, because gtest builds a new fixture object per test and SetUp
// fills it. A test describes its job with setJob first and starts it afterwards, through startJob
// or table->playGame, since the start copies the job's values into the table.
class TableStart : public ::testing::Test, public KitchenFixture {
protected:
    void SetUp() override { buildKitchen(); }
    // Gives n customers the same one-dish order, so n is also the customer total: orders(3) makes
    // totalCustomersOfLevel 3.
    std::vector<std::vector<std::string>> orders(int n) { return std::vector<std::vector<std::string>>(n, {"T1_A1"}); }
};

// Targets are tried in the order coins, dishes, thumbs, and the first one above zero sets task 0,
// 1 or 2. {50, 3, 2} gives 0 although all three are set, while {0, 0, 2} gives 2.
TEST_F(TableStart, CopiesTheJobAndPicksTheFirstTargetAboveZero) {
    struct Case {
        int coins, dishes, thumbs;
        int task;
    };
    for (const Case& c : {Case{50, 3, 2, 0}, Case{0, 3, 2, 1}, Case{0, 0, 2, 2}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(c.task);
        // No target yields -1, so the last row can tell a task left alone from task 0 being
        // picked.
        table->currentTask = -1;
        setJob({.orders = orders(3), .level = 7, .job = 1, .customerTime = 40, .coins = c.coins, .dishes = c.dishes,
                .thumbsUp = c.thumbs, .sideTarget = 2});
        table->playGame();
        // The sum is zero only in the row without targets. There the row's own task value is
        // ignored and the -1 written above must survive.
        EXPECT_EQ(table->currentTask, c.coins + c.dishes + c.thumbs == 0 ? -1 : c.task) << "no target: the task is left";
        EXPECT_EQ(table->levelNumber, 7);
        EXPECT_EQ(table->subLevelNumber, 1);
        EXPECT_EQ(table->totalCustomersOfLevel, 3);
        EXPECT_EQ(table->sideTarget, 2);
        // The patience time goes to every figure in the kitchen, whatever the number of orders.
        for (auto* f : figures) EXPECT_EQ(f->totalTime, 40);
    }
}

// A job with a time limit uses warning 0 and icon 0 and counts seconds, here 90. Without a limit
// both numbers are 1 and the clock counts customers, so five orders give 5.
TEST_F(TableStart, TheLimitPicksTheWarningAndTheClockDisplay) {
    setJob({.orders = orders(5), .time = 90});
    startJob();
    EXPECT_EQ(table->warningNumber, 0);
    EXPECT_EQ(clock->iconNumberActive, 0);
    EXPECT_EQ(clock->totalToDecrease, 90);

    // Neither kind of limit yields -1, so the 1 read below must have been written by the second
    // start.
    table->warningNumber = -1;
    setJob({.orders = orders(5)});
    table->playGame();
    EXPECT_EQ(table->warningNumber, 1);
    EXPECT_EQ(clock->iconNumberActive, 1);
    EXPECT_EQ(clock->totalToDecrease, 5);
}

// Unlock numbers are zero-based positions in unlockItemsbyLevel. With two entries, 1 picks the
// Juice Maker, while 5 and -1 lie outside the list and must be passed over without stopping the
// start.
TEST_F(TableStart, UnlocksMarkAndShowTheirObjectsAndSkipNumbersOutsideTheList) {
    GameObject* a = make("Cake Maker");
    GameObject* b = make("Juice Maker");
    // Both objects start hidden, so an active one afterwards was switched on by the unlock.
    a->setActive(false);
    b->setActive(false);
    table->unlockItemsbyLevel = {a, b};
    setJob({.orders = orders(2), .unlocks = {1, 5, -1}});
    startJob();
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(a->activeSelf());
    // The key is a fixed prefix followed directly by the object's name, so renaming an unlockable
    // object also changes the key its status is stored under.
    EXPECT_EQ(prefs().getInt("Unlock_Item_StatusJuice Maker"), 1);
    // Asks for the key itself, because reading its value could not tell a stored 0 from nothing
    // stored.
    EXPECT_FALSE(prefs().hasKey("Unlock_Item_StatusCake Maker"));
}

// The restaurant number is a zero-based position in gamePlayMusic: 1 picks the second clip. Number
// 6 is past the end of the two clips, so the clip from the previous start stays in place.
TEST_F(TableStart, MusicFollowsTheRestaurantAndAShortListIsLeftAlone) {
    sounds->gamePlayMusic = {namedClip("r1-music"), namedClip("r2-music")};
    setJob({.orders = orders(1), .restaurant = 1});
    table->playGame();
    // Stops the test on a missing clip, as the next line reads through it.
    ASSERT_TRUE(sounds->musicAudioSource->clip);
    EXPECT_EQ(sounds->musicAudioSource->clip->name, "r2-music");
    setJob({.orders = orders(1), .restaurant = 6});
    table->playGame();
    EXPECT_EQ(sounds->musicAudioSource->clip->name, "r2-music");
}

// In this tutorial the next customer is released by the current one leaving, not by a schedule.
// The clock stays still although the job carries a 60 second limit.
TEST_F(TableStart, TheFirstLevelTutorialSendsOneAtATimeAndNeverStartsTheClock) {
    table->tutorialLevel = 1;
    GameObject* target = make("Step Target");
    // The Image has to exist before the job starts, because the start switches off its
    // raycastTarget.
    target->addComponent<Image>();
    tutorial->objectsForTutorial = {target};
    setJob({.orders = orders(3), .level = 1, .job = 0, .time = 60});
    startJob();
    EXPECT_TRUE(table->isFirstLevelTutorial);
    EXPECT_FALSE(target->getComponent<Image>()->raycastTarget) << "taps are taken from the step targets";
    EXPECT_EQ(prefs().getInt("First_Level_Status1"), 1);
    // The counter tells that a customer was sent. Having one waiting at the counter is a separate
    // condition, so it gets its own wait below.
    ASSERT_TRUE(stepUntil([&] { return table->customerCounter == 1; }, 4.0));
    EXPECT_NEAR(now() - table->startedAt, 3.0, eps);
    ASSERT_TRUE(stepUntil([&] { return !waiting().empty(); }, 2.0));
    Customer* c = waiting().front();
    EXPECT_TRUE(c->noAngryMode);
    EXPECT_EQ(table->tutorialIds, (std::vector<std::string>{"T1_A1"}));
    stepSeconds(20.0);
    EXPECT_EQ(table->customerCounter, 1) << "the next comes only when this one leaves";
    EXPECT_FALSE(clock->isCounting());
    // Collecting the reward makes the customer leave, and that releases the second one.
    c->collectReward();
    stepSeconds(1.0);
    EXPECT_EQ(table->customerCounter, 2);
}

// Two conditions must both hold before taps are taken: the level has no stored status yet, and the
// job is number 0. Level 21 fails the first and level 41 the second.
TEST_F(TableStart, StepTargetTapsAreTakenOncePerLevel) {
    GameObject* target = make("Step Target");
    target->addComponent<Image>();
    tutorial->objectsForTutorial = {target};
    prefs().setInt("First_Level_Status21", 1);
    setJob({.orders = orders(2), .level = 21, .job = 0});
    table->playGame();
    EXPECT_TRUE(target->getComponent<Image>()->raycastTarget) << "played before";
    setJob({.orders = orders(2), .level = 41, .job = 1});
    table->playGame();
    EXPECT_TRUE(target->getComponent<Image>()->raycastTarget) << "only the level's first job";
    // If a later job stored the status, the level's first job would afterwards count as played
    // before.
    EXPECT_FALSE(prefs().hasKey("First_Level_Status41"));
}

// Each tutorial customer is sent when the one before leaves. Once the second has left, the
// tutorial flag drops and the normal schedule sends the third without waiting for anyone.
TEST_F(TableStart, AnUnlockTutorialSendsOnePerUnlockThenSwitchesToTheSchedule) {
    table->unlockItemTutorialLevels = {9};
    table->unlockItemsbyLevel = {make("A"), make("B"), make("C")};
    // Two unlocks, and the first order has three dishes: two tutorial customers.
    setJob({.orders = {{"T1_A1", "T1_A2", "T1_A3"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}}, .level = 9, .unlocks = {0, 1}});
    startJob();
    EXPECT_TRUE(table->isUnlockItemTutorial);
    ASSERT_TRUE(stepUntil([&] { return table->customerCounter == 1; }, 4.0));
    ASSERT_TRUE(stepUntil([&] { return !waiting().empty(); }, 2.0));
    EXPECT_TRUE(waiting().front()->noAngryMode);
    stepSeconds(10.0);
    EXPECT_EQ(table->customerCounter, 1);
    waiting().front()->collectReward();
    ASSERT_TRUE(stepUntil([&] { return table->customerCounter == 2; }, 2.0));
    ASSERT_TRUE(stepUntil([&] { return !waiting().empty(); }, 2.0));
    waiting().front()->collectReward();
    stepSeconds(1.0);
    EXPECT_EQ(table->customerCounter, 2) << "the third leaver-step starts the schedule instead";
    EXPECT_FALSE(table->isUnlockItemTutorial);
    // This is read up to a second after the last reward was collected, so the schedule may already
    // be part of the way through its 3 seconds. That is why the check below allows 0.7 instead of
    // eps.
    const double switched = now();
    ASSERT_TRUE(stepUntil([&] { return table->customerCounter == 3; }, 4.0));
    EXPECT_NEAR(now() - switched, 3.0, 0.7);
    EXPECT_TRUE(table->isFourCustomersSent);
}

// A boost needs both a flag in the prefs and a stock in the economy. The start clears the flag,
// takes one from the stock (2 becomes 1) and switches the effect on.
TEST_F(TableStart, FlaggedBoostsAreUsedUpAndSwitchedOnAtStart) {
    prefs().setInt(GameConstants::noAngryCustomer, 0);
    prefs().setInt("isDoubleCoinsOn", 1);
    // With an argument this accessor changes the stored amount; without one, as below, it only
    // returns it.
    economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(2);
    setJob({.orders = orders(2)});
    startJob();
    EXPECT_TRUE(table->doubleCoinsOn);
    EXPECT_EQ(prefs().getInt("isDoubleCoinsOn"), 0);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_DOUBLE_COINS(), 1);
}

TEST_F(TableStart, DoubleCoinsDoubleThePaymentButNotTheThumbs) {
    setJob({.orders = orders(2), .thumbsUp = 5});
    table->playGame();
    table->activePowerUp(3);
    // The arguments are the payment, the number of dishes and whether the customer was angry. With
    // the boost on, 30 becomes 60, while the thumb stays a single one.
    table->getAndSetTargetesThing(30, 1, false);
    EXPECT_EQ(table->currentCoins, 60);
    EXPECT_EQ(table->thumbsUp, 1);
    table->getAndSetTargetesThing(30, 1, true);
    EXPECT_EQ(table->currentCoins, 120) << "an angry customer's coins still count";
    EXPECT_EQ(table->thumbsUp, 1);
    // No expectation follows, so the call only has to return.
    table->activePowerUp(9); // no such boost
}

// Dishes are counted by the second argument, even though the third marks the customer as angry.
TEST_F(TableStart, TheDishesTaskCountsDishes) {
    setJob({.orders = orders(2), .dishes = 5});
    table->playGame();
    table->getAndSetTargetesThing(30, 2, true);
    EXPECT_EQ(table->serveDishes, 2);
    // Looks for the digit anywhere in the label, so the text around it may change.
    EXPECT_EQ(target->targetCurrentText->text.find('2') != std::string::npos, true);
}

// The counter goes up by one per win. A win that finds it at 5 opens the rate dialog and puts it
// back to 1, unless the dialog was already answered, in which case it goes on to 6.
TEST_F(TableStart, AWinAddsTheJobsCoinsAndCountsTowardTheRateDialog) {
    setJob({.orders = orders(1), .coins = 10});
    table->playGame();
    // 25 coins against a target of 10 is a win. The amount is kept between the rows, so four wins
    // add 4 * 25 = 100 to the total.
    table->currentCoins = 25;
    const int before = economy->SET_GET_TOTAL_COINS_OF_GAME();
    struct Win {
        int storedBefore;
        int rateAnswered;
        bool rate;
        int storedAfter;
    };
    for (const Win& w : {Win{0, 0, false, 1}, Win{4, 0, false, 5}, Win{5, 0, true, 1}, Win{5, 1, false, 6}}) {
        SCOPED_TRACE(w.storedBefore);
        prefs().setInt("DialogueCounter", w.storedBefore);
        prefs().setInt("callRateDialogue", w.rateAnswered);
        // The third row opens the dialog and the fourth expects it closed, so dialog and parent
        // are hidden before each win.
        rate->setActive(false);
        rate->parent()->setActive(false);
        // The evaluation runs once per job. Without clearing this flag the rows after the first
        // would do nothing.
        table->isGameCompleted = false;
        table->isSucceeded = false;
        table->commonThingsOnGameComplete();
        EXPECT_TRUE(table->isSucceeded);
        EXPECT_TRUE(table->isGameCompleted);
        EXPECT_EQ(prefs().getInt("DialogueCounter"), w.storedAfter);
        EXPECT_EQ(shown(rate), w.rate);
        engine().time().setTimeScale(1.0f);
    }
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), before + 4 * 25);
}

// With 0 of 10 coins the evaluation opens the warning instead of failing the job at once, so no
// energy has been taken at this point.
TEST_F(TableStart, AMissedTargetOffersTheWarningUnlessTheSideTargetIsBroken) {
    setJob({.orders = orders(1), .coins = 10});
    table->playGame();
    table->commonThingsOnGameComplete();
    EXPECT_FALSE(table->isSucceeded);
    EXPECT_TRUE(shown(warning));
    EXPECT_FALSE(results->isEnergyTaken());
    // The repeated call must not raise the warning counter to 2.
    table->commonThingsOnGameComplete();
    EXPECT_EQ(ui->warningDialogueCounter, 1) << "evaluated once until a purchase";
}

TEST_F(TableStart, TheEvaluationHidesTheTutorialOverlay) {
    tutorial->hand = make("Hand");
    tutorial->bgForTutorial = make("Backdrop");
    tutorial->dialogueBar = make("Bar");
    tutorial->dialogueBarPositions = {make("Rest A"), make("Rest B"), make("Shown")};
    // The first two entries are rest places and get a height of -400 and 400; the third gets no
    // position. A height of 400 either way therefore proves the bar was moved to a rest place.
    tutorial->dialogueBarPositions[0]->transform().setPosition({0.0f, -400.0f});
    tutorial->dialogueBarPositions[1]->transform().setPosition({0.0f, 400.0f});
    setJob({.orders = orders(1)});
    table->playGame();
    table->commonThingsOnGameComplete();
    EXPECT_FALSE(tutorial->hand->activeSelf());
    EXPECT_FALSE(tutorial->bgForTutorial->activeSelf());
    EXPECT_FALSE(tutorial->dialogueBar->activeSelf());
    EXPECT_EQ(std::abs(tutorial->dialogueBar->transform().position().y), 400.0f) << "at one of its rest places";
}

TEST_F(TableStart, ComboCoinsCountIntoTheirAchievements) {
    setJob({.orders = orders(1)});
    table->playGame();
    table->adComboCoins(10);
    table->adComboCoins(10);
    // Compares both achievements with the table's own sum, so the test does not depend on how
    // combos are priced.
    const int coins = table->getComboCoins();
    EXPECT_EQ(prefs().getInt(GameConstants::Customers_Satisfaction), coins);
    EXPECT_EQ(prefs().getInt(GameConstants::Rewarded_Chef), coins);
}

} // namespace
} // namespace qf::test
