// The static dish table: sizes, shapes of the lists, the bowl rule and the catalogue dump.
#include "catalogue/CatalogueCommands.h"
#include "catalogue/DishTable.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace qf {
namespace {

using K = GameConstants;

// Order drops out and counts stay: {a, b, b} equals {b, a, b} but differs from {a, a, b}. The
// elements are views, so the key text has to outlive the set.
std::multiset<std::string_view> asMultiset(const DishEntry& d) { return {d.keys.begin(), d.keys.end()}; }

// An unknown id gives a negative index. EXPECT_GE records it by name but does not stop, and at()
// then throws, since -1 turns into a huge unsigned position. The test ends there instead of
// reading outside the table.
const DishEntry& dish(std::string_view id) {
    int n = DishTable::indexOf(id);
    EXPECT_GE(n, 0) << id;
    return DishTable::entries().at(n);
}

TEST(DishTable, DishesAndKeysPerRestaurant) {
    struct Size { int dishes; size_t keys; };
    // Row r belongs to restaurant index r. The rows add up to the totals checked after the loop:
    // 12+8+20+29+25+45+135 = 274 dishes and 38+23+63+97+85+179+968 = 1453 keys. A change to the
    // menu has to adjust both the row and the total.
    const Size expected[] = {{12, 38}, {8, 23}, {20, 63}, {29, 97}, {25, 85}, {45, 179}, {135, 968}};
    size_t allKeys = 0;
    for (int r = 0; r < DishTable::restaurantCount; ++r) {
        size_t keys = 0;
        // firstOf and endOf bound a half-open range, so their difference is the dish count and a
        // restaurant's dishes have to stand next to each other in the table.
        for (int n = DishTable::firstOf(r); n < DishTable::endOf(r); ++n) {
            EXPECT_EQ(DishTable::entries()[n].restaurant, r);
            keys += DishTable::entries()[n].keys.size();
        }
        EXPECT_EQ(DishTable::endOf(r) - DishTable::firstOf(r), expected[r].dishes) << "restaurant " << r;
        EXPECT_EQ(keys, expected[r].keys) << "restaurant " << r;
        allKeys += keys;
    }
    EXPECT_EQ(DishTable::entries().size(), 274u);
    EXPECT_EQ(allKeys, 1453u);
    // One step past either end, at 7 and at -1, the bound is 0 rather than an error.
    EXPECT_EQ(DishTable::endOf(7), 0);
    EXPECT_EQ(DishTable::firstOf(-1), 0);
}

TEST(DishTable, IdsRunInCatalogueOrder) {
    // Restaurant, then line letter, then variant number.
    const auto& all = DishTable::entries();
    // "T7_D120" ranks as ('7', 'D', 120). The variant is compared as a number because plain text
    // order would put T7_D10 before T7_D9.
    auto rank = [](const DishEntry& d) {
        return std::tuple(d.id[1], d.id[3], std::stoi(d.id.substr(4)));
    };
    // The strict less-than between neighbours also rules out duplicate ids, since two equal ranks
    // would fail.
    for (size_t n = 1; n < all.size(); ++n) EXPECT_LT(rank(all[n - 1]), rank(all[n])) << all[n].id;
    for (const auto& d : all) {
        EXPECT_EQ(d.id[0], 'T');
        // Ids count restaurants from 1 and the field counts from 0: '7' - '1' = 6.
        EXPECT_EQ(d.id[1] - '1', d.restaurant) << d.id;
        EXPECT_NE(d.id[4], '0') << d.id; // no leading zero
        // The pointer difference is the entry's position, which works because d is a reference
        // into the table; a copy would have an unrelated address.
        EXPECT_EQ(DishTable::indexOf(d.id), &d - all.data());
    }
}

TEST(DishTable, NoTwoDishesHoldTheSameKeysWithTheSameCounts) {
    std::map<std::multiset<std::string_view>, std::string> seen;
    for (const auto& d : DishTable::entries()) {
        // When the same keys and counts are already in the map, emplace keeps the earlier entry
        // and returns it, so the message can name both dishes. Two such dishes could not be told
        // apart when a plate is matched back to an id.
        auto [it, fresh] = seen.emplace(asMultiset(d), d.id);
        EXPECT_TRUE(fresh) << d.id << " repeats " << it->second;
    }
}

TEST(DishTable, OnlyBowlsRepeatAKey) {
    int repeating = 0;
    for (const auto& d : DishTable::entries()) {
        // The set collapses repeats, so equal sizes mean that each key stands once.
        std::set<std::string_view> distinct(d.keys.begin(), d.keys.end());
        if (distinct.size() == d.keys.size()) continue;
        ++repeating;
        // rfind with start position 0 can only match at the beginning, which makes it a prefix
        // test.
        EXPECT_EQ(d.id.rfind("T7_D", 0), 0u) << d.id;
    }
    // Of the 120 bowls, the 12 from T7_D109 on have three different scoops and repeat nothing: 120
    // - 12 = 108. Toppings never repeat, so the other 108 owe their repeat to the scoops.
    EXPECT_EQ(repeating, 108);
}

TEST(DishTable, SingleKeyDishesAreTheReadyItems) {
    std::vector<std::string> single;
    for (const auto& d : DishTable::entries())
        if (d.keys.size() == 1) single.push_back(d.id);
    // Comparing vectors fixes the order as well as the members, so the ids must be listed in table
    // order.
    EXPECT_EQ(single, (std::vector<std::string>{"T1_C1", "T1_D1", "T2_C1", "T2_D1", "T3_E1", "T4_C1", "T4_D1",
                                                "T4_E1", "T5_D1", "T6_D1", "T7_C1"}));
}

TEST(DishTable, LongestLists) {
    for (const auto& d : DishTable::entries()) {
        bool sixLong = d.id == "T6_A30" || d.id == "T6_A31" || d.id == "T6_A32";
        if (d.restaurant < 6) {
            // Comparing the two booleans checks both directions: the three named dishes must have
            // six keys, and no other dish of the first six restaurants may.
            EXPECT_EQ(d.keys.size() == 6, sixLong) << d.id;
        }
        // Nine is a full bowl: plate, wafer, three scoops, chocolate and three toppings.
        EXPECT_LE(d.keys.size(), d.restaurant < 6 ? 6u : 9u) << d.id;
    }
}

TEST(DishTable, KeysThatStandInNoDish) {
    // Both constants exist as keys, yet no dish asks for them, so a plate holding either one
    // cannot match.
    const std::string_view unused[] = {K::table2Juice, K::table2SauceWhite};
    for (const auto& d : DishTable::entries())
        for (auto key : unused) EXPECT_EQ(std::count(d.keys.begin(), d.keys.end(), key), 0) << d.id;
}

TEST(DishTable, SpotChecksAgainstTheMenu) {
    // The expected keys are written out as text instead of through the constants, so a changed
    // constant shows up here. Odd spellings such as PALTE are part of the key, and list order
    // counts too.
    EXPECT_EQ(dish("T1_A1").keys, (std::vector<std::string_view>{"TABLE1_STEAK_PLATE", "TABLE1_STEAK"}));
    EXPECT_EQ(dish("T2_B3").keys,
              (std::vector<std::string_view>{"TABLE2_LOBSTER_PALTE", "TABLE2_LOBSTER", "TABLE2_EGG", "TABLE2_PASTA"}));
    EXPECT_EQ(dish("T5_C6").keys, (std::vector<std::string_view>{"TABLE5_TAKOYAKI_PLATE", "TABLE5_TAKOYAKI",
                                                                "TABLE5_GREEN_LEVER", "TABLE5_GREEN_SAUCE"}));
    EXPECT_EQ(dish("T7_A6").keys, (std::vector<std::string_view>{"TABLE7_WAFR_PLATE", "TABLE7_WAFERS",
                                                                "TABLE7_CHOCOLATE", "TABLE7_BANANA"}));
    EXPECT_EQ(dish("T7_D30").keys,
              (std::vector<std::string_view>{"TABLE7_ICECREAM_PLATE", "TABLE7_WAFER_ICECREAM",
                                             "TABLE7_PISTA_ICECREAM_2", "TABLE7_PISTA_ICECREAM_2",
                                             "TABLE7_MANGO_ICECREAM_1", "TABLE7_CHOCOLATEiCECREAM",
                                             "TABLE7_CANDIES_ICECREAM", "TABLE7_BERRIES_ICECREAM"}));
    EXPECT_EQ(dish("T7_D120").keys.size(), 9u);
}

TEST(DishTable, BowlLayout) {
    const std::set<std::string_view> scoops = {K::table7IceCream_Mango, K::table7IceCream_Pista,
                                               K::table7IceCream_Strabery};
    const std::set<std::string_view> toppings = {K::table7IceCreamCandies, K::table7IceCreamStrabery,
                                                 K::table7IceCreamBerries, K::table7IceCreamPineApple};
    // The bowls are ten scoop mixes with twelve topping sets each, numbered 12 * (mix - 1) + set.
    // T7_D120 is mix 10, set 12.
    for (int n = 1; n <= 120; ++n) {
        const auto& k = dish("T7_D" + std::to_string(n)).keys;
        // A fatal check, because positions 0 to 5 are read directly below and a shorter list would
        // be read past its end.
        ASSERT_GE(k.size(), 6u);
        EXPECT_EQ(k[0], K::table7IceCreamPlate);
        EXPECT_EQ(k[1], K::table7IceCreamWafers);
        for (int i = 2; i < 5; ++i) EXPECT_TRUE(scoops.count(k[i])) << n;
        EXPECT_EQ(k[5], K::table7IceCreamChocolate);
        std::set<std::string_view> tops(k.begin() + 6, k.end());
        // Everything from position 6 on is a topping; equal sizes mean none is doubled.
        EXPECT_EQ(tops.size(), k.size() - 6) << n;
        for (auto t : tops) EXPECT_TRUE(toppings.count(t)) << n;
        // Barring this pair leaves 12 of the 16 possible subsets of four toppings, and at most
        // three toppings in one bowl.
        EXPECT_FALSE(tops.count(K::table7IceCreamBerries) && tops.count(K::table7IceCreamPineApple)) << n;
        // Three different scoops only in the last mix.
        std::set<std::string_view> flavours(k.begin() + 2, k.begin() + 5);
        // Mix 10 starts at 12 * 9 + 1 = 109. The equality fails both for an earlier bowl with
        // three flavours and for a later one with fewer.
        EXPECT_EQ(flavours.size() == 3, n >= 109) << n;
    }
}

TEST(DishTable, OneBowlListsStrawberryBeforeBerries) {
    for (int mix = 1; mix <= 10; ++mix) {
        // Picks topping set 9 of each mix. Mix 3 gives 12 * 2 + 9 = 33, so T7_D33 is the one bowl
        // with strawberry first. Matching a plate ignores this order, but the stored list and the
        // dump show it.
        const auto& k = dish("T7_D" + std::to_string(12 * (mix - 1) + 9)).keys;
        ASSERT_EQ(k.size(), 8u);
        std::vector<std::string_view> tail(k.begin() + 6, k.end());
        auto expected = mix == 3 ? std::vector<std::string_view>{K::table7IceCreamStrabery, K::table7IceCreamBerries}
                                 : std::vector<std::string_view>{K::table7IceCreamBerries, K::table7IceCreamStrabery};
        EXPECT_EQ(tail, expected) << mix;
    }
}

TEST(DishTable, NoWaferHoldsBothChocolates) {
    for (int n = DishTable::firstOf(6); n < DishTable::endOf(6); ++n) {
        const auto& d = DishTable::entries()[n];
        if (d.id.rfind("T7_A", 0) != 0) continue;
        bool flower = std::count(d.keys.begin(), d.keys.end(), K::table7FlowerChoco) > 0;
        bool plain = std::count(d.keys.begin(), d.keys.end(), K::table7ChocolateWafer) > 0;
        EXPECT_FALSE(flower && plain) << d.id;
    }
}

TEST(DishTable, IsDishOfRestaurant) {
    struct Case { int restaurant; std::string_view id; bool expected; };
    // An id must match exactly and belong to the given restaurant. Case, a leading zero and a
    // leading space each break the match, and "Garbage", the finders' answer for a miss, is not a
    // dish either.
    const Case cases[] = {
        {0, "T1_A1", true},   {6, "T7_D120", true}, {4, "T5_D1", true},   {1, "T1_A1", false},
        {0, "t1_a1", false},  {0, "T1_A6", false},  {6, "T7_B9", false},  {6, "T7_D121", false},
        {7, "T1_A1", false},  {-1, "T1_A1", false}, {0, "", false},       {0, "Garbage", false},
        {0, "T1_A01", false}, {0, " T1_A1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isDishOfRestaurant(c.restaurant, c.id), c.expected) << c.restaurant << " " << c.id;
}

TEST(CatalogueDump, OneJsonLinePerDishInCatalogueOrder) {
    std::ostringstream out;
    EXPECT_EQ(dumpCatalogue(out), 0);
    std::istringstream lines(out.str());
    std::string line;
    size_t n = 0;
    const auto& all = DishTable::entries();
    while (std::getline(lines, line)) {
        // Stops before all[n] is read if the dump has too many lines; the final count of 274
        // catches too few.
        ASSERT_LT(n, all.size());
        auto j = nlohmann::json::parse(line);
        // Exactly three members, so an extra field in the dump fails even when the known ones are
        // right.
        EXPECT_EQ(j.size(), 3u);
        EXPECT_EQ(j["id"], all[n].id);
        EXPECT_EQ(j["restaurant"], all[n].restaurant);
        std::vector<std::string> keys(all[n].keys.begin(), all[n].keys.end());
        EXPECT_EQ(j["keys"].get<std::vector<std::string>>(), keys);
        ++n;
    }
    EXPECT_EQ(n, 274u);
    // Parsing ignores member order and spacing, so the raw first line is compared to pin both.
    EXPECT_EQ(out.str().substr(0, out.str().find('\n')),
              R"({"id": "T1_A1", "restaurant": 0, "keys": ["TABLE1_STEAK_PLATE", "TABLE1_STEAK"]})");
}

} // namespace
} // namespace qf
