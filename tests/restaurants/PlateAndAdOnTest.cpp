// Restaurant 1's plates and add-ons: what a plate's contents make, slots, prices, salads
// beneath, serving, the double-tap throw-away and the tutorial ids of the routing.
#include "restaurants/R1Kitchen.h"

#include "restaurants/r1/Table1_CuttleFishBread.h"
#include "restaurants/r1/Table1_CuttleFishSalad.h"
#include "restaurants/r1/Table1_CuttleFishSauce.h"
#include "restaurants/r1/Table1_CuttleFish.h"
#include "restaurants/r1/Table1_CuttleFishPlate.h"
#include "restaurants/r1/Table1_Octopus.h"
#include "restaurants/r1/Table1_OctopusFries.h"
#include "restaurants/r1/Table1_OctopusPlate.h"
#include "restaurants/r1/Table1_OctopusSalad.h"
#include "restaurants/r1/Table1_OctopusSandwich.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

namespace qf::test::r1 {
namespace {

using C = GameConstants;

// Two octopus plates and one cuttlefish plate stand beside the main item and add-on tiles. The
// tests place ready-cooked copies through the table and tap add-on tiles, so no stove or cooking
// time is involved. What landed where is then read from the plates.
class PlateAndAdOnTest : public ::testing::Test, public R1Kitchen {
protected:
    void SetUp() override {
        octopusPlates = {addPlate<Table1_OctopusPlate>(0), addPlate<Table1_OctopusPlate>(1)};
        cuttleFishPlates = {addPlate<Table1_CuttleFishPlate>(2)};
        octopus = cookingTile<Table1_Octopus>("Octopus");
        cuttleFish = cookingTile<Table1_CuttleFish>("Cuttlefish");
        salad = addOnTile<Table1_OctopusSalad>("Octopus Salad");
        sandwich = addOnTile<Table1_OctopusSandwich>("Sandwich");
        fries = addOnTile<Table1_OctopusFries>("Fries");
        tomato = addOnTile<Table1_CuttleFishSalad>("Cuttlefish Salad");
        sauce = addOnTile<Table1_CuttleFishSauce>("Sauce");
        bread = addOnTile<Table1_CuttleFishBread>("Bread");
        step();
        // Runs once for the whole fixture. A test that changes a stored stage, lock or price later
        // must call upgradeItems on the object concerned.
        table->UpgradeAllItems();
    }

    // A cooked copy of a tile, as its stove leaves it.
    GameObject* cooked(Table1_CookingItem* tile) {
        // The copy is made straight from the tile and given its flags by hand, which skips the
        // cook chain and its burn countdown.
        GameObject* copy = engine().instantiate(*tile->gameObject(), kitchen);
        auto* item = copy->getComponent<Table1_CookingItem>();
        item->isClickable = false;
        item->isCooked = true;
        return copy;
    }
    std::vector<Table1_Plate*> octopusPlates, cuttleFishPlates;
    Table1_Octopus* octopus = nullptr;
    Table1_CuttleFish* cuttleFish = nullptr;
    Table1_AdOns *salad = nullptr, *sandwich = nullptr, *fries = nullptr;
    Table1_AdOns *tomato = nullptr, *sauce = nullptr, *bread = nullptr;
};

TEST_F(PlateAndAdOnTest, ContentsMakeTheirDish) {
    // A row lists the add-on tiles in the order they are tapped and the dish id expected at the
    // end.
    struct Case {
        const char* name;
        bool octopusPlate;
        std::vector<Table1_AdOns*> addOns;
        const char* dish;
    };
    // An octopus with only salad or only fries is Garbage until the sandwich joins it, and sauce
    // needs the bread in the same way. The order of taps does not matter: fries, sandwich, salad
    // still gives T1_A5.
    const std::vector<Case> cases = {
        {"octopus alone", true, {}, "T1_A1"},
        {"sandwich", true, {sandwich}, "T1_A2"},
        {"salad without sandwich", true, {salad}, "Garbage"},
        {"salad then sandwich", true, {salad, sandwich}, "T1_A3"},
        {"fries then sandwich", true, {fries, sandwich}, "T1_A4"},
        {"fries without sandwich", true, {fries}, "Garbage"},
        {"all three in any order", true, {fries, sandwich, salad}, "T1_A5"},
        {"cuttlefish alone", false, {}, "T1_B1"},
        {"bread", false, {bread}, "T1_B2"},
        {"salad and bread", false, {bread, tomato}, "T1_B3"},
        {"sauce and bread", false, {sauce, bread}, "T1_B4"},
        {"sauce without bread", false, {sauce}, "Garbage"},
        {"salad and sauce without bread", false, {tomato, sauce}, "Garbage"},
        {"all three", false, {sauce, tomato, bread}, "T1_B5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The plate is emptied after each row, so the first plate of the matching kind takes the
        // next main item.
        Table1_Plate* plate = c.octopusPlate ? octopusPlates[0] : cuttleFishPlates[0];
        table->placeMeatInPLate(cooked(c.octopusPlate ? static_cast<Table1_CookingItem*>(octopus) : cuttleFish));
        for (Table1_AdOns* a : c.addOns) a->onPointerClick();
        EXPECT_EQ(plate->idOfProduct, c.dish);
        // The main item accounts for two entries and each add-on for one, so an octopus with salad
        // and sandwich has 2 + 2 = 4.
        EXPECT_EQ(plate->orderNames.size(), 2 + c.addOns.size());
        // Without this the next row would find the plate occupied and its slots taken.
        plate->doFreePlates();
        step();
    }
}

TEST_F(PlateAndAdOnTest, AnAddOnBeforeTheMainItemIsDestroyed) {
    sandwich->onPointerClick();
    step();
    // With no main item on either plate the sandwich has nowhere to go, and neither plate may keep
    // a trace of it.
    for (Table1_Plate* p : octopusPlates) {
        EXPECT_TRUE(p->orderNames.empty());
        EXPECT_EQ(p->parentOfItems->childCount(), 0);
    }
    // Each slot once: the second sandwich goes to the next plate with its main item, else it goes.
    table->placeMeatInPLate(cooked(octopus));
    sandwich->onPointerClick();
    // The first plate's sandwich slot is taken and the second plate has no main item yet, so this
    // copy is dropped. The first plate keeps two children, the octopus and one sandwich.
    sandwich->onPointerClick();
    step();
    EXPECT_EQ(octopusPlates[0]->idOfProduct, "T1_A2");
    EXPECT_EQ(octopusPlates[0]->parentOfItems->childCount(), 2);
    EXPECT_TRUE(octopusPlates[1]->orderNames.empty());
    // The first plate is occupied, so this octopus lands on the second, which can then accept a
    // sandwich.
    table->placeMeatInPLate(cooked(octopus));
    sandwich->onPointerClick();
    EXPECT_EQ(octopusPlates[1]->idOfProduct, "T1_A2");
}

TEST_F(PlateAndAdOnTest, AFullOctopusPlateIsWorthThirteenWithDefaultPrices) {
    table->placeMeatInPLate(cooked(octopus));
    for (Table1_AdOns* a : {salad, sandwich, fries}) a->onPointerClick();
    EXPECT_EQ(octopusPlates[0]->idOfProduct, "T1_A5");
    // The plate's price adds up the octopus and its three add-ons at their default prices, so
    // changing one of those defaults changes this total.
    EXPECT_EQ(octopusPlates[0]->priceOfServingItem, 13);
}

TEST_F(PlateAndAdOnTest, SaladsDrawBeneathWhateverTheOrder) {
    table->placeMeatInPLate(cooked(octopus));
    sandwich->onPointerClick();
    fries->onPointerClick();
    // The salad is tapped last on purpose: appended like the others it would be child 3, but it
    // must be child 0, below even the octopus.
    salad->onPointerClick();
    GameObject* items = octopusPlates[0]->parentOfItems.get();
    ASSERT_EQ(items->childCount(), 4);
    EXPECT_NE(items->child(0)->getComponent<Table1_OctopusSalad>(), nullptr);
}

TEST_F(PlateAndAdOnTest, ThePlacedMainItemShowsItsPlateLookAndPassesTapsToThePlate) {
    GameObject* item = cooked(octopus);
    table->placeMeatInPLate(item);
    EXPECT_TRUE(octopusPlates[0]->isMainItemPlaced);
    EXPECT_EQ(item->parent(), octopusPlates[0]->parentOfItems.get());
    // The plate look goes on the item's child image, not on the item's own.
    EXPECT_EQ(item->child(0)->getComponent<Image>()->sprite, octopus->itemInPlateImage);
    // The item lies over its plate, so it must stop taking taps for the plate to be served or
    // thrown away by them.
    EXPECT_FALSE(item->handlesTaps());
    EXPECT_EQ(octopusPlates[0]->orderNames.front(), C::table1OctopusPlate);
}

TEST_F(PlateAndAdOnTest, APlatedOctopusTappedDoesNotJumpPlates) {
    GameObject* item = cooked(octopus);
    table->placeMeatInPLate(item);
    // Calling the handler directly gets round handlesTaps. The second plate is free and would
    // accept an octopus, so the handler itself has to refuse one already plated.
    item->getComponent<Table1_Octopus>()->onPointerClick();
    step();
    EXPECT_EQ(item->parent(), octopusPlates[0]->parentOfItems.get());
    EXPECT_FALSE(octopusPlates[1]->isMainItemPlaced);
}

TEST_F(PlateAndAdOnTest, ALockedPlateTakesNothingUntilItsUnlockValueIsReached) {
    auto* locked = addPlate<Table1_OctopusPlate>(0, /*unlockedNumber*/ 1);
    // At the front of the list the locked plate is the first candidate for a main item, so it can
    // stay empty only because of its lock.
    plateManager->plates.insert(plateManager->plates.begin(), locked);
    // With both other octopus plates locked as well, no plate is left to take the item.
    octopusPlates[0]->isLocked = true;
    octopusPlates[1]->isLocked = true;
    locked->upgradeItems();
    table->placeMeatInPLate(cooked(octopus));
    EXPECT_FALSE(locked->isMainItemPlaced);
    EXPECT_EQ(locked->nameOfItem, C::table1OctopusPlate) << "the key is set even while locked";
    // The lock hides the plate's parent object, so visibility has to be read there.
    EXPECT_FALSE(locked->gameObject()->parent()->activeSelf());
    // The plate's unlock number is 1, so a stored 1 is just enough. The lock opens at the next
    // upgradeItems call.
    setStage(C::unlockTable1OctopusPlate, 1);
    locked->upgradeItems();
    EXPECT_FALSE(locked->isLocked);
    EXPECT_TRUE(locked->gameObject()->parent()->activeSelf());
}

TEST_F(PlateAndAdOnTest, APlateIsServedToTheCustomerWhoOrderedItsDish) {
    // The matching dish is second in the order, which shows that serving looks beyond the first
    // entry and leaves the other untouched.
    Customer* c = waitingCustomer({"T1_B1", "T1_A2"});
    table->placeMeatInPLate(cooked(octopus));
    sandwich->onPointerClick();
    octopusPlates[0]->onPointerClick();
    // The order is marked at the tap itself, before the clock moves. The reward and the emptied
    // plate are checked a second later.
    EXPECT_EQ(c->orderID[1], "Order Served");
    EXPECT_EQ(c->orderID[0], "T1_B1");
    stepSeconds(1.0);
    EXPECT_EQ(c->rewardOfItems, 7);
    EXPECT_FALSE(octopusPlates[0]->isMainItemPlaced);
    EXPECT_TRUE(octopusPlates[0]->orderNames.empty());
}

TEST_F(PlateAndAdOnTest, AnEmptyPlateTapDoesNothing) {
    waitingCustomer({"T1_A1"});
    octopusPlates[0]->onPointerClick();
    octopusPlates[0]->onPointerClick();
    step();
    // Taps on an empty plate must not be counted, or the first tap after an item arrives could
    // pass for the second of a pair.
    EXPECT_EQ(octopusPlates[0]->doubleTap, 0);
    EXPECT_TRUE(table->sideTargetReports.empty());
}

TEST_F(PlateAndAdOnTest, TwoUnmatchedTapsInsideTheWindowThrowThePlateAway) {
    // The window closes somewhere between the two gaps: taps 0.4 seconds apart throw the plate
    // away, taps 0.6 apart do not.
    for (auto [gap, thrown] : {std::pair{0.4, true}, std::pair{0.6, false}}) {
        SCOPED_TRACE(gap);
        table->sideTargetReports.clear();
        Table1_Plate* plate = octopusPlates[0];
        table->placeMeatInPLate(cooked(octopus));
        // No customer is waiting, so neither tap can serve the dish.
        plate->onPointerClick();
        stepSeconds(gap);
        plate->onPointerClick();
        EXPECT_EQ(plate->isGoingToBin, thrown);
        EXPECT_EQ(table->sideTargetReports, thrown ? std::vector<int>{economy->binStatusNumber} : std::vector<int>{});
        // Gives a throw time to finish. Only then is the thrown plate empty, while the other still
        // holds its octopus.
        stepSeconds(1.0);
        EXPECT_EQ(plate->isMainItemPlaced, !thrown);
        // In the second case the octopus is still on the plate; the plate has to be free whichever
        // way the round ended.
        plate->doFreePlates();
        step();
    }
}

TEST_F(PlateAndAdOnTest, MainItemRoutingSendsTutorialIdsByLevelAndPlayedFlag) {
    // The flag is the stored played value. It matters on level 1, where an octopus sends T1_A1
    // with flag 1 and nothing with 0. Level 3 sends its id with flag 0, and level 2 sends none
    // even with 1.
    struct Case {
        int level;
        bool octopusItem;
        int flag;
        std::vector<std::string> ids;
    };
    const std::vector<Case> cases = {
        {1, true, 0, {}},         {1, true, 1, {"T1_A1"}}, {1, false, 1, {"T1_B1"}}, {3, true, 0, {"T1_A2"}},
        {4, false, 0, {"T1_B2"}}, {2, true, 1, {}},        {10, false, 0, {"T1_B4"}}, {9, true, 0, {"T1_A4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.octopusItem ? " octopus" : " cuttlefish"));
        economy->levelNumber = c.level;
        // Both keys get the same value, so a row holds whichever key its item reads.
        engine().prefs().setInt(std::string(C::table1SteakToturial), c.flag);
        engine().prefs().setInt(std::string(C::table1TikkaToturial), c.flag);
        table->tutorialIds.clear();
        table->placeMeatInPLate(cooked(c.octopusItem ? static_cast<Table1_CookingItem*>(octopus) : cuttleFish));
        EXPECT_EQ(table->tutorialIds, c.ids);
        // The rows use plates of both kinds, so they are freed through the manager.
        plateManager->doFreePlates();
        step();
    }
}

TEST_F(PlateAndAdOnTest, AddOnRoutingSendsTutorialIdsByLevel) {
    struct Case {
        int level;
        Table1_AdOns* tile;
        bool octopusPlate;
        std::vector<std::string> ids;
    };
    // The id follows the level and the tile, not what the plate makes so far: on level 9 fries
    // send T1_A4 although octopus and fries without a sandwich are Garbage.
    const std::vector<Case> cases = {
        {5, salad, true, {"T1_A3"}},     {3, sandwich, true, {"T1_A2"}},
        {9, sandwich, true, {"T1_A4"}},  {9, fries, true, {"T1_A4"}},
        {4, tomato, false, {"T1_B2"}},   {7, bread, false, {"T1_B3"}},
        {10, sauce, false, {"T1_B4"}},   {2, sandwich, true, {}},
        {3, salad, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " " << c.tile->gameObject()->name());
        economy->levelNumber = c.level;
        table->placeMeatInPLate(cooked(c.octopusPlate ? static_cast<Table1_CookingItem*>(octopus) : cuttleFish));
        // Cleared after the main item is placed, because placing it can send an id of its own,
        // such as T1_A2 for an octopus on level 3. Clearing earlier would mix the two.
        table->tutorialIds.clear();
        c.tile->onPointerClick();
        EXPECT_EQ(table->tutorialIds, c.ids);
        plateManager->doFreePlates();
        step();
    }
}

TEST_F(PlateAndAdOnTest, AddOnTilesShowOnlyWhenUnlockedAndTakeTheirStageLooks) {
    auto looks = [](const std::string& n) {
        std::vector<SpritePtr> out;
        for (int i = 0; i < 3; ++i) out.push_back(std::make_shared<Sprite>(Sprite{n + std::to_string(i)}));
        return out;
    };
    // With the default unlock off, the stored status decides whether the tile shows.
    fries->byDefaultUnlock = false;
    fries->itemUpgradeRaw = looks("fries tile");
    fries->itemUpgradeInPlate = looks("fries on plate");
    fries->upgradeItems();
    EXPECT_FALSE(fries->gameObject()->activeSelf());
    // The key is a prefix followed by the object's name, here "Fries", so renaming the object
    // would detach it from its stored unlock.
    engine().prefs().setInt(std::string(C::unlockItemsStatus) + fries->gameObject()->name(), 1);
    setStage(C::upgradeTable1OctopusFries, 2);
    economy->PRICE_OF_TABLE_1_OCTOPUS_FRIES(7);
    // The status, stage and price stored above reach the tile only through this second call.
    fries->upgradeItems();
    EXPECT_TRUE(fries->gameObject()->activeSelf());
    EXPECT_EQ(fries->getComponent<Image>()->sprite, fries->itemUpgradeRaw[2]);
    EXPECT_EQ(fries->itemInPlateImage, fries->itemUpgradeInPlate[2]);
    EXPECT_EQ(fries->priceOfItem, 7);
    EXPECT_EQ(fries->nameOfItem, C::table1OctopusFries);
    // Its copies carry the plate look onto the plate.
    table->placeMeatInPLate(cooked(octopus));
    fries->onPointerClick();
    GameObject* items = octopusPlates[0]->parentOfItems.get();
    // Fries are appended, so the last child is the copy just added. It shows the plate look, not
    // the tile's raw one.
    EXPECT_EQ(items->child(items->childCount() - 1)->getComponent<Image>()->sprite, fries->itemUpgradeInPlate[2]);
}

} // namespace
} // namespace qf::test::r1
