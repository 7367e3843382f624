// Order icons: refilling a restaurant's icon list from the sprite fields, naming and lookup.
#include "catalogue/DishTable.h"
#include "catalogue/ProductsGame.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/PreferenceStore.h"
#include "engine/WallClock.h"
#include "engine/SpriteLibrary.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qf {
namespace {

// Gives every sprite field the shared sprite whose art is the field's name.
class SpriteFiller : public FieldVisitor {
public:
    explicit SpriteFiller(SpriteLibrary& sprites) : sprites_(sprites) {}
    // The field arrives by reference, so the assignment fills the component itself. Each field
    // gets its own sprite, which keeps a rename of one from showing up in another unless a test
    // shares them on purpose.
    void field(std::string_view name, SpritePtr& s) override {
        s = sprites_.get(name);
        names.push_back(std::string(name));
    }
    // Sprite lists are only recorded by name and stay untouched; loadTableStuff is what fills
    // them.
    void field(std::string_view name, std::vector<SpritePtr>&) override { lists.push_back(std::string(name)); }
    std::vector<std::string> names, lists;

private:
    SpriteLibrary& sprites_;
};

class OrderIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        catalogue = engine.createObject("ProductsGame")->addComponent<ProductsGame>();
        // The catalogue needs one frame before its lookups work. The fields are filled afterwards,
        // so the icon lists stay empty until a test calls loadTableStuff.
        engine.step(1.0 / 60);
        SpriteFiller filler(engine.sprites());
        catalogue->visitFields(filler);
        fieldNames = filler.names;
        listNames = filler.lists;
    }
    // The library hands back the same shared sprite for a name each time, so the result can be
    // compared by pointer with what the catalogue holds and shows any renaming done since.
    SpritePtr art(std::string_view field) { return engine.sprites().get(field); }
    // Returns the live list, not a copy, so a later refill shows through the reference. r must be
    // 0 to 6, as nothing checks it here.
    std::vector<SpritePtr>& list(int r) {
        std::vector<SpritePtr>* lists[] = {&catalogue->table1SpriteList, &catalogue->table2SpriteList,
                                           &catalogue->table3SpriteList, &catalogue->table4SpriteList,
                                           &catalogue->table5SpriteList, &catalogue->table6SpriteList,
                                           &catalogue->table7SpriteList};
        return *lists[r];
    }
    std::vector<std::string> names(const std::vector<SpritePtr>& list) {
        std::vector<std::string> out;
        for (auto& s : list) out.push_back(s ? s->name : "<none>");
        return out;
    }

    // Each test gets its own engine and therefore its own sprite library, so renamed sprites do
    // not leak from one test to the next.
    Engine engine;
    ProductsGame* catalogue = nullptr;
    std::vector<std::string> fieldNames, listNames;
};

TEST_F(OrderIconsTest, FieldsAreListedOnce) {
    EXPECT_EQ(fieldNames.size(), 119u);
    // The set would shrink if the visitor reported a field twice.
    EXPECT_EQ(std::set<std::string>(fieldNames.begin(), fieldNames.end()).size(), 119u);
    EXPECT_EQ(listNames, (std::vector<std::string>{"table1SpriteList", "table2SpriteList", "table3SpriteList",
                                                   "table4SpriteList", "table5SpriteList", "table6SpriteList",
                                                   "table7SpriteList"}));
}

TEST_F(OrderIconsTest, EveryKeyOfARestaurantsDishesHasOneIcon) {
    for (int r = 0; r < DishTable::restaurantCount; ++r) catalogue->loadTableStuff(r);
    // The sizes add up to 120, one more than the 119 fields, because restaurant index 1 lists one
    // sprite twice.
    const size_t sizes[] = {12, 12, 20, 19, 16, 20, 21};
    for (int r = 0; r < DishTable::restaurantCount; ++r) {
        EXPECT_EQ(list(r).size(), sizes[r]) << r;
        std::set<std::string> keys;
        for (int n = DishTable::firstOf(r); n < DishTable::endOf(r); ++n)
            for (auto k : DishTable::entries()[n].keys) keys.emplace(k);
        auto listed = names(list(r));
        // Compared as sets, so order and the doubled entry do not matter. The check runs both
        // ways: no dish key lacks an icon, and no icon carries a name that the restaurant's dishes
        // do not use.
        EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), keys) << r;
        for (const auto& key : keys) {
            SpritePtr s = catalogue->getSprite(key, r);
            ASSERT_NE(s, nullptr) << key;
            EXPECT_EQ(s->name, key);
        }
    }
}

TEST_F(OrderIconsTest, ListOrderAndNames) {
    catalogue->loadTableStuff(1);
    EXPECT_EQ(names(catalogue->table2SpriteList),
              (std::vector<std::string>{"TABLE2_CUCUMBER", "TABLE2_ONION", "TABLE2_EGG", "TABLE2_PASTA",
                                        "TABLE2_LOBSTER", "TABLE2_OCTOPUS", "TABLE2_VEGI_CUP", "TABLE2_JALEBI",
                                        "TABLE2_LOBSTER_PALTE", "TABLE2_OCTOPUS_PALTE", "TABLE2_OCTOPUS_PALTE",
                                        "TABLE2_GRAM"}));
    // Positions 9 and 10 are the same sprite object, not two sprites with equal names.
    EXPECT_EQ(catalogue->table2SpriteList[9], catalogue->table2SpriteList[10]);
    EXPECT_EQ(catalogue->getSprite("TABLE2_OCTOPUS_PALTE", 1), art("table2BreadPlateSprite"));

    catalogue->loadTableStuff(0);
    // The key given to a sprite need not resemble its field: the cucumber key sits on
    // table1OctopusSaladSprite. Look icons up by key and never derive one from the other.
    EXPECT_EQ(art("table1OctopusSaladSprite")->name, "TABLE1_CUCUMBER");
    EXPECT_EQ(catalogue->getSprite("TABLE1_CUCUMBER", 0), art("table1OctopusSaladSprite"));
    EXPECT_EQ(catalogue->table1SpriteList.front(), art("table1OctopusPlateSprite"));
    EXPECT_EQ(catalogue->table1SpriteList.back(), art("table1CakeSprite"));
    // The art never changes with the name.
    EXPECT_EQ(art("table1OctopusSaladSprite")->art, "table1OctopusSaladSprite");
}

TEST_F(OrderIconsTest, RefillIsIdempotent) {
    for (int r = 0; r < DishTable::restaurantCount; ++r) {
        catalogue->loadTableStuff(r);
        // This copies the list, so the comparison shows that a second refill rebuilds it with the
        // same pointers in the same places instead of appending to it.
        auto once = list(r);
        catalogue->loadTableStuff(r);
        EXPECT_EQ(list(r), once) << r;
    }
}

TEST_F(OrderIconsTest, ARefillTakesTheFieldsAsTheyStandNow) {
    catalogue->loadTableStuff(2);
    SpritePtr stage2 = engine.sprites().get("pie_stage_2");
    catalogue->table3PieSprite = stage2;
    // Assigning the field does not touch the list. The old sprite is still found under the key
    // until the next refill.
    EXPECT_EQ(catalogue->getSprite("TABLE3_PIE", 2), art("table3PieSprite"));
    catalogue->loadTableStuff(2);
    // The refill puts the new sprite in the old one's place, and the list stays at 20 entries.
    EXPECT_EQ(catalogue->getSprite("TABLE3_PIE", 2), stage2);
    EXPECT_EQ(catalogue->table3SpriteList.size(), 20u);
}

TEST_F(OrderIconsTest, ASharedSpriteKeepsTheNameGivenLast) {
    struct Case {
        int table;
        // Pointers to members let each row pick the two fields that will share a sprite; they are
        // applied below with ->*.
        SpritePtr ProductsGame::*a;
        SpritePtr ProductsGame::*b;
        std::string lastName; // by the restaurant's renaming order
        std::string lostName;
    };
    const Case cases[] = {
        // Positions 9 and 10 of restaurant 1 are renamed 10 first, then 9.
        {0, &ProductsGame::table1CuttleFishSauceSprite, &ProductsGame::table1OctopusFriesSprite, "TABLE1_RED_SAUCE",
         "TABLE1_OCTOPUS_FRIES"},
        // Restaurant 5 renames its juice first of all.
        {4, &ProductsGame::table5JuiceSprite, &ProductsGame::table5TakoyakiSprite, "TABLE5_TAKOYAKI", "TABLE5_JUICE"},
        // Restaurant 6 renames its coconut (position 18) first and its ice cup (20) last.
        {5, &ProductsGame::table6IceCupSprite, &ProductsGame::table6CoconutSprite, "TABLE6_ICE_CUP",
         "TABLE6_COCONUT"},
    };
    for (const auto& c : cases) {
        // Each round gets the same sprite object, so restaurants from earlier rows still hold it
        // and see it renamed. That does no harm, because each row only checks its own restaurant
        // right after its refill.
        SpritePtr shared = engine.sprites().get("shared_art");
        catalogue->*c.a = shared;
        catalogue->*c.b = shared;
        catalogue->loadTableStuff(c.table);
        EXPECT_EQ(shared->name, c.lastName);
        EXPECT_EQ(catalogue->getSprite(c.lastName, c.table), shared);
        // Both positions hold one sprite and a sprite has one name, so the earlier name is
        // overwritten and finds nothing.
        EXPECT_EQ(catalogue->getSprite(c.lostName, c.table), nullptr) << c.lostName;
    }
}

TEST_F(OrderIconsTest, RenamingReachesEveryHolderOfTheSprite) {
    // The same art standing in two restaurants: the later refill renames it for both.
    SpritePtr juice = engine.sprites().get("juice_glass");
    catalogue->table1juiceSprite = juice;
    catalogue->table3juiceSprite = juice;
    catalogue->loadTableStuff(0);
    EXPECT_EQ(catalogue->getSprite("TABLE1_JUICE", 0), juice);
    catalogue->loadTableStuff(2);
    // The name lives in the shared sprite: TABLE1_JUICE after the first refill, TABLE3_JUICE after
    // the second. Restaurant index 0 still lists the sprite but no longer finds it under its own
    // key, so the order of refills matters when art is shared.
    EXPECT_EQ(engine.sprites().get("juice_glass")->name, "TABLE3_JUICE");
    EXPECT_EQ(catalogue->getSprite("TABLE1_JUICE", 0), nullptr);
    EXPECT_EQ(catalogue->getSprite("TABLE3_JUICE", 2), juice);
}

TEST_F(OrderIconsTest, LookupsThatFindNothing) {
    catalogue->loadTableStuff(6);
    // The lower-case i is part of the key, and the lookup does not fold case.
    EXPECT_NE(catalogue->getSprite("TABLE7_CHOCOLATEiCECREAM", 6), nullptr);
    EXPECT_EQ(catalogue->getSprite("TABLE7_CHOCOLATEICECREAM", 6), nullptr);
    EXPECT_EQ(catalogue->getSprite("TABLE7_CHOCOLATEiCECREAM", 5), nullptr); // other restaurant
    EXPECT_EQ(catalogue->getSprite("TABLE3_PIE", 2), nullptr);               // not refilled yet
    EXPECT_EQ(catalogue->getSprite("", 6), nullptr);
    // An index outside 0 to 6 gives null rather than a read outside the lists.
    for (int bad : {-1, 7, 100}) EXPECT_EQ(catalogue->getSprite("TABLE7_CHOCOLATEiCECREAM", bad), nullptr);
}

TEST_F(OrderIconsTest, AnIndexOutsideTheRestaurantsChangesNothing) {
    catalogue->loadTableStuff(0);
    auto before = names(catalogue->table1SpriteList);
    for (int bad : {-1, 7, 42}) catalogue->loadTableStuff(bad);
    EXPECT_EQ(names(catalogue->table1SpriteList), before);
    EXPECT_TRUE(catalogue->table2SpriteList.empty());
    // The sprite still has the name it was created with, so no renaming took place for a
    // restaurant that was not refilled.
    EXPECT_EQ(art("table2BreadPlateSprite")->name, "table2BreadPlateSprite"); // the library's own name
}

TEST_F(OrderIconsTest, AnEmptyFieldKeepsItsPlaceAndIsNeverFound) {
    catalogue->table4CakeSprite = nullptr;
    catalogue->loadTableStuff(3);
    ASSERT_EQ(catalogue->table4SpriteList.size(), 19u);
    // The empty field is still pushed, so the icons after it do not move up and the size stays 19.
    EXPECT_EQ(catalogue->table4SpriteList[7], nullptr);
    // Neither the renaming nor the lookup may dereference the empty slot, and the restaurant's
    // other icons must still be found.
    EXPECT_EQ(catalogue->getSprite("TABLE4_CAKE", 3), nullptr);
    EXPECT_NE(catalogue->getSprite("TABLE4_CAKE_PLATE", 3), nullptr);
}

TEST(OrderIconsBeforeStart, NothingIsLaidOutYet) {
    Engine engine;
    auto* catalogue = engine.createObject("ProductsGame")->addComponent<ProductsGame>();
    catalogue->table1CakeSprite = engine.sprites().get("cake");
    catalogue->loadTableStuff(0);
    EXPECT_EQ(catalogue->getSprite("TABLE1_CAKE", 0), nullptr);
    // The refill is not called again after this step, yet the lookup below succeeds, so the first
    // frame is what makes the icon available.
    engine.step(1.0 / 60);
    EXPECT_EQ(catalogue->getSprite("TABLE1_CAKE", 0), engine.sprites().get("cake"));
}

} // namespace
} // namespace qf
