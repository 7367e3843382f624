// Restaurant 1's sixteen upgrade entries on a map's level screen: gates, prices, effects, the
// guided first upgrades and the product pictures the makers hand to their coins entries.
#include "progression/MapHarness.h"

#include "engine/ComponentRegistry.h"
#include "progression/UpgradeItemLabels.h"
#include "restaurants/r1/Table1_Cake_CoinsUpgrade.h"
#include "restaurants/r1/Table1_Cake_MakerUpgrade.h"
#include "restaurants/r1/Table1_Glass_CoinsUpgrade.h"
#include "restaurants/r1/Table1_Juicer_MachineUpgrade.h"
#include "restaurants/r1/Table1_Upgrades.h"

namespace qf::test {
namespace {

using C = GameConstants;
using Reader = Table1_Upgrades::Reader;

// Adds restaurant 1's upgrade entries by class name to a map screen built in code and checks what
// each one asks, shows and changes. add() builds an entry with sprites named after its class and
// appends it to the shared entries list, so entries from earlier rounds of a loop stay in that
// list. Level, stage and coins live in the prefs and the economy rather than in the entry, so the
// tests write those first, then refresh the entry, then read its fields. buy() takes the longer
// path through the level screen, and the entry is up to date again when it returns. Most tests
// walk a table with one row per entry class.
class Table1UpgradesTest : public ::testing::Test, public MapHarness {
protected:
    // An entry of the named class, arranged as the map's entries are.
    Table1_Upgrades* add(std::string_view cls) {
        // The object stands in for a card on the map: the Button and Image that the tests read
        // back sit beside the entry itself. The Marker under Face starts switched off, so a marker
        // found on later was switched on by the entry's own rule.
        GameObject* o = make(std::string(cls), root);
        o->addComponent<Button>();
        o->addComponent<Image>();
        make("Marker", make("Face", o))->setActive(false);
        // The component is created from its registered name, which lets the tables hold plain
        // strings. The cast gives null for a class that is not a Table1_Upgrades, and the message
        // then names the class.
        auto* e = dynamic_cast<Table1_Upgrades*>(o->addComponent(cls));
        EXPECT_TRUE(e) << cls;
        e->upgradeItemsManager = entries;
        e->nameOfItem = std::string(cls);
        e->differentButtons = {sprite("price-locked"), sprite("price"), sprite("price-affordable")};
        // One picture per stored stage, 0 to 2, each named after the class, so picture() can tell
        // which stage an entry shows and that it did not take another entry's sprite.
        e->upgradeImages = {sprite(std::string(cls) + "-0"), sprite(std::string(cls) + "-1"), sprite(std::string(cls) + "-2")};
        e->priceInfo = make("Price", o);
        e->priceInfo->addComponent<Image>();
        e->coinsInfoText = make("Price Text", e->priceInfo.get())->addComponent<Text>();
        e->finishUpgradeImage = make("Done", o)->addComponent<Image>();
        // updateAllUpgrades() works from this list, so an entry has to be in it before a test
        // refreshes them all together.
        entries->upgradeItems.emplace_back(e);
        return e;
    }
    // Sets only the stored level. An entry already built has to be refreshed before the new level
    // is expected to show in its fields.
    void progress(int level) { prefs().setInt(C::levelNumber, level); }
    // Brings the purse to exactly this amount by subtracting the difference, which may be
    // negative. With 1000 held, hold(5) subtracts 995; with 5 held, hold(100000) subtracts -99995
    // and so adds coins.
    void hold(int coins) { economy->SUBTRACT_TOTAL_COINS_OF_GAME(economy->SET_GET_TOTAL_COINS_OF_GAME() - coins); }
    int stage(const Table1_Upgrades& e) { return e.storedStage(); }
    std::string picture(const Table1_Upgrades* e) {
        const auto* img = e->gameObject()->getComponent<Image>();
        return img->sprite ? img->sprite->name : "";
    }
    // Reads the marker's own switch rather than its visibility, so an inactive parent cannot hide
    // a marker that the rule left on.
    bool marked(const Table1_Upgrades* e) { return e->recommendationMarker()->activeSelf(); }
    // Pays and buys the entry's next step through the level screen, as a tap on the entry would.
    void buy(Table1_Upgrades* e) {
        // The amount covers every price in the tables, so a purchase cannot fail for lack of
        // coins. The entry is tapped first because the buy button takes no argument and acts on
        // the entry chosen before it.
        hold(100000);
        e->clickOnUpgrade();
        ui->clickOnBuyUpgradeButton();
        stepSeconds(0.5);
    }
};

// What one entry asks for its two steps. In every row the gems are the coins divided by 15 and
// rounded down: 1600 coins give 106 gems, since 106 times 15 is 1590.
struct GateCase {
    const char* cls;
    // The level as the player reads it, one more than the stored progress that opens the entry: 3
    // here means that stored progress 2 is enough.
    int shownLevel; // 0: always open
    int coins1, gems1, coins2, gems2;
    // The prefs key that holds the stage. The two coins entries have keys of their own, separate
    // from those of the cake maker and the juicer.
    std::string_view key;
};

// Built on the first call and then shared by reference, so the tests that walk it see the same
// rows in the same order.
const std::vector<GateCase>& gateCases() {
    static const std::vector<GateCase> cases = {
        {"Table1_OctopusUpgrade", 0, 900, 60, 1600, 106, C::upgradeTable1Octopus},
        {"Table1_CuttleFishUpgrade", 0, 800, 53, 1700, 113, C::upgradeTable1CuttleFish},
        {"Table1_Octopus_SandwichUpgrade", 3, 900, 60, 1600, 106, C::upgradeTable1OctopusSandwich},
        {"Table1_Octopus_SaladUpgrade", 5, 900, 60, 1600, 106, C::upgradeTable1OctopusSalad},
        {"Table1_Octopus_FriesUpgrade", 9, 1200, 80, 1800, 120, C::upgradeTable1OctopusFries},
        {"Table1_CuttleFish_BreadUpgrade", 4, 900, 60, 1600, 106, C::upgradeTable1CuttleFishBread},
        {"Table1_CuttleFish_SaladUpgrade", 7, 1100, 73, 1700, 113, C::upgradeTable1CuttleFishSalad},
        {"Table1_CuttleFish_SauceUpgrade", 10, 1100, 73, 1700, 113, C::upgradeTable1CuttleFishSauce},
        {"Table1_Cake_CoinsUpgrade", 0, 1200, 80, 1800, 120, "COINS_UPGRADED_UPGRADE_TABLE_1_CAKE_MAKER_"},
        {"Table1_Glass_CoinsUpgrade", 0, 1100, 73, 1800, 120, "COINS_UPGRADED_UPGRADE_TABLE_1_JUICER_MACHINE_"},
        {"Table1_Octopus_StoveUpgrade", 0, 1100, 73, 1700, 113, C::unlockTable1OctopusStoves},
        {"Table1_CuttleFish_StoveUpgrade", 0, 700, 46, 1700, 113, C::unlockTable1CuttleFishStoves},
        {"Table1_Octopus_PlateUpgrade", 0, 500, 33, 1200, 80, C::unlockTable1OctopusPlate},
        {"Table1_CuttleFish_PlatesUpgrade", 0, 700, 46, 1200, 80, C::unlockTable1CuttleFishPlates},
        {"Table1_Cake_MakerUpgrade", 0, 1000, 66, 2200, 146, C::upgradeTable1CakeMaker},
        {"Table1_Juicer_MachineUpgrade", 0, 900, 60, 2100, 140, C::upgradeTable1JuicerMachine},
    };
    return cases;
}

// Takes each entry from locked to complete by writing its level and stage straight into the prefs,
// without buying anything. This keeps the checks on prices and pictures apart from the purchase
// path.
TEST_F(Table1UpgradesTest, GatesPricesGemsAndPicturesOfEachStage) {
    for (const GateCase& c : gateCases()) {
        SCOPED_TRACE(c.cls);
        // The previous round may have raised the level to open its own gate, so each round starts
        // again from zero.
        progress(0);
        Table1_Upgrades* e = add(c.cls);
        e->updateStatusOfUpgrade();
        // Checked early because the stage writes further down use the key from the table; they
        // reach the entry only if it reads the same key.
        EXPECT_EQ(Table1_Upgrades::stageKeyOf(*e->constants()), c.key);
        // A fresh install: the gated add-ons are locked and name their level; nothing is marked.
        EXPECT_EQ(e->isUnlocked, c.shownLevel == 0);
        EXPECT_FALSE(marked(e));
        if (c.shownLevel > 0) {
            EXPECT_EQ(e->unlockLevelNumber, c.shownLevel);
            // A locked entry hides its picture by disabling the Image, while the object itself
            // stays able to answer the tap that follows.
            EXPECT_FALSE(e->gameObject()->getComponent<Image>()->enabled());
            e->clickOnUpgrade();
            EXPECT_EQ(infoShown(), "Unlocks at Level " + std::to_string(c.shownLevel));
            // The message is closed before the walk goes on, so the next locked entry opens it
            // afresh.
            ui->clickOnCrossOfDialogues(ui->infoDialogue.get());
            stepSeconds(0.5);
            // Both sides of the gate are tried. For an entry that names level 3, stored progress 1
            // keeps it locked and 2 opens it.
            progress(c.shownLevel - 2);
            e->updateStatusOfUpgrade();
            EXPECT_FALSE(e->isUnlocked) << "still locked two levels before";
            progress(c.shownLevel - 1);
            e->updateStatusOfUpgrade();
            EXPECT_TRUE(e->isUnlocked);
        }
        // Stage 0 is still stored here, so these are the figures of the first step, and the
        // picture is the one for stage 0.
        EXPECT_EQ(e->priceOfUpgrade, c.coins1);
        EXPECT_EQ(e->requiredGems, c.gems1);
        EXPECT_EQ(e->coinsInfoText->text, std::to_string(c.coins1));
        EXPECT_EQ(picture(e), std::string(c.cls) + "-0");
        // From here the stored stage moves by hand. At 1 the entry asks for the second step; at 2
        // nothing is left to buy, so the price gives way to the finished mark and the button stops
        // taking taps.
        prefs().setInt(std::string(c.key), 1);
        e->updateStatusOfUpgrade();
        EXPECT_EQ(e->priceOfUpgrade, c.coins2);
        EXPECT_EQ(e->requiredGems, c.gems2);
        EXPECT_EQ(picture(e), std::string(c.cls) + "-1");
        prefs().setInt(std::string(c.key), 2);
        e->updateStatusOfUpgrade();
        EXPECT_TRUE(e->isUpgradedComplete);
        EXPECT_EQ(picture(e), std::string(c.cls) + "-2");
        EXPECT_FALSE(e->priceInfo->activeSelf());
        EXPECT_TRUE(e->finishUpgradeImage->gameObject()->activeSelf());
        EXPECT_FALSE(e->gameObject()->getComponent<Button>()->interactable);
        // A stray stored stage leaves the entry as it was; buying it does nothing either.
        prefs().setInt(std::string(c.key), 3);
        e->updateStatusOfUpgrade();
        EXPECT_TRUE(e->isUpgradedComplete);
        EXPECT_EQ(picture(e), std::string(c.cls) + "-2");
        // Called directly, because the button is already disabled. The stored 3 has to stay as it
        // is, neither raised to 4 nor pulled back to 2.
        e->upgradeClickedItem();
        EXPECT_EQ(prefs().getInt(std::string(c.key)), 3);
    }
}

// How one entry's two steps move the economy and the dialog. The readers are member function
// pointers, so a row can name the economy value it expects to change.
struct EffectCase {
    const char* cls;
    // Null for the two plate entries, which change a quantity and no economy value.
    Reader value;  // what the dialog's advantage row shows and a step changes
    int delta;     // per step
    // Where it is set, the value grows by 3 with each step, while the cooking time in the same row
    // falls by 1.
    Reader second; // the burn time of a station, else none
    // Quantities before and after the first step, then before and after the second. Stations,
    // plates and makers go from 1 to 2 and then to 3; the price entries stay at 1 throughout.
    int quantity1From, quantity1To, quantity2From, quantity2To;
};

TEST_F(Table1UpgradesTest, EachStepChangesItsEconomyValueAndTheDialogShowsBeforeAndAfter) {
    const std::vector<EffectCase> cases = {
        {"Table1_OctopusUpgrade", &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS, 4, nullptr, 1, 1, 1, 1},
        {"Table1_CuttleFishUpgrade", &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH, 4, nullptr, 1, 1, 1, 1},
        {"Table1_Octopus_SandwichUpgrade", &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SANDWICH, 2, nullptr, 1, 1, 1, 1},
        {"Table1_Octopus_SaladUpgrade", &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SALAD, 2, nullptr, 1, 1, 1, 1},
        {"Table1_Octopus_FriesUpgrade", &GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_FRIES, 2, nullptr, 1, 1, 1, 1},
        {"Table1_CuttleFish_BreadUpgrade", &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_BREAD, 2, nullptr, 1, 1, 1, 1},
        {"Table1_CuttleFish_SaladUpgrade", &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_SALAD, 2, nullptr, 1, 1, 1, 1},
        {"Table1_CuttleFish_SauceUpgrade", &GameEconomy::PRICE_OF_TABLE_1_CUTTLE_FISH_SAUCE, 2, nullptr, 1, 1, 1, 1},
        {"Table1_Cake_CoinsUpgrade", &GameEconomy::PRICE_OF_TABLE_1_CAKE, 4, nullptr, 1, 1, 1, 1},
        {"Table1_Glass_CoinsUpgrade", &GameEconomy::PRICE_OF_TABLE_1_JUICE, 4, nullptr, 1, 1, 1, 1},
        {"Table1_Octopus_StoveUpgrade", &GameEconomy::TIMER_OF_COOKING_TABLE_1_OCTOPUS_STOVE, -1,
         &GameEconomy::TIMER_OF_BURNING_TABLE_1_OCTOPUS_STOVE, 1, 2, 2, 3},
        {"Table1_CuttleFish_StoveUpgrade", &GameEconomy::TIMER_OF_COOKING_TABLE_1_CUTTLE_FISH_STOVE, -1,
         &GameEconomy::TIMER_OF_BURNING_TABLE_1_CUTTLE_FISH_STOVE, 1, 2, 2, 3},
        {"Table1_Octopus_PlateUpgrade", nullptr, 0, nullptr, 1, 2, 2, 3},
        {"Table1_CuttleFish_PlatesUpgrade", nullptr, 0, nullptr, 1, 2, 2, 3},
        {"Table1_Cake_MakerUpgrade", &GameEconomy::TIMER_OF_TABLE_1_CAKE_MAKER, -1, nullptr, 1, 2, 2, 3},
        {"Table1_Juicer_MachineUpgrade", &GameEconomy::TIMER_OF_TABLE_1_JUICER_MACHINE, -1, nullptr, 1, 2, 2, 3},
    };
    progress(20); // every gate open
    for (const EffectCase& c : cases) {
        SCOPED_TRACE(c.cls);
        Table1_Upgrades* e = add(c.cls);
        e->updateStatusOfUpgrade();
        // A missing reader counts as 0. For the plates, whose delta is 0 as well, the check after
        // each purchase then compares 0 with 0, so they need no branch there.
        auto read = [&](Reader r) { return r ? (economy->*r)() : 0; };
        // Taken before the first purchase, since every later expectation is an offset from these
        // two values.
        const int v0 = read(c.value), b0 = read(c.second);
        const int quantities[2][2] = {{c.quantity1From, c.quantity1To}, {c.quantity2From, c.quantity2To}};
        // The dialog's figures are checked before the purchase and the economy after it. For a
        // value of 5 with delta -1, the first round shows 5 to 4 and the second shows 4 to 3.
        for (int step = 0; step < 2; ++step) {
            SCOPED_TRACE(step + 1);
            if (c.value) {
                EXPECT_EQ(e->advantageFrom, v0 + step * c.delta);
                EXPECT_EQ(e->advantageTo, v0 + (step + 1) * c.delta);
            }
            EXPECT_EQ(e->quantityFrom, quantities[step][0]);
            EXPECT_EQ(e->quantityTo, quantities[step][1]);
            // No refresh follows, although the next round reads the entry's fields again: a
            // purchase has to bring the entry up to date by itself.
            buy(e);
            EXPECT_EQ(stage(*e), step + 1);
            EXPECT_EQ(read(c.value), v0 + (step + 1) * c.delta);
            if (c.second) {
                EXPECT_EQ(read(c.second), b0 + 3 * (step + 1));
            }
        }
        EXPECT_TRUE(e->isUpgradedComplete);
    }
    // The defaults as a player meets them: octopus 5, 9, 13; octopus stove cook 5 burn 6, then 4 and 9, then 3 and 12.
    EXPECT_EQ(economy->PRICE_OF_TABLE_1_OCTOPUS(), 13);
    // The loop only measures changes from each starting value, so these fixed figures are what
    // would reveal a changed default.
    EXPECT_EQ(economy->TIMER_OF_COOKING_TABLE_1_OCTOPUS_STOVE(), 3);
    EXPECT_EQ(economy->TIMER_OF_BURNING_TABLE_1_OCTOPUS_STOVE(), 12);
}

// Both cake entries are on the map together, so a purchase written under the wrong key would show
// up as a step of the machine. The make time and the maker's own number are compared for the same
// reason.
TEST_F(Table1UpgradesTest, APurchaseStoresTheStageAndTheCoinsEntryTouchesOnlyItsOwnKey) {
    auto* coins = add("Table1_Cake_CoinsUpgrade");
    auto* maker = add("Table1_Cake_MakerUpgrade");
    entries->updateAllUpgrades();
    const int makeTime = economy->TIMER_OF_TABLE_1_CAKE_MAKER();
    buy(coins);
    EXPECT_EQ(prefs().getInt("COINS_UPGRADED_UPGRADE_TABLE_1_CAKE_MAKER_"), 1);
    EXPECT_EQ(prefs().getInt(std::string(C::upgradeTable1CakeMaker)), 0);
    EXPECT_EQ(economy->TIMER_OF_TABLE_1_CAKE_MAKER(), makeTime);
    EXPECT_EQ(maker->unlockedNumber, 1);
}

// One entry with its guided first step: the stored level at which the rule applies, the amount
// taken off the coins held, and the ordinary first price used elsewhere.
struct GuidedCase {
    const char* cls;
    int level, less, usual;
};

// At its own level an entry asks for the coins held minus its constant, with zero as the floor.
// Holding 1000 with a constant of 15 gives 985 coins, or 65 gems after the division by 15 is
// rounded down.
TEST_F(Table1UpgradesTest, GuidedFirstUpgradesAskTheCoinsHeldLessTheirConstantNeverBelowZero) {
    const std::vector<GuidedCase> cases = {
        {"Table1_CuttleFish_PlatesUpgrade", 2, 15, 700}, {"Table1_CuttleFish_StoveUpgrade", 3, 17, 700},
        {"Table1_Octopus_PlateUpgrade", 4, 20, 500},     {"Table1_Octopus_StoveUpgrade", 5, 18, 1100},
        {"Table1_Cake_MakerUpgrade", 6, 20, 1000},       {"Table1_Juicer_MachineUpgrade", 7, 17, 900},
    };
    for (const GuidedCase& c : cases) {
        SCOPED_TRACE(c.cls);
        progress(c.level);
        // The coins are set before the refresh because the guided price is worked out from them at
        // that moment.
        hold(1000);
        Table1_Upgrades* e = add(c.cls);
        e->updateStatusOfUpgrade();
        EXPECT_TRUE(marked(e));
        EXPECT_EQ(e->priceOfUpgrade, 1000 - c.less);
        EXPECT_EQ(e->requiredGems, (1000 - c.less) / 15);
        // It follows the coins held at each refresh.
        hold(900);
        e->updateStatusOfUpgrade();
        EXPECT_EQ(e->priceOfUpgrade, 900 - c.less);
        // Fewer coins than the constant, or exactly as many: free, never a payment to the player.
        for (int held : {c.less - 1, c.less, 0}) {
            // One coin under the constant, the constant itself and an empty purse. With 17 these
            // are 16, 17 and 0, and all three come out at 0.
            hold(held);
            e->updateStatusOfUpgrade();
            EXPECT_EQ(e->priceOfUpgrade, 0) << held;
            EXPECT_EQ(e->requiredGems, 0) << held;
        }
        // A guided entry always opens affordable, and buying it at 0 leaves the coins as they were.
        hold(5);
        // Five coins lie below the smallest constant in the table, 15, so the price is 0 for every
        // row.
        e->clickOnUpgrade();
        EXPECT_EQ(ui->okStatus, 1);
        ui->clickOnBuyUpgradeButton();
        stepSeconds(0.5);
        EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), 5);
        EXPECT_EQ(stage(*e), 1);
        EXPECT_FALSE(marked(e));

        // At any other level the usual price applies and the rule marks nothing.
        prefs().setInt(Table1_Upgrades::stageKeyOf(*e->constants()), 0);
        // The stage was just put back to 0 so that a second object of the class offers its first
        // step again. For every row but the last, the next level is another entry's guided level,
        // so this also shows that an entry answers only to its own.
        progress(c.level + 1);
        hold(1000);
        Table1_Upgrades* other = add(c.cls);
        other->updateStatusOfUpgrade();
        EXPECT_EQ(other->priceOfUpgrade, c.usual);
        EXPECT_EQ(other->requiredGems, c.usual / 15);
        EXPECT_FALSE(marked(other));
    }
    // The issue's own figures: 1000 coins at level 5 ask 982 or 65 gems; at level 6, 1100 or 73.
    progress(5);
    hold(1000);
    // The loop left this entry's stage at 0, so the new object is on its first step and the guided
    // rule can apply.
    Table1_Upgrades* stove = add("Table1_Octopus_StoveUpgrade");
    stove->updateStatusOfUpgrade();
    EXPECT_EQ(stove->priceOfUpgrade, 982);
    EXPECT_EQ(stove->requiredGems, 65);
}

TEST_F(Table1UpgradesTest, EntriesNeverMarkedByLevelAreTheStationsPlatesAndMakers) {
    progress(20);
    // This is the economy's own field, separate from the stored level that progress() writes, so
    // the test sets both.
    economy->levelNumber = 14; // the job last chosen: step 1 and 2 of the price entries are due
    for (const GateCase& c : gateCases()) {
        SCOPED_TRACE(c.cls);
        Table1_Upgrades* e = add(c.cls);
        e->updateStatusOfUpgrade();
        // The kind of entry is read from its class name. The ten price entries contain none of the
        // four words; the six stations, plates and makers each contain one.
        const bool byLevel = std::string_view(c.cls).find("Stove") == std::string_view::npos &&
                             std::string_view(c.cls).find("Plate") == std::string_view::npos &&
                             std::string_view(c.cls).find("Maker") == std::string_view::npos &&
                             std::string_view(c.cls).find("Machine") == std::string_view::npos;
        EXPECT_EQ(e->isRecommendationAvailable, byLevel);
        // Price entries fall due at 9 and 14, both reached by the 14 set above. The others carry
        // 1000 twice, far beyond it, and so are not recommended.
        EXPECT_EQ(e->levelNumbersForUpgrade, (byLevel ? std::vector<int>{9, 14} : std::vector<int>{1000, 1000}));
    }
}

// A machine, the coins entry that shows its product, and the key under which the machine's stage
// is stored.
struct HandOffCase {
    const char* maker;
    const char* coins;
    std::string_view makerKey;
};

TEST_F(Table1UpgradesTest, MakersHandTheirStagesProductPictureToTheirCoinsEntries) {
    for (const HandOffCase& c : {HandOffCase{"Table1_Cake_MakerUpgrade", "Table1_Cake_CoinsUpgrade", C::upgradeTable1CakeMaker},
                                 HandOffCase{"Table1_Juicer_MachineUpgrade", "Table1_Glass_CoinsUpgrade", C::upgradeTable1JuicerMachine}}) {
        SCOPED_TRACE(c.maker);
        Table1_Upgrades* coins = add(c.coins);
        Table1_Upgrades* maker = add(c.maker);
        const std::vector<SpritePtr> products = {sprite("product-0"), sprite("product-1"), sprite("product-2")};
        // The two machines keep their coins entry and product pictures in fields with different
        // names and types, so each has to be wired through its own class.
        if (auto* cake = dynamic_cast<Table1_Cake_MakerUpgrade*>(maker)) {
            cake->cakeCoinsUpgrade = dynamic_cast<Table1_Cake_CoinsUpgrade*>(coins);
            cake->upgradedCakeImages = products;
        } else {
            auto* juicer = dynamic_cast<Table1_Juicer_MachineUpgrade*>(maker);
            juicer->glassCoinsUpgrade = dynamic_cast<Table1_Glass_CoinsUpgrade*>(coins);
            juicer->upgradedGlassImages = products;
        }
        // Stage 0 hands nothing over.
        entries->updateAllUpgrades();
        EXPECT_EQ(picture(coins), std::string(c.coins) + "-0");
        // The first machine step: every look of the coins entry is the stage-1 product, the complete one too.
        buy(maker);
        EXPECT_EQ(picture(coins), "product-1");
        // Every slot is replaced, not just the one on show. Otherwise finishing the coins entry
        // would bring back its own stage 2 picture.
        for (const SpritePtr& look : coins->upgradeImages) EXPECT_EQ(look->name, "product-1");
        buy(coins);
        buy(coins);
        EXPECT_TRUE(coins->isUpgradedComplete);
        EXPECT_EQ(picture(coins), "product-1");
        // The coins entry is already complete here, yet the machine's second step still has to
        // change its picture.
        buy(maker);
        EXPECT_EQ(picture(coins), "product-2");
        EXPECT_EQ(prefs().getInt(std::string(c.makerKey)), 2);
    }
}

TEST_F(Table1UpgradesTest, TheCardCaptionNamesTheStateInWords) {
    // Fries open at level 9 and juice has no gate, so a fresh start gives one locked and one open
    // entry to caption.
    progress(0);
    Table1_Upgrades* fries = add("Table1_Octopus_FriesUpgrade");
    Table1_Upgrades* juice = add("Table1_Glass_CoinsUpgrade");
    entries->updateAllUpgrades();
    EXPECT_EQ(UpgradeItemLabels::stageCaption(*fries), "LOCKED");
    EXPECT_EQ(UpgradeItemLabels::stageCaption(*juice), "STEP 1 OF 2");
    // The caption names the step on offer, not the stage reached: stored stage 0 reads as step 1,
    // stage 1 as step 2, and stage 2 as the maximum.
    buy(juice);
    EXPECT_EQ(UpgradeItemLabels::stageCaption(*juice), "STEP 2 OF 2");
    buy(juice);
    EXPECT_EQ(UpgradeItemLabels::stageCaption(*juice), "MAX");
}

} // namespace
} // namespace qf::test
