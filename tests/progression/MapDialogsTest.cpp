/*
 * Drives the map screen's dialog handlers directly on a map built in code, then reads back which
 * dialogs are visible, what the economy holds and which preferences were written. The fixture
 * tests move one map between states by writing preferences and calling the screen's start again.
 * The two plain tests own their harness because they end in a scene change. Time passes through
 * step and stepSeconds, so delayed effects of a click are checked after stepping and immediate
 * ones before it.
 */
#include "MapHarness.h"

#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "progression/CupCakeHandler.h"

namespace qf::test {
namespace {

class MapDialogsTest : public MapTest {};

TEST_F(MapDialogsTest, ComingUpNoticeOpensOnceAtLevel200) {
    prefs().setInt(GameConstants::levelNumber, 200);
    ui->start();
    EXPECT_TRUE(ui->comingUpDialogue->activeInHierarchy());
    // Hiding the parent makes activeInHierarchy false for the dialog whatever its own flag says,
    // so a second start that reopened the notice would be noticed below.
    ui->comingUpDialogue->parent()->setActive(false);
    ui->start();
    EXPECT_FALSE(ui->comingUpDialogue->activeInHierarchy());
    // Clearing the shown flag leaves the level number as the one reason for the notice to stay
    // closed at 199.
    prefs().setInt("ISComingDialogueShown_200", 0);
    prefs().setInt(GameConstants::levelNumber, 199);
    ui->start();
    EXPECT_FALSE(ui->comingUpDialogue->activeInHierarchy());
}

TEST_F(MapDialogsTest, EventRewardShowsOnceAndPaysOncePerOpening) {
    prefs().setInt("LevelNumberEVENT_1", 40);
    ui->start();
    EXPECT_TRUE(ui->eventRewardDialogue->activeInHierarchy());
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 0); // paid by the button, not the opening
    ui->clickOnCollectRewardOfEvent();
    // A second click in the same frame and a third one frame later must both pay nothing: the
    // totals below are those of a single payment, 30 gems and 3 of each boost.
    ui->clickOnCollectRewardOfEvent();
    step();
    ui->clickOnCollectRewardOfEvent();
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 30);
    EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(), 3);
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_CUSTOMER(), 3);
    EXPECT_EQ(economy->SET_GET_TOTAL_EXTRA_TIME_SECONDS(), 3);
    stepSeconds(0.5);
    EXPECT_FALSE(ui->eventRewardDialogue->activeInHierarchy());
    ui->start();
    EXPECT_FALSE(ui->eventRewardDialogue->activeInHierarchy());
}

TEST_F(MapDialogsTest, ComingUpBoardAnswersOnlyAtLevel40) {
    for (int level : {39, 40, 41}) {
        SCOPED_TRACE(level);
        // Both the parent and the dialog are closed again, so the notice opened at level 40 cannot
        // leak into the case for 41.
        ui->comingUpDialogue->parent()->setActive(false);
        ui->comingUpDialogue->setActive(false);
        prefs().setInt(GameConstants::levelNumber, level);
        ui->clickOnComingUpBoard();
        EXPECT_EQ(ui->comingUpDialogue->activeInHierarchy(), level == 40);
    }
}

TEST(MapDialogs, LeavingTheEventPicksTheMapByProgress) {
    // Level 120 is the last one of the first map and 121 the first of the second, so the pair pins
    // both sides of the boundary.
    for (int level : {120, 121}) {
        SCOPED_TRACE(level);
        MapHarness h; // the scene change replaces the map, so each case has its own
        h.prefs().setString(GameConstants::isEventSelected, GameConstants::eventSelectedYes);
        h.prefs().setInt(GameConstants::levelNumber, level);
        h.ui->clickOnBacktToLevelMap();
        // Read before the step, while the map that holds the overlay is still there.
        EXPECT_TRUE(h.manager->loadingScreen->activeSelf());
        h.step();
        EXPECT_EQ(h.prefs().getString(GameConstants::isEventSelected), "EVENT_IS_NOT_SELECTED");
        EXPECT_EQ(h.prefs().getString(GameConstants::selectedSceneName),
                  level == 120 ? "Level Map From Table 1 to 4" : "Level Map From Table 6");
    }
}

TEST_F(MapDialogsTest, AMissingSceneIsNamedAndTheMapComesBack) {
    ui->tipsText = make("Tip", root)->addComponent<Text>();
    ui->Tips = {"Serve the oldest order first."};
    ui->sceneNameToLoad = "Table 1";
    ui->clickOnPlayButtonOfTargetScreen();
    stepSeconds(0.5);
    EXPECT_TRUE(manager->loadingScreen->activeSelf());
    EXPECT_EQ(ui->tipsText->text, "\"Table 1\" is not part of this build yet. Back to the map in a moment.");
    stepSeconds(3.0);
    EXPECT_FALSE(manager->loadingScreen->activeSelf());
    // The chosen scene stays recorded although it could not be loaded and the map came back.
    EXPECT_EQ(prefs().getString(GameConstants::selectedSceneName), "Table 1");
}

TEST_F(MapDialogsTest, InstantDeliveryChargesOnlyWhileABatchBakesAndOnce) {
    auto* cupcakes = make("Cupcakes", root)->addComponent<CupCakeHandler>();
    cupcakes->priceOfInstantDelivery = 5;
    manager->cupCakeHandler = cupcakes;
    economy->SET_GET_TOTAL_GEMS_OF_GAME(20);
    auto openDelivery = [&] {
        ui->deliverCupCake->parent()->setActive(true);
        ui->deliverCupCake->setActive(true);
    };
    openDelivery();
    ui->clickOnInstantCupCakeDelivery(); // nothing baking: closes free
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 20);
    stepSeconds(0.5);
    EXPECT_FALSE(ui->deliverCupCake->activeInHierarchy());
    prefs().setInt(GameConstants::isTimerRunningForCupCakeMaker, 1);
    openDelivery();
    ui->clickOnInstantCupCakeDelivery();
    // The repeated click must be free: 20 gems less one price of 5 leaves 15, while a second
    // charge would leave 10.
    ui->clickOnInstantCupCakeDelivery();
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 15);
}

TEST_F(MapDialogsTest, GateInformationShowsMissingAndHeld) {
    ui->giftInformationDialogue = makeDialog("Gate Info", root);
    ui->requiredKeysTextForGiftInfo = make("Missing", ui->giftInformationDialogue.get())->addComponent<Text>();
    ui->totalKeysForGiftInfol = make("Held", ui->giftInformationDialogue.get())->addComponent<Text>();
    prefs().setInt(GameConstants::keyValue, 12);
    ui->giftInformationsShow(10);
    // The first text is the requirement less the keys held, 10 - 12 = -2, and is not cut off at
    // zero.
    EXPECT_EQ(ui->requiredKeysTextForGiftInfo->text, "-2");
    EXPECT_EQ(ui->totalKeysForGiftInfol->text, "12");
    prefs().setInt("LetterValueOfEventsEVENT_1", 3);
    // The letter version counts the event's letters in place of keys: 10 - 3 leaves 7.
    ui->letterGiftInformationsShow(10);
    EXPECT_EQ(ui->requiredKeysTextForGiftInfo->text, "7");
    EXPECT_TRUE(ui->giftInformationDialogue->activeInHierarchy());
}

} // namespace
} // namespace qf::test

namespace qf::test {
namespace {

TEST(MapDialogs, LeavingTheMapFreesItCleanly) {
    MapHarness h;
    h.ui->clickOnUpgradeButton(0);
    h.ui->clickOnContineuButton();
    // No step lies between the clicks and this call, so the map is left before a frame has run for
    // anything they started.
    h.ui->goToMainMenu();
    h.stepSeconds(2.0);
    EXPECT_EQ(h.prefs().getString(GameConstants::selectedSceneName), "Main Menu");
    EXPECT_EQ(h.engine().scenes().activeSceneName(), "Main Menu");
}

} // namespace
} // namespace qf::test
