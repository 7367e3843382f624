// Economy store: defaults, replacing and adding writes, subtractions, the generic pair, restarts.
#include "state/EconomyAccessors.h"
#include "state/GameEconomy.h"

#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/WallClock.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <functional>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace qf {
namespace {

// Finds a table row by property name and returns a reference into the static table. An unknown
// name throws, so a wrong name fails the test instead of being checked against some other row.
const EconomyProperty& rowNamed(std::string_view name) {
    for (const auto& p : GameEconomy::priceAndTimerProperties)
        if (p.name == name) return p;
    throw std::logic_error("no row " + std::string(name));
}

class GameEconomyTest : public ::testing::Test {
protected:
    Engine engine;
    // Relies on engine being declared first, since members are initialized in that order. No frame
    // is stepped in these tests, so the component's start does not run and no level documents are
    // needed.
    GameEconomy* eco = engine.createObject("Economy")->addComponent<GameEconomy>();
    PreferenceStore& prefs() { return engine.prefs(); }
};

TEST(GameEconomyTable, HoldsEveryPriceAndTimerOnceWithTwoSharedKeys) {
    const auto& rows = GameEconomy::priceAndTimerProperties;
    std::set<std::string_view> names;
    std::map<std::string_view, std::vector<std::string_view>> byKey;
    int prices = 0, timers = 0;
    for (const auto& p : rows) {
        // The insert reports false for a name already in the set, so a repeated row is caught here
        // by name.
        EXPECT_TRUE(names.insert(p.name).second) << p.name;
        byKey[p.key].push_back(p.name);
        // The comparison adds 1 when the prefix matches and 0 otherwise; the two totals come to
        // 155 properties.
        prices += p.name.starts_with("PRICE_OF_");
        timers += p.name.starts_with("TIMER_OF_");
    }
    EXPECT_EQ(prices, 102);
    EXPECT_EQ(timers, 53);
    std::map<std::string_view, std::vector<std::string_view>> shared;
    for (auto& [key, users] : byKey)
        if (users.size() > 1) shared[key] = users;
    // The names under a key are in table order, so the order inside each pair matters. A new,
    // unintended key collision would show up as an extra entry.
    const std::map<std::string_view, std::vector<std::string_view>> expected{
        {"priceOfTable4Cake_", {"PRICE_OF_TABLE_4_Cake", "PRICE_OF_TABLE_4_Pestries"}},
        {"timerOfTable2CookingEggStove_", {"TIMER_OF_COOKING_TABLE_2_EGG_STOVE", "TIMER_OF_BURNING_TABLE_2_EGG_STOVE"}},
    };
    EXPECT_EQ(shared, expected);
    // Each accessor is bound to the row of its own name.
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(test::namedAccessors[i].name, rows[i].name);
}

TEST_F(GameEconomyTest, EveryPropertyReadsItsDefaultAndEachWriteReachesOnlyItsOwnKey) {
    for (const auto& a : test::namedAccessors) {
        const auto& row = rowNamed(a.name);
        EXPECT_EQ(std::invoke(a.read, eco), row.defaultValue) << a.name;
        // Reading must not create the key. If it did, a default changed later would no longer
        // reach players who had read the old one.
        EXPECT_FALSE(prefs().hasKey(row.key)) << a.name << ": the default is not written back";
    }
    // Write a distinct value through each accessor in turn; after every write, every property
    // reads the last value written to its key, or its own default while its key is untouched.
    std::map<std::string_view, int> lastWritten;
    std::vector<std::string> mismatches;
    // The first write stores 1001 and each later one is higher by one, so a value found under the
    // wrong property shows where it came from.
    int value = 1000;
    for (const auto& a : test::namedAccessors) {
        ++value;
        std::invoke(a.write, eco, value);
        // Recorded by key and not by property name, so that a write through one of two properties
        // sharing a key is expected to show up in the other.
        lastWritten[rowNamed(a.name).key] = value;
        // Reads the store directly, past the accessor, with -1 standing for a key that was not
        // written.
        if (prefs().getInt(rowNamed(a.name).key, -1) != value) mismatches.push_back(std::string(a.name) + " key");
        // After each write, all properties are read again, which also catches a write that reaches
        // somebody else's key.
        for (const auto& b : test::namedAccessors) {
            const auto& row = rowNamed(b.name);
            auto it = lastWritten.find(row.key);
            int expected = it == lastWritten.end() ? row.defaultValue : it->second;
            // Mismatches are collected instead of asserted, because one wrong key can show up
            // again after many later writes.
            if (std::invoke(b.read, eco) != expected)
                mismatches.push_back("after " + std::string(a.name) + ": " + std::string(b.name));
        }
    }
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(mismatches.empty()) << mismatches.size() << " mismatches, first: " << mismatches.front();
}

TEST_F(GameEconomyTest, PropertiesUseTheirSavedKeysLetterForLetter) {
    struct Case {
        // The signature picks the reading overload, since the writing one has the same name but
        // takes an int.
        int (GameEconomy::*read)() const;
        const char* key;
        int def;
    };
    const Case cases[] = {
        {&GameEconomy::PRICE_OF_TABLE_1_OCTOPUS, "priceOfTable1Steak_", 5},
        {&GameEconomy::PRICE_OF_TABLE_1_OCTOPUS_SANDWICH, "priceOfTable1_Sauce_Brown_", 2},
        {&GameEconomy::PRICE_OF_TABLE_4_CakeCream, "priceOfTable4Cake_Cream", 5},
        {&GameEconomy::PRICE_OF_TABLE_5_TAKOYAKI, "priceOfTableTakoyaki", 6},
        {&GameEconomy::PRICE_OF_TABLE_6_MUSSELS, "priceOfTable6Mussles", 6},
        {&GameEconomy::PRICE_OF_TABLE_7_ITEM_ICECREAM_STRABERY, "priceOfTable7IceCream3Strawberry", 9},
        {&GameEconomy::TIMER_OF_TABLE_5_EGGBOILER, "timerOfTable5Boiler", 6},
        {&GameEconomy::TIMER_OF_TABLE_7_ICECREAM_MAKER, "timerOfTable7IceCreamMaker", 8},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::invoke(c.read, eco), c.def) << c.key;
        // Writes under the literal key and reads through the property, which proves the spelling
        // without trusting the table. None of the defaults above is 41, so a misspelt key could
        // not pass by chance.
        prefs().setInt(c.key, 41);
        EXPECT_EQ(std::invoke(c.read, eco), 41) << c.key;
    }
}

TEST_F(GameEconomyTest, PriceWritesReplaceWhateverTheValue) {
    // Writing a value equal to the default still stores it, so from here on the saved value
    // answers and not the default.
    eco->PRICE_OF_TABLE_1_JUICE(6); // its own default: the key now exists
    EXPECT_TRUE(prefs().hasKey("priceOfTable1Juice_"));
    EXPECT_EQ(eco->PRICE_OF_TABLE_1_JUICE(), 6);
    // Zero, negative numbers and both integer limits come back unchanged: a price write neither
    // adds nor clamps.
    for (int v : {9, 0, -4, INT_MAX, INT_MIN}) {
        eco->PRICE_OF_TABLE_1_JUICE(v);
        EXPECT_EQ(eco->PRICE_OF_TABLE_1_JUICE(), v);
    }
}

TEST_F(GameEconomyTest, SharedKeysReadTheirOwnDefaultsUntilEitherIsWritten) {
    EXPECT_EQ(eco->PRICE_OF_TABLE_4_Cake(), 8);
    EXPECT_EQ(eco->PRICE_OF_TABLE_4_Pestries(), 8);
    // The default belongs to the property, not to the key. With nothing saved, the two egg stove
    // timers differ, 5 and 6, although they share one key.
    EXPECT_EQ(eco->TIMER_OF_COOKING_TABLE_2_EGG_STOVE(), 5);
    EXPECT_EQ(eco->TIMER_OF_BURNING_TABLE_2_EGG_STOVE(), 6);

    eco->PRICE_OF_TABLE_4_Pestries(9);
    EXPECT_EQ(eco->PRICE_OF_TABLE_4_Cake(), 9);
    EXPECT_EQ(eco->PRICE_OF_TABLE_4_Pestries(), 9);

    eco->TIMER_OF_COOKING_TABLE_2_EGG_STOVE(4);
    eco->TIMER_OF_BURNING_TABLE_2_EGG_STOVE(10);
    // The cooking time of 4 is lost, because the burning time was written to the same key
    // afterwards.
    EXPECT_EQ(eco->TIMER_OF_COOKING_TABLE_2_EGG_STOVE(), 10);
    EXPECT_EQ(eco->TIMER_OF_BURNING_TABLE_2_EGG_STOVE(), 10);
}

// ---- Balances and stocks

struct Balance {
    const char* name;
    // The reader and the writer are overloads of one name; the types of these two members decide
    // which one each pointer takes.
    int (GameEconomy::*read)() const;
    void (GameEconomy::*write)(int);
    const char* key;
    void (GameEconomy::*subtract)(int); // null when the value has no subtract operation
    // True where a write stores the value itself, as for the saved energy minutes and seconds;
    // false where a write adds to what is there.
    bool replaces;
};

// Passes the method name once as text for messages and twice as a pointer, once for each overload.
#define QF_BALANCE(name, key, sub, replaces) {#name, &GameEconomy::name, &GameEconomy::name, key, sub, replaces}
const Balance balances[] = {
    QF_BALANCE(SET_GET_TOTAL_COINS_OF_GAME, "TotalCoins", &GameEconomy::SUBTRACT_TOTAL_COINS_OF_GAME, false),
    QF_BALANCE(SET_GET_TOTAL_GEMS_OF_GAME, "TotalGemsOfTheGame", &GameEconomy::SUBTRACT_TOTAL_GEMS_OF_GAME, false),
    QF_BALANCE(SET_GET_TOTAL_ENERGY_OF_GAME, "TotalEnergyOfTheGame", &GameEconomy::SUBTRACT_TOTAL_ENERGY_OF_GAME,
               false),
    QF_BALANCE(SET_GET_NUMBER_OF_DELIVERY_CUPCAKE, " numberOFDeliveryOfCupCakesOfTheGame", nullptr, false),
    QF_BALANCE(SET_GET_TOTAL_CUPCAKE_OF_GAME, "TotalCupCakesOfTheGame", &GameEconomy::SUBTRACT_TOTAL_CUPCAKE_OF_GAME,
               false),
    QF_BALANCE(SET_GET_TOTAL_CANDIES_OF_GAME, "TotalCandiesOfTheGame", &GameEconomy::SUBTRACT_TOTAL_CANDIES_OF_GAME,
               false),
    QF_BALANCE(SET_GET_TOTAL_MINUTES_OF_GAME_ENERGY, "MinSavedForEnergy", nullptr, true),
    QF_BALANCE(SET_GET_TOTAL_SECONDS_OF_GAME_ENERGY, "secSavedForEnergy", nullptr, true),
    QF_BALANCE(GET_KEYS, "KeyValueOfResturent", nullptr, false),
    QF_BALANCE(SET_GET_TOTAL_BOOST_NO_BURN, "TotalNumberOFNoBurnBoosts", &GameEconomy::SUBTRACT_TOTAL_BOOST_NO_BURN,
               false),
    QF_BALANCE(SET_GET_TOTAL_BOOST_AUTO_SERVE_CUSTOMER, "TotalNumberOFAutoServeCustomerBoosts",
               &GameEconomy::SUBTRACT_TOTAL_BOOST_AUTO_SERVE_CUSTOMER, false),
    QF_BALANCE(SET_GET_TOTAL_BOOST_DOUBLE_COINS, "TotalNumberOFDoubleCoinsBoosts",
               &GameEconomy::SUBTRACT_TOTAL_BOOST_DOUBLE_COINS, false),
    QF_BALANCE(SET_GET_TOTAL_BOOST_NO_CUSTOMER_ANGRY, "TotalNumberOFCustomersBoosts",
               &GameEconomy::SUBTRACT_TOTAL_BOOST_NO_CUSTOMER_ANGRY, false),
    QF_BALANCE(SET_GET_TOTAL_BOOST_INSTANT_COOK, "TotalNumberOFInstantBoosts",
               &GameEconomy::SUBTRACT_TOTAL_BOOST_INSTANT_COOK, false),
    QF_BALANCE(SET_GET_TOTAL_EXTRA_CUSTOMER, "NumberOfExtraVailableCustomers",
               &GameEconomy::SUBTRACT_TOTAL_EXTRA_CUSTOMER, false),
    QF_BALANCE(SET_GET_TOTAL_EXTRA_TIME_SECONDS, "NumberOfExtraVailableTimeInSeconds",
               &GameEconomy::SUBTRACT_TOTAL_EXTRA_TIME_SECONDS, false),
    QF_BALANCE(SET_GET_TOTAL_SECOND_CHANCE, "NumberOfSecondChanceAvailable", &GameEconomy::SUBTRACT_TOTAL_SECOND_CHANCE,
               false),
};
#undef QF_BALANCE

TEST_F(GameEconomyTest, BalancesReadZeroAndAddOrReplaceUnderTheirKeys) {
    for (const auto& b : balances) {
        SCOPED_TRACE(b.name);
        EXPECT_EQ(std::invoke(b.read, eco), 0);
        // Adding 0 and storing 0 give the same result on an absent key, so this step suits both
        // kinds of value.
        std::invoke(b.write, eco, 0); // creates the key with the current value
        EXPECT_TRUE(prefs().hasKey(b.key));
        EXPECT_EQ(prefs().getInt(b.key, -1), 0);
        std::invoke(b.write, eco, 5);
        // The repeated 5 tells the two kinds apart: adding gives 10, replacing leaves 5. The -3
        // that follows gives 7 or -3.
        std::invoke(b.write, eco, 5);
        EXPECT_EQ(std::invoke(b.read, eco), b.replaces ? 5 : 10);
        std::invoke(b.write, eco, -3);
        EXPECT_EQ(std::invoke(b.read, eco), b.replaces ? -3 : 7);
        EXPECT_EQ(prefs().getInt(b.key, -1), std::invoke(b.read, eco));
    }
}

// A subtraction may push a balance below zero, so a caller that needs enough in stock has to check
// first. From an absent key, taking 7 gives -7.
TEST_F(GameEconomyTest, SubtractionsHaveNoLowerBound) {
    for (const auto& b : balances) {
        if (!b.subtract) continue;
        SCOPED_TRACE(b.name);
        std::invoke(b.subtract, eco, 7); // absent reads as 0
        EXPECT_EQ(std::invoke(b.read, eco), -7);
        prefs().setInt(b.key, 4);
        std::invoke(b.subtract, eco, 10);
        EXPECT_EQ(std::invoke(b.read, eco), -6);
        // Taking away a negative amount adds: -6 less -6 is 0.
        std::invoke(b.subtract, eco, -6);
        EXPECT_EQ(std::invoke(b.read, eco), 0);
    }
    prefs().setInt("TotalGemsOfTheGame", 20);
    eco->SUBTRACT_TOTAL_GEMS_OF_GAME(30);
    EXPECT_EQ(eco->SET_GET_TOTAL_GEMS_OF_GAME(), -10);
}

// A result beyond the int range stops at the nearer limit instead of wrapping: INT_MAX - 1 plus 5
// stays at INT_MAX. Subtracting INT_MIN from 0 is the awkward case, because its negation does not
// fit in an int, so subtracting cannot be done by negating the amount and adding it. From -1,
// taking INT_MAX lands exactly on INT_MIN without being cut.
TEST_F(GameEconomyTest, AddsAndSubtractionsSaturateAtThe32BitLimits) {
    struct Case {
        int start;
        bool subtract;
        int amount;
        int expected;
    };
    const Case cases[] = {
        {INT_MAX - 1, false, 5, INT_MAX}, {INT_MAX, false, INT_MAX, INT_MAX}, {INT_MIN + 1, false, -5, INT_MIN},
        {INT_MAX, false, -1, INT_MAX - 1}, {INT_MIN + 2, true, 5, INT_MIN}, {0, true, INT_MIN, INT_MAX},
        {-1, true, INT_MAX, INT_MIN},      {INT_MAX, true, -1, INT_MAX},      {INT_MIN, true, -1, INT_MIN + 1},
    };
    for (const auto& b : balances) {
        // Values that replace have no sum that could overflow.
        if (b.replaces) continue;
        for (const auto& c : cases) {
            // The delivery counter and the keys can be added to but have no subtract method, so
            // for them just the adding cases run.
            if (c.subtract && !b.subtract) continue;
            SCOPED_TRACE(std::string(b.name) + " from " + std::to_string(c.start) + (c.subtract ? " - " : " + ") +
                         std::to_string(c.amount));
            prefs().setInt(b.key, c.start);
            if (c.subtract) std::invoke(b.subtract, eco, c.amount);
            else std::invoke(b.write, eco, c.amount);
            EXPECT_EQ(std::invoke(b.read, eco), c.expected);
        }
    }
}

// Here the default is a field of the component instead of a constant. The first write adds to it,
// 4 + 3 = 7, and stores the sum; from then on the saved value counts.
TEST_F(GameEconomyTest, CupcakeDeliveryStartsFromTheSceneValue) {
    eco->deliveryOfCupCakes = 4;
    EXPECT_EQ(eco->SET_GET_DELIVERY_CUPCAKE_OF_GAME(), 4);
    EXPECT_FALSE(prefs().hasKey("deliveryOfCupCakesOfTheGame"));
    eco->SET_GET_DELIVERY_CUPCAKE_OF_GAME(3);
    EXPECT_EQ(prefs().getInt("deliveryOfCupCakesOfTheGame", -1), 7);
    eco->deliveryOfCupCakes = 100; // once stored, the scene value no longer counts
    EXPECT_EQ(eco->SET_GET_DELIVERY_CUPCAKE_OF_GAME(), 7);
}

TEST_F(GameEconomyTest, TheLeadingBlankIsPartOfTheDeliveryCounterKey) {
    // Stores a value under the same text without the blank. The property must neither read it nor
    // change it.
    prefs().setInt("numberOFDeliveryOfCupCakesOfTheGame", 9);
    EXPECT_EQ(eco->SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(), 0);
    eco->SET_GET_NUMBER_OF_DELIVERY_CUPCAKE(2);
    EXPECT_EQ(prefs().getInt(" numberOFDeliveryOfCupCakesOfTheGame", -1), 2);
    EXPECT_EQ(prefs().getInt("numberOFDeliveryOfCupCakesOfTheGame", -1), 9);
}

// The generic pair takes any key, and its write replaces: 7 and then 2 reads as 2, where a balance
// would have reached 9.
TEST_F(GameEconomyTest, GenericPairReadsZeroWhenAbsentAndReplaces) {
    EXPECT_EQ(eco->getPreffrenceValue("UPGRADE_TABLE_1_STEAK_"), 0);
    EXPECT_FALSE(prefs().hasKey("UPGRADE_TABLE_1_STEAK_"));
    eco->setPreffrenceValue("UPGRADE_TABLE_1_STEAK_", 7);
    EXPECT_EQ(eco->getPreffrenceValue("UPGRADE_TABLE_1_STEAK_"), 7);
    eco->setPreffrenceValue("UPGRADE_TABLE_1_STEAK_", 2);
    EXPECT_EQ(eco->getPreffrenceValue("UPGRADE_TABLE_1_STEAK_"), 2);
    // The pair and the properties meet in one store.
    eco->setPreffrenceValue("TotalCoins", 30);
    // The pair replaced the balance directly, so the coins read 30 through their own property.
    EXPECT_EQ(eco->SET_GET_TOTAL_COINS_OF_GAME(), 30);
}

TEST(GameEconomyRestart, SavedValuesSurviveANewRunOnTheSameSaveFile) {
    namespace fs = std::filesystem;
    // Of this process alone: other test runs on the machine use the temporary folder too.
    const fs::path dir = fs::path(::testing::TempDir()) / ("qf-state-restart-" + std::to_string(::getpid()));
    // Clears what an earlier run with the same process number may have left, since old values
    // would be added to.
    fs::remove_all(dir);
    const fs::path file = dir / PreferenceStore::saveFileName;
    {
        EngineConfig config;
        config.prefs = PreferenceStore::openFile(file);
        Engine engine(std::move(config));
        auto* eco = engine.createObject("Economy")->addComponent<GameEconomy>();
        eco->SET_GET_TOTAL_COINS_OF_GAME(50);
        eco->SUBTRACT_TOTAL_GEMS_OF_GAME(3);
        eco->PRICE_OF_TABLE_3_PIE(14);
        eco->setPreffrenceValue("LevelNumber", 12);
        // Saves explicitly, so the test does not depend on anything being written when the engine
        // is destroyed. The scope then ends the first run, and its economy is gone before the next
        // one is created; a second copy beside a living one would remove itself.
        engine.prefs().commit();
    }
    EngineConfig config;
    config.prefs = PreferenceStore::openFile(file);
    Engine engine(std::move(config));
    auto* eco = engine.createObject("Economy")->addComponent<GameEconomy>();
    EXPECT_EQ(eco->SET_GET_TOTAL_COINS_OF_GAME(), 50);
    EXPECT_EQ(eco->SET_GET_TOTAL_GEMS_OF_GAME(), -3);
    EXPECT_EQ(eco->PRICE_OF_TABLE_3_PIE(), 14);
    // This price was not written in the first run, so it still reads its default.
    EXPECT_EQ(eco->PRICE_OF_TABLE_3_CORN(), 8);
    EXPECT_EQ(eco->getPreffrenceValue("LevelNumber"), 12);
    fs::remove_all(dir);
}

// ---- Scene fields

struct IntFields : FieldVisitor {
    // Points at the component's own members, so a value can be read or changed through the map
    // while the component exists.
    std::map<std::string, int*> fields;
    // Keeps repeated names, which the map would merge; comparing the two sizes shows whether a
    // field was visited twice.
    std::vector<std::string> order;
    void field(std::string_view name, int& v) override {
        order.emplace_back(name);
        fields[std::string(name)] = &v;
    }
};

TEST_F(GameEconomyTest, SceneValuesAreFieldsWithTheirConstructionDefaults) {
    IntFields f;
    eco->visitFields(f);
    EXPECT_EQ(f.order.size(), f.fields.size()) << "each field listed once";
    const std::map<std::string, int> defaults{
        {"customerAngryStatusNumber", 1},    {"burnStatusNumber", 2},         {"binStatusNumber", 3},
        {"priceOfInstantBoostPack", 25},     {"priceOfNoBurntBoostPack", 30}, {"priceOfAutoServeBoostPack", 35},
        {"priceOfDoubeleCoinsBoostPack", 40}, {"priceOfNoAngryBoostPack", 35},
    };
    for (auto& [name, value] : defaults) {
        ASSERT_TRUE(f.fields.count(name)) << name;
        EXPECT_EQ(*f.fields[name], value) << name;
    }
    for (const char* name : {"instantBoostPack", "noBurntBoostPack", "doubeleCoinsBoostPack", "noAngryBoostPack",
                             "extraCustomerPack", "extraTimePack", "autoServeBoostPack", "secondChancePack",
                             "deliveryOfCupCakes"}) {
        ASSERT_TRUE(f.fields.count(name)) << name;
        // For these fields the test asks just for a positive starting value and leaves the exact
        // number open.
        EXPECT_GT(*f.fields[name], 0) << name;
    }
    // The 8 fields with exact values and the 9 positive ones make 17, so a newly added integer
    // field fails here until it is entered in one of the lists.
    EXPECT_EQ(f.fields.size(), 17u);
    *f.fields["secondChancePack"] = 6; // a scene file writes through the same list
    EXPECT_EQ(eco->secondChancePack, 6);
}

} // namespace
} // namespace qf
