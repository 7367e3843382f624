/*
 * Drives the shell's UI component through a small simulated scene and checks what a player would
 * see and hear. The fixture puts the component on a canvas with three dialogs, each under a
 * backdrop parent, and hands it the exit and shop dialogs. A test then calls a click handler or
 * sets the back key, moves time on with step or stepSeconds, and reads the active flags, the x
 * scale, the balances and the sounds. Reading sounds through takePlayed also empties the list, so
 * tests call it once more just to drop sounds they do not care about.
 */
#include "ShellHarness.h"

#include "engine/Animation.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "progression/BoostsManager.h"
#include "shell/UI.h"
#include "state/GameConstants.h"

namespace qf::test {
namespace {

// Records the virtual calls a subclass would receive.
class RecordingUI : public UI {
public:
    // Holds the numbers in call order, so a test can compare both which power-ups were started and
    // their sequence. The override does not call the base method, so nothing else happens on a
    // call.
    std::vector<int> powerUps;
    void activePowerUp(int n) override { powerUps.push_back(n); }
};

class UITest : public ShellTest {
protected:
    void SetUp() override {
        addSound();
        canvas = make("Canvas");
        ui = canvas->addComponent<RecordingUI>();
        exitDialog = makeDialog("Exit", canvas);
        shop = makeDialog("Shop", canvas);
        settings = makeDialog("Settings", canvas);
        ui->exitDialogue = exitDialog;
        ui->shopDialogue = shop;
        // One frame runs before the test body, and the sounds collected so far are dropped, so the
        // first list a test takes holds just what it caused.
        step();
        takePlayed();
    }

    static float scaleOf(GameObject* o) { return o->transform().localScale.x; }
    // A dialog counts as shown when its own flag and its backdrop's flag are both set; objects
    // further up are not looked at.
    static bool shown(GameObject* o) { return o->activeSelf() && o->parent()->activeSelf(); }

    GameObject* canvas = nullptr;
    RecordingUI* ui = nullptr;
    GameObject* exitDialog = nullptr;
    GameObject* shop = nullptr;
    GameObject* settings = nullptr;
};

// The opening pop lasts 0.4 s: the scale peaks at 1.2 after 0.2 s, is still above 1 at 0.3 s and
// is back at 1 at 0.4 s.
TEST_F(UITest, OpeningPopShowsBackdropAndDialogThenScalesUpAndBack) {
    ui->showDialogue(settings);
    EXPECT_TRUE(shown(settings));
    EXPECT_EQ(takePlayed(), (std::vector<std::string>{"button", "pop-down"}));
    stepSeconds(0.2);
    EXPECT_NEAR(scaleOf(settings), 1.2f, 1e-4);
    stepSeconds(0.1);
    EXPECT_GT(scaleOf(settings), 1.0f);
    stepSeconds(0.1);
    EXPECT_NEAR(scaleOf(settings), 1.0f, 1e-4);
}

// The second opening starts 0.1 s into the first, while the scale is still changing. Neither run
// may leave the dialog at an in-between size.
TEST_F(UITest, OpeningTwiceReplaysThePopAndSettlesAtOne) {
    ui->showDialogue(settings);
    stepSeconds(0.1);
    ui->showDialogue(settings);
    stepSeconds(1.0);
    EXPECT_NEAR(scaleOf(settings), 1.0f, 1e-4);
    EXPECT_TRUE(shown(settings));
}

// The opening is left to finish first, so what follows belongs to the close. The dialog must stay
// visible at 0.3 s and be gone, backdrop included, by 0.4 s.
TEST_F(UITest, ClosingPopHidesBackdropAndDialogAtTheEnd) {
    ui->showDialogue(settings);
    stepSeconds(0.4);
    takePlayed();
    ui->clickOnCrossOfDialogues(settings);
    EXPECT_EQ(takePlayed(), (std::vector<std::string>{"button", "pop-up"}));
    stepSeconds(0.3);
    EXPECT_TRUE(shown(settings));
    stepSeconds(0.1);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_FALSE(settings->parent()->activeSelf());
}

// The close begins with 0.3 s of the opening still to run; that remainder must not bring the
// dialog back.
TEST_F(UITest, CloseStartedDuringTheOpeningPopEndsHidden) {
    ui->showDialogue(settings);
    stepSeconds(0.1);
    ui->clickOnCrossOfDialogues(settings);
    stepSeconds(1.0);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_FALSE(settings->parent()->activeSelf());
}

// Opening the shop with a dialog stores it in lastDialogueOpened, and closing the shop reopens it
// and clears the field. The third case shows that a later call with null keeps the dialog already
// stored.
TEST_F(UITest, ShopHandsBackToTheDialogItInterrupted) {
    struct Case {
        const char* label;
        bool storeFirst;  // openShopDialogue with the settings dialog before
        bool passNone;    // then once more with none
        bool reopens;
    };
    const Case cases[] = {{"nothing stored", false, true, false},
                          {"stored", true, false, true},
                          {"none after stored", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one scene, and a case that reopens the settings dialog leaves it
        // visible, so visibility and the stored dialog are reset by hand.
        settings->setActive(false);
        settings->parent()->setActive(false);
        ui->lastDialogueOpened = nullptr;
        if (c.storeFirst) ui->openShopDialogue(settings);
        if (c.passNone) ui->openShopDialogue(nullptr);
        EXPECT_TRUE(shown(shop));
        stepSeconds(0.4);
        ui->clickOnCrossButtonOfShop();
        stepSeconds(0.4);
        EXPECT_FALSE(shop->activeSelf());
        EXPECT_EQ(shown(settings), c.reopens);
        EXPECT_FALSE(ui->lastDialogueOpened);
        // The first wait covers the shop's close, this one the opening pop of the settings dialog,
        // whose scale is read next.
        stepSeconds(0.4);
        if (c.reopens) {
            EXPECT_NEAR(scaleOf(settings), 1.0f, 1e-4); // with its own pop
        }
    }
}

// The shop's cross plays "pop-down", unlike the cross of the other dialogs, which plays "pop-up".
TEST_F(UITest, ShopClosesWithThePopDownSound) {
    ui->clickOnShopButton();
    stepSeconds(0.4);
    takePlayed();
    ui->clickOnCrossButtonOfShop();
    EXPECT_EQ(takePlayed(), (std::vector<std::string>{"button", "pop-down"}));
    EXPECT_FALSE(ui->lastDialogueOpened); // the plain shop button stores nothing
}

// While isEscapPressed is set, neither a key held for 30 frames nor a fresh press may start
// another pop. Play-on clears the flag at once, before its closing animation is over.
TEST_F(UITest, HeldBackKeyOpensTheExitDialogOnceUntilPlayOn) {
    Input& input = engine().input();
    input.setBackHeld(true);
    step();
    EXPECT_TRUE(shown(exitDialog));
    EXPECT_TRUE(ui->isEscapPressed);
    takePlayed();
    step(30); // still held
    input.setBackHeld(false);
    step();
    input.pressBack();
    step();
    EXPECT_TRUE(takePlayed().empty()); // no second pop while it is open
    input.setBackHeld(true);
    ui->clickOnPlayOn();
    EXPECT_FALSE(ui->isEscapPressed);
    takePlayed();
    step(); // the key is still held when play-on cleared the flag: the dialog opens again at once
    EXPECT_TRUE(ui->isEscapPressed);
    EXPECT_EQ(takePlayed(), (std::vector<std::string>{"button", "pop-down"}));
    input.setBackHeld(false);
    stepSeconds(1.0);
    EXPECT_FALSE(shown(exitDialog)); // the play-on close chain completes last
}

// The flag must also clear when the dialog disappears without play-on, first through the cross and
// then by switching off its backdrop. If it stayed set, the back key would do nothing from then
// on.
TEST_F(UITest, BackKeyWorksAgainAfterTheExitDialogIsClosedAnyOtherWay) {
    Input& input = engine().input();
    input.pressBack();
    step();
    ASSERT_TRUE(ui->isEscapPressed);
    stepSeconds(0.4);
    ui->clickOnCrossOfDialogues(exitDialog); // not play-on
    stepSeconds(0.5);
    EXPECT_FALSE(ui->isEscapPressed);
    input.pressBack();
    step();
    EXPECT_TRUE(shown(exitDialog));
    stepSeconds(0.4);
    exitDialog->parent()->setActive(false); // hidden by a button of its own
    step();
    EXPECT_FALSE(ui->isEscapPressed);
}

TEST_F(UITest, CoinAndGemBarsAnimateAndShowTheBalancesInOrder) {
    addEconomy();
    step();
    GameEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(250);
    GameEconomy::instance->SET_GET_TOTAL_GEMS_OF_GAME(12);
    // Two bars of each kind show that the whole list is served, not just its first element.
    for (int i = 0; i < 2; ++i) {
        GameObject* coin = make("Coin Bar " + std::to_string(i), canvas);
        coin->addComponent<Animation>()->addClip("pulse", 0.5f);
        ui->coinsForShowOnBar.push_back(coin->addComponent<Image>());
        ui->textForCoins.push_back(make("Coins " + std::to_string(i), canvas)->addComponent<Text>());
        GameObject* gem = make("Gem Bar " + std::to_string(i), canvas);
        gem->addComponent<Animation>()->addClip("pulse", 0.5f);
        ui->gemsForShowOnBar.push_back(gem->addComponent<Image>());
        ui->textForGems.push_back(make("Gems " + std::to_string(i), canvas)->addComponent<Text>());
    }
    ui->showCoins();
    ui->showGems();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(ui->coinsForShowOnBar[i]->getComponent<Animation>()->isPlaying());
        EXPECT_TRUE(ui->gemsForShowOnBar[i]->getComponent<Animation>()->isPlaying());
        EXPECT_EQ(ui->textForCoins[i]->text, "250");
        EXPECT_EQ(ui->textForGems[i]->text, "12");
    }
}

TEST_F(UITest, RewardedVideoPaysOnlyAfterTheFreeCoinsButton) {
    addEconomy();
    step();
    // This static text decides whether a finished video pays here. It outlives the test, so it is
    // set before the first check and put back at the end.
    GameConstants::checkForWatchVideo = "CheckForRewardedVideo";
    ui->rewardOnRewardedVideo();
    EXPECT_EQ(GameEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(), 0);
    ui->clickOnGetFreeCoins();
    EXPECT_EQ(GameConstants::checkForWatchVideo, "MainMenucheck");
    takePlayed();
    ui->rewardOnRewardedVideo();
    EXPECT_EQ(GameEconomy::instance->SET_GET_TOTAL_COINS_OF_GAME(), 10);
    EXPECT_EQ(takePlayed(), std::vector<std::string>{"coins-add"});
    GameConstants::checkForWatchVideo = "CheckForRewardedVideo";
}

TEST_F(UITest, HomeButtonSwitchesToTheMenuTrackAndStopsTheEffects) {
    ui->clickOnHomeButton();
    EXPECT_EQ(music()->clip, sounds()->mainMenuMusic);
    ASSERT_FALSE(platform().stopped.empty());
    EXPECT_EQ(platform().stopped.back(), effects());
    EXPECT_EQ(takePlayed(effects()), std::vector<std::string>{"button"}); // after the stop
}

TEST_F(UITest, LinksAndQuitGoToThePlatform) {
    ui->clickOnLinkButtons("https://example.org/quillfern");
    ui->clickOnQuitButton();
    EXPECT_EQ(platform().urls, std::vector<std::string>{"https://example.org/quillfern"});
    EXPECT_TRUE(platform().quitRequested);
}

// A flag of 1 uses up one boost and is reset to 0, so the stocks go from 3 to 2 and from 1 to 0.
// The flag holding 2 starts nothing and keeps its value.
TEST_F(UITest, FlaggedBoostsAreUsedUpInPowerUpOrder) {
    addEconomy();
    step();
    auto* boosts = make("Boosts", canvas)->addComponent<BoostsManager>();
    boosts->ui = ui;
    ui->boostManager = boosts;
    prefs().setInt(GameConstants::doubleCoins, 1);
    prefs().setInt(GameConstants::noAngryCustomer, 1);
    prefs().setInt(GameConstants::instantCooking, 2); // only 1 means chosen
    GameEconomy::instance->SET_GET_TOTAL_BOOST_DOUBLE_COINS(3);
    GameEconomy::instance->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(1);
    ui->activeAnyPowerUpAvailable();
    EXPECT_EQ(ui->powerUps, (std::vector<int>{0, 3}));
    EXPECT_EQ(prefs().getInt(GameConstants::doubleCoins), 0);
    EXPECT_EQ(prefs().getInt(GameConstants::noAngryCustomer), 0);
    EXPECT_EQ(prefs().getInt(GameConstants::instantCooking), 2);
    EXPECT_EQ(GameEconomy::instance->SET_GET_TOTAL_BOOST_DOUBLE_COINS(), 2);
    EXPECT_EQ(GameEconomy::instance->SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY(), 0);
}

} // namespace
} // namespace qf::test
