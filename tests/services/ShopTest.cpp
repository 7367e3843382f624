// The shop dialog: panes and tabs, the eight packs, the info dialog, the video's gems and
// stock texts that are never stale.
#include "kitchen/KitchenScreenHarness.h"

#include "engine/Tween.h"

namespace qf::test {
namespace {

// Gives the shop its tabs, stock texts and info dialog, then opens it the way a player does. The
// eight pack sizes are all different, so a purchase that lands in the wrong stock or uses the
// wrong size cannot pass unnoticed.
class ShopTest : public KitchenScreenTest {
protected:
    void SetUp() override {
        KitchenScreenTest::SetUp();
        for (int i = 0; i < 4; ++i) {
            shop->coinsAndGemsImages.push_back(makeImage("Tab " + std::to_string(i), shopDialog));
        }
        // Entry 0 is the sprite of the selected tab and entry 1 that of the others.
        shop->whiteAndBlackSprites = {namedSprite("tab-selected"), namedSprite("tab-other")};
        for (int i = 0; i < 8; ++i) shop->boostersText.push_back(makeText("Stock " + std::to_string(i), shopDialog));
        info = makeDialog("Info", shopDialog);
        shop->infoDialogue = info;
        shop->infoText = makeText("Info Text", info);
        shop->ui = ui;
        economy->instantBoostPack = 3;
        economy->noBurntBoostPack = 4;
        economy->noAngryBoostPack = 5;
        economy->doubeleCoinsBoostPack = 6;
        economy->extraCustomerPack = 2;
        economy->extraTimePack = 7;
        economy->autoServeBoostPack = 8;
        economy->secondChancePack = 1;
        ui->clickOnShopButton();
        // Lets the opening finish, and then drops its sounds so that each test sees only its own.
        stepSeconds(1.0);
        takePlayed();
    }
    // The accessor adds its argument to the total, so the difference is passed: to get 10 gems
    // while holding 9, it adds 1.
    void setGems(int n) { economy->SET_GET_TOTAL_GEMS_OF_GAME(n - economy->SET_GET_TOTAL_GEMS_OF_GAME()); }
    int gems() { return economy->SET_GET_TOTAL_GEMS_OF_GAME(); }
    // One flag per pane, in the order of gemsAndCoins, so a test can compare the whole set at once
    // and notice a second pane left open.
    std::vector<bool> panesShown() {
        std::vector<bool> v;
        for (auto& p : shop->gemsAndCoins) v.push_back(p->activeSelf());
        return v;
    }
    // The numbers follow the order used by Shop::stockOf and boostersText. A number outside 0 to 7
    // buys nothing.
    void buy(int pack, int price) {
        switch (pack) {
        case 0: shop->buyInstantBoost(price); break;
        case 1: shop->buyNoBurntBoost(price); break;
        case 2: shop->buyNoAngryCustomerBoost(price); break;
        case 3: shop->buydoubleCurrencyBoost(price); break;
        case 4: shop->buyExtraCustomerBoost(price); break;
        case 5: shop->buyExtraTimeInSecondsBoost(price); break;
        case 6: shop->buyAutoServeBoost(price); break;
        case 7: shop->buySecondChanceBoost(price); break;
        }
    }
    GameObject* info = nullptr;
};

// Each pack is tried with exactly its price, with 0 gems and with one gem too few. With 10 gems
// and a price of 10 the sale goes through and leaves 0; with 9 the gems and the stock stay as they
// were.
TEST_F(ShopTest, EveryPackBuysItsSizeIntoItsStockAndRefusesWhenGemsFallShort) {
    const int sizes[8] = {3, 4, 5, 6, 2, 7, 8, 1};
    for (int pack = 0; pack < 8; ++pack) {
        SCOPED_TRACE(pack);
        int stock = Shop::stockOf(*economy, pack);
        setGems(10);
        buy(pack, 10); // exactly the price: bought, 0 left
        EXPECT_EQ(gems(), 0);
        EXPECT_EQ(Shop::stockOf(*economy, pack), stock + sizes[pack]);
        EXPECT_EQ(shop->boostersText[pack]->text, std::to_string(stock + sizes[pack]));
        EXPECT_EQ(gemBarText->text, "0");
        EXPECT_EQ(takePlayed(), std::vector<std::string>{"button"});
        buy(pack, 10); // again: the gem pane instead
        // Pane 2 is the gem pane, which a refused purchase opens in place of selling.
        EXPECT_EQ(panesShown(), (std::vector<bool>{false, false, true, false}));
        EXPECT_EQ(Shop::stockOf(*economy, pack), stock + sizes[pack]);
        setGems(9);
        // Drops the sounds of the refusal above, so the next check hears one purchase only.
        takePlayed();
        buy(pack, 10);
        EXPECT_EQ(gems(), 9);
        EXPECT_EQ(Shop::stockOf(*economy, pack), stock + sizes[pack]);
        // A refusal plays the button sound twice, against once for a sale.
        EXPECT_EQ(takePlayed(), (std::vector<std::string>{"button", "button"}));
        // Goes back to pane 0, or the next pack's refusal would find the gem pane already open and
        // prove nothing.
        shop->clickOnEnableMode(0);
        takePlayed();
    }
}

// A price of -10 simply subtracted would turn 50 gems into 60, and a size of -2 would take packs
// away. Both have to be refused before anything changes, with one log line naming the operation.
TEST_F(ShopTest, APriceOrPackSizeOfZeroOrLessSellsNothingAndSaysSo) {
    struct Case {
        int price, size;
    };
    for (Case c : {Case{0, 3}, Case{-10, 3}, Case{10, 0}, Case{10, -2}}) {
        SCOPED_TRACE(std::to_string(c.price) + "/" + std::to_string(c.size));
        economy->instantBoostPack = c.size;
        setGems(50);
        int stock = economy->SET_GET_TOTAL_BOOST_INSTANT_COOK();
        // Cleared for every case, because each must write exactly one line of its own.
        platform().logs.clear();
        shop->buyInstantBoost(c.price);
        EXPECT_EQ(gems(), 50);
        EXPECT_EQ(economy->SET_GET_TOTAL_BOOST_INSTANT_COOK(), stock);
        ASSERT_EQ(platform().logs.size(), 1u);
        EXPECT_NE(platform().logs[0].find("buyInstantBoost sells nothing"), std::string::npos);
    }
}

TEST_F(ShopTest, PanesAndTabsByNumber) {
    shop->clickOnEnableMode(3);
    EXPECT_EQ(panesShown(), (std::vector<bool>{false, false, false, true}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shop->coinsAndGemsImages[i]->sprite->name, i == 3 ? "tab-selected" : "tab-other");
    EXPECT_EQ(takePlayed(), std::vector<std::string>{"button"});
    // No pane has this number, so all four are hidden and no tab is marked as selected.
    shop->clickOnEnableMode(9);
    EXPECT_EQ(panesShown(), (std::vector<bool>{false, false, false, false}));
    for (auto& t : shop->coinsAndGemsImages) EXPECT_EQ(t->sprite->name, "tab-other");
    // Fewer tabs and texts than panes and packs: those beyond are skipped.
    shop->coinsAndGemsImages.resize(2);
    shop->boostersText.resize(3);
    shop->clickOnEnableMode(3);
    EXPECT_TRUE(shop->gemsAndCoins[3]->activeSelf());
    setGems(100);
    // The second chance is pack 7 and only three texts are left. The sale must still go through,
    // 100 - 5 = 95, without touching a text that is not there.
    shop->buySecondChanceBoost(5);
    EXPECT_EQ(gems(), 95);
}

// The dialog grows to 1.2 within 0.2 seconds and is back at 1.0 after 0.4, also with the time
// scale at 0. The second round closes it near its largest size.
TEST_F(ShopTest, TheInfoDialogPopsFromItsRestingSizeEachTimeAlsoWhileTheGameIsHeld) {
    engine().time().setTimeScale(0.0f);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        shop->clickOnBoostInfo(round ? "Customers never turn angry" : "Cooks at once");
        EXPECT_EQ(shop->infoText->text, round ? "Customers never turn angry" : "Cooks at once");
        EXPECT_TRUE(shown(info));
        EXPECT_EQ(takePlayed(), (std::vector<std::string>{"button", "pop-up"}));
        stepSeconds(0.2);
        EXPECT_NEAR(info->transform().localScale.x, 1.2f, 0.02f);
        if (round == 0) {
            stepSeconds(0.2);
            EXPECT_NEAR(info->transform().localScale.x, 1.0f, 1e-4f);
        }
        shop->clickOnOKbutton(); // the second time mid-pop
        EXPECT_TRUE(hidden(info));
        // Closing puts the scale back to 1.0 at once. Otherwise the next pop would start from the
        // size at which this one was cut off.
        EXPECT_FLOAT_EQ(info->transform().localScale.x, 1.0f);
        EXPECT_EQ(takePlayed(), (std::vector<std::string>{"button", "pop-up"}));
    }
}

// Starting from 3 gems, the bar has to read 13, 23 and 33, so the text is renewed with each
// payment.
TEST_F(ShopTest, EachVideoPaysTenGems) {
    setGems(3);
    for (int i = 1; i <= 3; ++i) {
        shop->rewardOnRewardedVideo();
        EXPECT_EQ(gems(), 3 + 10 * i);
        EXPECT_EQ(gemBarText->text, std::to_string(3 + 10 * i));
    }
    EXPECT_EQ(takePlayed(), (std::vector<std::string>{"coins-add", "coins-add", "coins-add"}));
}

// The stocks are changed while the shop is closed and no purchase renews the texts. Showing the
// shop again must rewrite them: 2 second chances, and 4 - 1 = 3 for the no-burn pack.
TEST_F(ShopTest, StockTextsAreRewrittenWheneverTheShopIsShown) {
    EXPECT_EQ(shop->boostersText[7]->text, "0");
    ui->clickOnCrossButtonOfShop();
    stepSeconds(1.0);
    economy->SET_GET_TOTAL_SECOND_CHANCE(2);    // won on the wheel
    economy->SET_GET_TOTAL_BOOST_NO_BURN(4);
    economy->SUBTRACT_TOTAL_BOOST_NO_BURN(1);   // one used in play
    ui->clickOnShopButton();
    EXPECT_EQ(shop->boostersText[7]->text, "2");
    EXPECT_EQ(shop->boostersText[1]->text, "3");
}

} // namespace
} // namespace qf::test
