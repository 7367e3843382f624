/*
 * Follows the purchase of restaurant upgrades from the entry on the map, through the upgrade
 * dialog, to the coins, gems and stored stage. Opening an entry fills the dialog and sets
 * okStatus, which decides whether the buy button takes coins or opens the out-of-currency dialog.
 * The stage lives in the preferences, so tests can write it there and call updateStatusOfUpgrade()
 * to refresh the entry. The half-second steps let one dialog finish closing or opening before the
 * next tap.
 */
#include "MapHarness.h"

#include "engine/Input.h"
#include "engine/PreferenceStore.h"

namespace qf::test {
namespace {

class UpgradePurchaseTest : public MapTest {
protected:
    FixtureUpgrade* entry = nullptr;
    void SetUp() override {
        entry = addEntry(0);
        step();
    }
    // Sets the totals exactly by subtracting what is held less what is wanted. When more is wanted
    // than held, the difference is negative and the subtraction adds: going from 10 to 15 coins
    // subtracts -5.
    void hold(int coins, int gems) {
        economy->SUBTRACT_TOTAL_COINS_OF_GAME(economy->SET_GET_TOTAL_COINS_OF_GAME() - coins);
        economy->SUBTRACT_TOTAL_GEMS_OF_GAME(economy->SET_GET_TOTAL_GEMS_OF_GAME() - gems);
    }
    void open() { entry->clickOnUpgrade(); }
};

TEST_F(UpgradePurchaseTest, ExactCoinsBuyTheStepAndLeaveNothing) {
    // 100 is exactly the price of the first step, so this is the lowest sum that still buys with
    // coins alone.
    hold(100, 0);
    open();
    EXPECT_EQ(ui->okStatus, 1);
    EXPECT_EQ(ui->textOfInformation[0]->color, UpgradesAndLevelUI::priceColour);
    EXPECT_EQ(ui->nameOfUpgrade->text, "Fixture pan");
    ui->clickOnBuyUpgradeButton();
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 0);
    EXPECT_EQ(entry->stage(), 1);
    EXPECT_EQ(entry->priceOfUpgrade, 1600);
    // 1600 coins go with 106 gems, and 385 coins with 25 in the guided test: a fifteenth of the
    // price, rounded down.
    EXPECT_EQ(entry->requiredGems, 106);
    stepSeconds(0.5);
    EXPECT_FALSE(ui->upgradeItemDialogue->parent()->activeSelf());
}

TEST_F(UpgradePurchaseTest, OneCoinShortBuysWithAllCoinsAndTheFullGemPrice) {
    prefs().setInt(entry->key, 1);
    entry->updateStatusOfUpgrade();
    // One coin below the 1600 of the second step, with gems to spare.
    hold(1599, 200);
    open();
    EXPECT_EQ(ui->okStatus, 2);
    EXPECT_EQ(ui->textOfInformation[0]->color, UpgradesAndLevelUI::shortColour);
    EXPECT_TRUE(ui->dialogueInformationPart->activeSelf());
    EXPECT_EQ(ui->textOfInformation[4]->text, "/1599");
    EXPECT_EQ(ui->textOfInformation[6]->text, "106");
    ui->clickOnBuyUpgradeButton();
    EXPECT_TRUE(ui->outOfCurrencyDialogue->activeSelf());
    // The first button only opens the second dialog. Nothing is paid until the purchase is
    // confirmed there.
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 1599);
    stepSeconds(0.5);
    ui->clickOnBuyUpgradeFromOutOfCurrencyButton();
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 0);
    // 200 - 106: the gem price is not reduced for the 1599 coins that are taken as well.
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 94);
    EXPECT_EQ(entry->stage(), 2);
    // Stage 2 is the last one for this entry, so its button is switched off too.
    EXPECT_TRUE(entry->isUpgradedComplete);
    EXPECT_FALSE(entry->gameObject()->getComponent<Button>()->interactable);
}

TEST_F(UpgradePurchaseTest, BothShortOpensTheShopAndTakesNothing) {
    // Neither the coins nor the single gem are enough, so confirming leads to the shop and leaves
    // stage and totals alone.
    hold(50, 1);
    open();
    ui->clickOnBuyUpgradeButton();
    stepSeconds(0.5);
    ui->clickOnBuyUpgradeFromOutOfCurrencyButton();
    EXPECT_TRUE(ui->shopDialogue->activeInHierarchy());
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 50);
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 1);
    EXPECT_EQ(entry->stage(), 0);
}

TEST_F(UpgradePurchaseTest, BuyButtonsActOncePerOpeningHoweverOftenTapped) {
    hold(5000, 0);
    open();
    ui->clickOnBuyUpgradeButton();
    ui->clickOnBuyUpgradeButton();
    // The third tap comes in a later frame while the dialog is still closing, so the guard must
    // hold until the next opening.
    step();
    ui->clickOnBuyUpgradeButton();
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 4900);
    EXPECT_EQ(entry->stage(), 1);
    // Once closed, the next opening buys the next step.
    stepSeconds(0.5);
    open();
    ui->clickOnBuyUpgradeButton();
    // 4900 less the 1600 of the second step.
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 3300);

    // The out-of-currency buy as well.
    prefs().setInt(entry->key, 1);
    entry->updateStatusOfUpgrade();
    hold(10, 500);
    stepSeconds(0.5);
    open();
    ui->clickOnBuyUpgradeButton();
    stepSeconds(0.5);
    ui->clickOnBuyUpgradeFromOutOfCurrencyButton();
    ui->clickOnBuyUpgradeFromOutOfCurrencyButton();
    EXPECT_EQ(economy->SET_GET_TOTAL_GEMS_OF_GAME(), 500 - 106);
}

TEST_F(UpgradePurchaseTest, ALockedEntryOnlyTellsItsLevel) {
    // The player's level is below 7 here, so a tap gives only the message and the purchase dialog
    // stays shut.
    entry->lockedBelow = 7;
    entry->updateStatusOfUpgrade();
    EXPECT_FALSE(entry->isUnlocked);
    EXPECT_EQ(entry->priceInfo->getComponent<Image>()->sprite->name, "price-locked");
    open();
    EXPECT_EQ(infoShown(), "Unlocks at Level 7");
    EXPECT_FALSE(ui->upgradeItemDialogue->activeSelf());
}

TEST_F(UpgradePurchaseTest, GuidedFirstUpgradeAsksCoinsHeldLessItsConstantNeverBelowZero) {
    entry->guidedLevel = 2;
    prefs().setInt(GameConstants::levelNumber, 2);
    struct Case {
        int coins, price, gems;
    };
    // The constant is 15: 400 coins give a price of 385, 10 would give -5 and is held at 0, and 15
    // gives exactly 0.
    for (Case c : {Case{400, 385, 25}, Case{10, 0, 0}, Case{15, 0, 0}}) {
        SCOPED_TRACE(c.coins);
        hold(c.coins, 0);
        entry->updateStatusOfUpgrade();
        EXPECT_EQ(entry->priceOfUpgrade, c.price);
        EXPECT_EQ(entry->requiredGems, c.gems);
        EXPECT_TRUE(entry->recommendationMarker()->activeSelf());
    }
    // Buying at 10 coins costs nothing and never pays the player.
    open();
    EXPECT_EQ(ui->okStatus, 1);
    ui->clickOnBuyUpgradeButton();
    // The last case left 15 coins and a price of 0, so the purchase goes through and the total
    // stays the same.
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 15);
    EXPECT_FALSE(entry->recommendationMarker()->activeSelf());
}

TEST_F(UpgradePurchaseTest, PriceButtonsAndTheQuestionsOfTheManager) {
    FixtureUpgrade* other = addEntry(1);
    step();
    // 150 coins cover the 100 of the entry in restaurant 0, the current one. The entry in
    // restaurant 1 keeps the plain price picture.
    hold(150, 0);
    economy->gpNumber = 0;
    entries->updateAllUpgrades();
    EXPECT_EQ(entry->priceInfo->getComponent<Image>()->sprite->name, "price-affordable");
    EXPECT_EQ(other->priceInfo->getComponent<Image>()->sprite->name, "price");
    EXPECT_TRUE(entries->isAnyRecomendationAvailabe());
    EXPECT_FALSE(entries->checkIsAllItemsUpgraded());
    EXPECT_TRUE(entries->shouldUpgradeButtonShow());
    // With no coins nothing can be afforded, and so nothing is recommended until an entry is
    // marked by hand.
    hold(0, 0);
    EXPECT_FALSE(entries->isAnyRecomendationAvailabe());
    // A marked entry of another restaurant still counts.
    other->recommendItem(true);
    EXPECT_TRUE(entries->isAnyRecomendationAvailabe());
    prefs().setInt(entry->key, 2);
    // The manager sees the new stage without a refresh, and the unfinished entry of restaurant 1
    // does not count against restaurant 0.
    EXPECT_TRUE(entries->checkIsAllItemsUpgraded());
    EXPECT_FALSE(entries->shouldUpgradeButtonShow());
}

TEST_F(UpgradePurchaseTest, ContinueHidesTheWindowsButKeepsTheLevelScreen) {
    ui->clickOnUpgradeButton(0);
    EXPECT_TRUE(ui->upgradeWindows[0]->activeInHierarchy());
    EXPECT_TRUE(ui->upgradeWindows[0]->child(0)->activeSelf());
    EXPECT_EQ(prefs().getInt(GameConstants::upgradeClickedToturial), 1);
    ui->clickOnContineuButton();
    EXPECT_FALSE(ui->upgradeWindows[0]->activeInHierarchy());
    // The parent of the windows is hidden along with the window, while the level screen around
    // them stays active.
    EXPECT_FALSE(ui->upgradeWindows[0]->parent()->activeSelf());
    EXPECT_TRUE(ui->gameObject()->activeInHierarchy());
    ui->clickOnUpgradeButton(9); // no such window: nothing breaks
}

} // namespace
} // namespace qf::test

namespace qf::test {
namespace {

TEST_F(UpgradePurchaseTest, AfterContinueTheBackKeyStillOpensTheExitDialog) {
    ui->exitDialogue = makeDialog("Exit", ui->gameObject());
    ui->clickOnUpgradeButton(0);
    ui->clickOnContineuButton();
    // The key press is read in the next step(), after Continue has already hidden the upgrade
    // windows.
    engine().input().pressBack();
    step();
    EXPECT_TRUE(ui->exitDialogue->activeInHierarchy());
}

} // namespace
} // namespace qf::test
