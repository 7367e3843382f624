// The tappable bases and the item manager: touch switches, leaving a stove, and the forwards
// a tapped item uses to reach stoves, plates, the bin and the side-target rule.
#include "kitchen/AdOns.h"
#include "kitchen/CookingItemManager.h"
#include "kitchen/RoutingHarness.h"

#include "engine/Animation.h"

#include <gtest/gtest.h>

namespace qf::test::routing {
namespace {

// Counts the hooks the item manager calls.
class CountingItem : public AdOns {
    QF_COMPONENT(CountingItem)
public:
    // Borrowed from the test, which must keep the vector alive while the item is being called.
    // When null, the call is simply not recorded.
    std::vector<std::string>* log = nullptr;
    int instantCooks = 0;
    void upgradeItems() override {
        if (log) log->push_back(gameObject()->name());
    }
    void activeInstantCooking() override { ++instantCooks; }
};

// SetUp runs after both members are built, so the kitchen already exists when the classes are
// registered, and the tests create their items and stoves after that. Members are destroyed in
// reverse order, so the kitchen goes before the class registry.
class TappableItemsTest : public ::testing::Test {
protected:
    void SetUp() override { registerRoutingClasses(classes); }
    ScopedFakeClasses classes;
    RoutingKitchen k;
};

TEST_F(TappableItemsTest, TouchSwitchesSetClickable) {
    auto* item = k.item({"Table1_Octopus"})->getComponent<FakeItem>();
    item->enaableTouch();
    EXPECT_TRUE(item->isClickable);
    item->disableTouch();
    EXPECT_FALSE(item->isClickable);
}

// Item and stove point at each other. Leaving cuts both links, marks the stove free and stops the
// item's looping animation.
TEST_F(TappableItemsTest, LeavingAStoveFreesItOnceAndStopsTheItemsAnimation) {
    FakeStove* stove = k.stove({"Table1_OctopusStove"}, false);
    GameObject* o = k.item({"Table1_Octopus"});
    auto* anim = o->addComponent<Animation>();
    anim->addClip("Cooked", 1.0f, true);
    anim->play("Cooked");
    auto* item = o->getComponent<FakeItem>();
    item->occupiesStove = stove;
    stove->itemOnStove = o;

    item->doFreeStove();
    EXPECT_TRUE(stove->isFree);
    EXPECT_FALSE(stove->itemOnStove);
    EXPECT_FALSE(item->occupiesStove);
    EXPECT_FALSE(anim->isPlaying());

    // Marks the stove as taken again, as a later item would. The first item no longer knows the
    // stove, so its second call must not free it.
    stove->isFree = false;
    item->doFreeStove();
    EXPECT_FALSE(stove->isFree);
}

// With no stove linked the call has to return without following the empty reference.
TEST_F(TappableItemsTest, LeavingWithoutAStoveDoesNothing) {
    auto* item = k.item({"Table1_Octopus"})->getComponent<FakeItem>();
    item->doFreeStove();
    EXPECT_FALSE(item->occupiesStove);
}

// The manager walks its list from front to back, and the shared log records the names in that
// order.
TEST_F(TappableItemsTest, TheItemManagerRefreshesEveryItemInOrderAndPassesInstantCookTwice) {
    std::vector<std::string> order;
    std::vector<CountingItem*> items;
    for (const char* name : {"Salad", "Sauce", "Bread"}) {
        auto* c = k.object(name)->addComponent<CountingItem>();
        c->log = &order;
        items.push_back(c);
        k.itemManager->items.push_back(c);
    }
    k.itemManager->upgradeItems();
    EXPECT_EQ(order, (std::vector<std::string>{"Salad", "Sauce", "Bread"}));
    // The boost calls both operations.
    k.itemManager->instantCookPowerUp();
    // The boost above already reached each item once, and this direct call reaches it again: 1 + 1
    // = 2.
    k.itemManager->activeInstantCooking();
    for (auto* c : items) EXPECT_EQ(c->instantCooks, 2);
}

// The fakes record what reaches them, so the test checks the route from the manager to the
// receiver and not the cooking itself.
TEST_F(TappableItemsTest, ATappedItemReachesItsReceiversThroughTheItemManager) {
    FakeStove* stove = k.stove({"Table1_OctopusStove"});
    FakePlate* plate = k.plate({"Table1_OctopusPlate", "Table1_Plate"});
    GameObject* raw = k.item({"Table1_Octopus"});
    k.itemManager->assignMeatToStove(raw);
    EXPECT_EQ(stove->received, std::vector<GameObject*>{raw});

    GameObject* cooked = k.item({"Table1_Octopus"});
    k.itemManager->placeMeatInPlate(cooked);
    GameObject* salad = k.item({"Table1_OctopusSalad"});
    k.itemManager->placeItemInPlate(salad);
    // The meat arrives as the main dish and the salad as the first add-on, in the order they were
    // placed.
    EXPECT_EQ(plate->calls, (std::vector<std::string>{"main", "adOn1"}));

    // Both managers pass the bin's status number on to the table, so one report from each gives
    // two entries of 3.
    k.itemManager->itemIsInBin(k.economy->binStatusNumber);
    k.plateManager->itemIsInBin(k.economy->binStatusNumber);
    EXPECT_EQ(k.table->sideTargetReports, (std::vector<int>{3, 3}));

    GameObject* burnt = k.item({"Table1_Octopus"});
    // The reference is taken before trashing, because a raw pointer could not tell afterwards
    // whether the object still exists.
    Ref<GameObject> ref(burnt);
    k.itemManager->trashItem(burnt);
    // Trashing may take a moment, so time is run on before the object is expected to be gone.
    k.run(0.35);
    EXPECT_FALSE(k.alive(ref));
}

TEST_F(TappableItemsTest, TheCookingItemManagerOnlyHoldsItsList) {
    auto* manager = k.object("CookingItems")->addComponent<CookingItemManager>();
    auto* item = k.item({"Table1_Octopus"})->getComponent<FakeItem>();
    manager->cookingItems.push_back(item);
    // Records each reference list as name and size. A single entry, cookingItems:1, shows that the
    // manager exposes no second list; fields of other kinds are not recorded here.
    struct Names : FieldVisitor {
        std::vector<std::string> names;
        void refList(std::string_view n, RefListAccess& l) override {
            names.push_back(std::string(n) + ":" + std::to_string(l.size()));
        }
    } names;
    manager->visitFields(names);
    EXPECT_EQ(names.names, std::vector<std::string>{"cookingItems:1"});
}

} // namespace
} // namespace qf::test::routing
