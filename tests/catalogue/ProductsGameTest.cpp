// The catalogue component: its single-instance life, the forward lookup and the plate-to-dish match.
#include "catalogue/DishTable.h"
#include "catalogue/ProductsGame.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/WallClock.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>

namespace qf {
namespace {

using K = GameConstants;
using Keys = ProductsGame::ItemKeyList;

class ProductsGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue = engine.createObject("ProductsGame")->addComponent<ProductsGame>();
        // The first frame fills the dish lists; before it, even a correct plate would come back as
        // "Garbage".
        engine.step(1.0 / 60);
    }

    // Maps a restaurant index to its own finder. The default branch takes any index other than 0
    // to 5, so callers must keep to 0 to 6 or they silently search the last restaurant.
    std::string find(int restaurant, const Keys& keys) const {
        switch (restaurant) {
        case 0: return catalogue->findIdsOfTable1(keys);
        case 1: return catalogue->findIdsOfTable2(keys);
        case 2: return catalogue->findIdsOfTable3(keys);
        case 3: return catalogue->findIdsOfTable4(keys);
        case 4: return catalogue->findIdsOfTable5(keys);
        case 5: return catalogue->findIdsOfTable6(keys);
        default: return catalogue->findIdsOfTable7(keys);
        }
    }
    // The cast is unchecked and holds only while the engine runs on a RecordingPlatform. The
    // reference is to the live log, so later entries show up in it.
    const std::vector<std::string>& logs() { return static_cast<RecordingPlatform&>(engine.platform()).logs; }

    Engine engine;
    ProductsGame* catalogue = nullptr;
};

// Copies the table's views into strings that the tests can shuffle and edit without touching the
// table. An unknown id makes at() throw.
Keys keysOf(std::string_view id) {
    const auto& d = DishTable::entries().at(DishTable::indexOf(id));
    return {d.keys.begin(), d.keys.end()};
}

TEST(ProductsGameLife, ListsAreEmptyUntilStartAndFilledOnce) {
    Engine engine;
    auto* first = engine.createObject("Catalogue")->addComponent<ProductsGame>();
    // The instance is set as soon as the component is added, before any frame runs.
    EXPECT_EQ(ProductsGame::instance, first);
    const Keys* list = first->getIngridientsList("T1_A1", 0);
    ASSERT_NE(list, nullptr);
    // Before the start a known dish already has a list, which is empty rather than null. The same
    // pointer reads the filled list after the step, so callers may keep it across the start.
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(first->findIdsOfTable1(keysOf("T1_A1")), "Garbage");

    engine.step(1.0 / 60);
    EXPECT_EQ(*list, keysOf("T1_A1"));
    EXPECT_TRUE(first->gameObject()->persistent());

    // A later scene's copy removes itself and leaves the lists alone.
    GameObject* copyObject = engine.createObject("Catalogue");
    copyObject->addComponent<ProductsGame>();
    EXPECT_EQ(ProductsGame::instance, first);
    engine.step(1.0 / 60);
    EXPECT_EQ(ProductsGame::instance, first);
    // Only addresses are compared, because copyObject may already be destroyed after the step and
    // must not be dereferenced.
    EXPECT_TRUE(std::none_of(engine.roots().begin(), engine.roots().end(),
                             [&](auto& r) { return r.get() == copyObject; }));
    EXPECT_EQ(*first->getIngridientsList("T1_A1", 0), keysOf("T1_A1"));
    // If the copy had filled the lists a second time by appending, this would be 18.
    EXPECT_EQ(first->getIngridientsList("T7_D120", 6)->size(), 9u);
}

TEST(ProductsGameLife, InstanceClearsWhenItsObjectGoes) {
    {
        // The inner scope destroys the engine, and the component with it, before the last check. A
        // pointer left behind would dangle into the next test.
        Engine engine;
        engine.createObject("Catalogue")->addComponent<ProductsGame>();
        EXPECT_NE(ProductsGame::instance, nullptr);
    }
    EXPECT_EQ(ProductsGame::instance, nullptr);
}

TEST_F(ProductsGameTest, ForwardLookupHandsOutTheCatalogueList) {
    const Keys* a = catalogue->getIngridientsList("T1_A1", 0);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(*a, (Keys{"TABLE1_STEAK_PLATE", "TABLE1_STEAK"}));
    // The same address again means that the catalogue's own list is handed out, not a fresh copy.
    EXPECT_EQ(catalogue->getIngridientsList("T1_A1", 0), a);

    struct Case { std::string_view id; int table; };
    // The table index must fit the id: T2_A1 exists but belongs to index 1. A trailing space or
    // lower case is enough to get null.
    const Case none[] = {{"T2_A1", 0}, {"T1_A1", 7}, {"T1_A1", -1}, {"t1_a1", 0}, {"", 0},
                         {"Garbage", 0}, {"T7_B9", 6}, {"T1_A1 ", 0}};
    for (const auto& c : none) EXPECT_EQ(catalogue->getIngridientsList(c.id, c.table), nullptr) << c.id;
}

TEST_F(ProductsGameTest, EveryDishIsFoundFromAShuffledCopyOfItsList) {
    // A fixed seed makes the shuffles repeat on each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    for (const auto& d : DishTable::entries()) {
        Keys keys(d.keys.begin(), d.keys.end());
        for (int round = 0; round < 3; ++round) {
            std::shuffle(keys.begin(), keys.end(), rng);
            const Keys before = keys;
            EXPECT_EQ(find(d.restaurant, keys), d.id) << d.id;
            EXPECT_EQ(keys, before); // the argument is left as it was
        }
    }
}

TEST_F(ProductsGameTest, DishesOfAnotherRestaurantAreGarbage) {
    for (const auto& d : DishTable::entries()) {
        Keys keys(d.keys.begin(), d.keys.end());
        // The neighbouring restaurant, wrapping from 6 back to 0.
        int other = (d.restaurant + 1) % DishTable::restaurantCount;
        EXPECT_EQ(find(other, keys), "Garbage") << d.id;
    }
}

TEST_F(ProductsGameTest, PerturbedListsAreGarbage) {
    struct Case {
        const char* what;
        // Takes the list by value, so a change never reaches the original. The lambdas capture
        // nothing, which is what lets them convert to a plain function pointer.
        Keys (*perturb)(Keys);
    };
    const Case cases[] = {
        {"a key dropped", [](Keys k) { k.pop_back(); return k; }},
        {"the first key dropped", [](Keys k) { k.erase(k.begin()); return k; }},
        {"a key doubled", [](Keys k) { k.push_back(k.back()); return k; }},
        {"a key replaced by another of the dish", [](Keys k) { k.back() = k.front(); return k; }},
        {"a foreign key added", [](Keys k) { k.push_back("TABLE8_SOMETHING"); return k; }},
        {"a foreign key in place", [](Keys k) { k.back() = "TABLE8_SOMETHING"; return k; }},
        {"a key in lower case", [](Keys k) {
             // Going through unsigned char matters because tolower is undefined for negative
             // values other than EOF.
             for (char& ch : k.back()) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
             return k;
         }},
        {"restaurant 2's juice added", [](Keys k) { k.emplace_back(K::table2Juice); return k; }},
        {"restaurant 2's white sauce added", [](Keys k) { k.emplace_back(K::table2SauceWhite); return k; }},
    };
    for (const auto& d : DishTable::entries()) {
        Keys keys(d.keys.begin(), d.keys.end());
        for (const auto& c : cases) {
            Keys changed = c.perturb(keys);
            // In a one-key dish the front is also the back, so replacing one by the other changes
            // nothing and the dish would rightly be found.
            if (ProductsGame::CompareList(keys, changed)) continue; // a one-key dish replaced by itself
            std::string id = find(d.restaurant, changed);
            // Dropping or swapping a key can leave another real dish; it must then be that one.
            if (id != "Garbage") {
                int n = DishTable::indexOf(id);
                ASSERT_GE(n, 0) << id;
                EXPECT_NE(id, d.id) << d.id << ": " << c.what;
                EXPECT_TRUE(ProductsGame::CompareList(DishTable::entries()[n].keys, changed)) << d.id << ": " << c.what;
            }
        }
    }
    // An empty plate matches no dish in any restaurant.
    for (int r = 0; r < DishTable::restaurantCount; ++r) EXPECT_EQ(find(r, {}), "Garbage") << r;
}

TEST_F(ProductsGameTest, NamedMatchCases) {
    struct Case { int restaurant; Keys keys; std::string expected; };
    // T7_D13 is two mango and one pistachio scoop, T7_D25 the reverse. One of each with the
    // chocolate doubled also makes six keys but is no dish, so neither the length nor the distinct
    // keys are enough to match.
    const Case cases[] = {
        {0, {"TABLE1_STEAK", "TABLE1_STEAK_PLATE"}, "T1_A1"},
        {0, {"TABLE1_STEAK_PLATE", "TABLE1_STEAK", "TABLE1_STEAK"}, "Garbage"},
        {0, {"TABLE1_STEAK_PLATE"}, "Garbage"},
        {0, {"TABLE1_CAKE"}, "T1_C1"},
        {1, {"TABLE2_JUICE"}, "Garbage"},
        {1, {"TABLE2_OCTOPUS_PALTE", "TABLE2_OCTOPUS", "TABLE2_GRAM", "TABLE2_WHITE_SAUCE"}, "Garbage"},
        {6, {"TABLE7_ICECREAM_PLATE", "TABLE7_WAFER_ICECREAM", "TABLE7_MANGO_ICECREAM_1", "TABLE7_MANGO_ICECREAM_1",
             "TABLE7_PISTA_ICECREAM_2", "TABLE7_CHOCOLATEiCECREAM"}, "T7_D13"},
        {6, {"TABLE7_ICECREAM_PLATE", "TABLE7_WAFER_ICECREAM", "TABLE7_PISTA_ICECREAM_2", "TABLE7_MANGO_ICECREAM_1",
             "TABLE7_PISTA_ICECREAM_2", "TABLE7_CHOCOLATEiCECREAM"}, "T7_D25"},
        {6, {"TABLE7_ICECREAM_PLATE", "TABLE7_WAFER_ICECREAM", "TABLE7_MANGO_ICECREAM_1", "TABLE7_PISTA_ICECREAM_2",
             "TABLE7_CHOCOLATEiCECREAM", "TABLE7_CHOCOLATEiCECREAM"}, "Garbage"},
        {6, {"TABLE7_ICECREAM_PLATE", "TABLE7_WAFER_ICECREAM", "TABLE7_MANGO_ICECREAM_1", "TABLE7_MANGO_ICECREAM_1",
             "TABLE7_PISTA_ICECREAM_2", "TABLE7_CHOCOLATEICECREAM"}, "Garbage"},
    };
    for (const auto& c : cases) EXPECT_EQ(find(c.restaurant, c.keys), c.expected) << c.expected;
}

TEST_F(ProductsGameTest, BowlPairsThatDifferOnlyInScoopCounts) {
    // Mixes 2/3, 4/5 and 7/8 hold the same two flavours, each doubling the other one.
    const std::pair<int, int> mixPairs[] = {{2, 3}, {4, 5}, {7, 8}};
    int pairs = 0;
    for (auto [a, b] : mixPairs) {
        // With pair 2/3 and set 1 the ids are 12 * 1 + 1 = 13 and 12 * 2 + 1 = 25; the set number
        // stays equal so that the toppings agree.
        for (int set = 1; set <= 12; ++set) {
            std::string idA = "T7_D" + std::to_string(12 * (a - 1) + set);
            std::string idB = "T7_D" + std::to_string(12 * (b - 1) + set);
            Keys ka = keysOf(idA), kb = keysOf(idB);
            // Same distinct keys and same length, so only counting each key can tell the two bowls
            // apart.
            EXPECT_EQ(std::set<std::string>(ka.begin(), ka.end()), std::set<std::string>(kb.begin(), kb.end()));
            EXPECT_EQ(ka.size(), kb.size());
            EXPECT_FALSE(ProductsGame::CompareList(ka, kb)) << idA << " " << idB;
            // Reversing the lists makes sure that the finder does not lean on the stored order.
            std::reverse(ka.begin(), ka.end());
            std::reverse(kb.begin(), kb.end());
            EXPECT_EQ(catalogue->findIdsOfTable7(ka), idA);
            EXPECT_EQ(catalogue->findIdsOfTable7(kb), idB);
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 36);
}

TEST_F(ProductsGameTest, OnlyTheEventLookupLogsAMiss) {
    for (int r = 0; r < DishTable::restaurantCount; ++r) find(r, {"nothing"});
    // Seven misses leave one line, so six of the seven finders stay silent.
    EXPECT_EQ(logs(), (std::vector<std::string>{"No list isFound :"}));
    catalogue->findIdsOfTable5(keysOf("T5_D1"));
    // A successful lookup adds nothing to the log.
    EXPECT_EQ(logs().size(), 1u);
}

TEST(CompareList, CountsEveryValue) {
    using V = std::vector<int>;
    struct Case { V a1, a2; bool expected; };
    // {1, 1, 2} against {1, 2, 2} is the telling row: equal length and equal distinct values, but
    // 1 stands twice on one side and once on the other.
    const Case cases[] = {
        {{}, {}, true},           {{1, 2, 3}, {3, 1, 2}, true}, {{1, 1, 2}, {1, 2, 2}, false},
        {{1, 2}, {1, 2, 2}, false}, {{1, 1}, {1, 1}, true},     {{1, 2}, {1, 3}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ProductsGame::CompareList(c.a1, c.a2), c.expected);
        // Swapping the arguments catches a comparison that walks only one list and misses what the
        // other has in excess.
        EXPECT_EQ(ProductsGame::CompareList(c.a2, c.a1), c.expected);
    }
}

} // namespace
} // namespace qf
