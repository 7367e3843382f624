// Ready-item holders: the two-leg flight in, auto-serve on landing and at the boost, unlocking,
// and holders freed when the item that waited in them is thrown away by the routing.
#include "kitchen/RoutingHarness.h"

#include <gtest/gtest.h>

namespace qf::test::routing {
namespace {

// Checks what a ready-item holder does with a product from the moment it is sent until it is
// served, thrown away or put on a plate. The tests build fake holders, plates and products in a
// RoutingKitchen, send a product through holderManager, run the clock and read the holder's state
// at chosen moments. A holder is taken as soon as the product is sent, but itemInHolder is filled
// only on landing, 0.5 s later. A test that needs a waiting product therefore runs 0.6 s first.
class HolderFlightTest : public ::testing::Test {
protected:
    void SetUp() override { registerRoutingClasses(classes); }

    // The glass starts at half size so that a test can see the flight set its scale back to 1.
    // With autoServe the boost is switched on for the glass itself, separately from the manager's
    // own switch.
    GameObject* juice(bool autoServe = false) {
        GameObject* o = k.object("Juice");
        o->transform().localScale = {0.5f, 0.5f};
        auto* ready = o->addComponent<FakeReadyItem>();
        ready->kinds = {"Table1_Juice"};
        ready->isClickable = true;
        if (autoServe) ready->autoServePowerUpisActive();
        return o;
    }
    FakeReadyItem* ready(GameObject* o) { return o->getComponent<FakeReadyItem>(); }

    ScopedFakeClasses classes;
    RoutingKitchen k;
};

TEST_F(HolderFlightTest, AProductFliesInOverTwoLegsAndLandsInTheHolder) {
    GameObject* counter = k.object("Counter");
    // The holder's kind begins with Tabl1 and the glass's with Table1. The manager pairs exactly
    // these two spellings, so correcting one of them would break the match.
    FakeHolder* holder = k.holder({"Tabl1_JuiceHolder"});
    // The holder needs a parent here because the glass flies as a child of that parent and becomes
    // the holder's own child only on landing.
    holder->gameObject()->setParent(counter, false);
    holder->transform().localPosition = {200.0f, 50.0f};
    GameObject* product = juice();
    k.holderManager->sendReadyToServeItemOnPosition(product);

    EXPECT_FALSE(holder->isFree);
    EXPECT_TRUE(holder->holds(product));
    EXPECT_FALSE(holder->itemInHolder);
    EXPECT_EQ(product->parent(), counter);
    EXPECT_FLOAT_EQ(product->transform().localScale.x, 1.0f);

    // Each leg lasts 0.25 s. After the first run the glass is at point 0 and the holder still has
    // no item; after the second it is at point 1 and has landed.
    const Vec2 first = holder->positionOfItem[0]->transform().position();
    const Vec2 second = holder->positionOfItem[1]->transform().position();
    k.run(0.25);
    EXPECT_NEAR(product->transform().position().x, first.x, 0.01f);
    EXPECT_FALSE(holder->itemInHolder);
    k.run(0.25);
    EXPECT_NEAR(product->transform().position().x, second.x, 0.01f);
    EXPECT_EQ(product->parent(), holder->gameObject());
    EXPECT_EQ(holder->itemInHolder.get(), product);
    EXPECT_EQ(holder->readyItemInHolder(), ready(product));
    EXPECT_EQ(ready(product)->autoServes, 0);
}

// Holders are claimed at sending, not at landing. The three sends happen with no time between
// them, so the first two take a and b and the third finds nothing free and is destroyed.
TEST_F(HolderFlightTest, AProductInFlightAlreadyKeepsItsHolderBusy) {
    FakeHolder* a = k.holder({"Tabl1_JuiceHolder"});
    FakeHolder* b = k.holder({"Tabl1_JuiceHolder"});
    GameObject* one = juice();
    GameObject* two = juice();
    GameObject* three = juice();
    // The third glass is destroyed during the test, so it is watched through a Ref instead of its
    // raw pointer.
    Ref<GameObject> threeRef(three);
    k.holderManager->sendReadyToServeItemOnPosition(one);
    k.holderManager->sendReadyToServeItemOnPosition(two);
    k.holderManager->sendReadyToServeItemOnPosition(three);
    k.step();
    EXPECT_TRUE(a->holds(one));
    EXPECT_TRUE(b->holds(two));
    EXPECT_FALSE(k.alive(threeRef));
}

TEST_F(HolderFlightTest, UnderAutoServeAProductIsOfferedAsItLands) {
    FakeHolder* holder = k.holder({"Tabl1_JuiceHolder"});
    k.holderManager->autoServePowerUpisActive();
    GameObject* product = juice(true);
    k.holderManager->sendReadyToServeItemOnPosition(product);
    // Two legs of 0.25 s end at 0.5 s. At 0.45 s the glass is still flying and has not been
    // offered; at 0.55 s it has landed and been offered once.
    k.run(0.45);
    EXPECT_EQ(ready(product)->autoServes, 0);
    k.run(0.1);
    EXPECT_EQ(ready(product)->autoServes, 1);
    EXPECT_TRUE(holder->isAutoServeOn);
}

TEST_F(HolderFlightTest, TheBoostTurnsWaitingProductsUntappableAndOffersThem) {
    FakeHolder* full = k.holder({"Tabl1_JuiceHolder"});
    FakeHolder* empty = k.holder({"Tabl1_JuiceHolder"});
    GameObject* product = juice();
    k.holderManager->sendReadyToServeItemOnPosition(product);
    k.run(0.6);
    // Before the boost the sweep offers nothing.
    k.holderManager->serveItemsInHolder();
    EXPECT_EQ(ready(product)->autoServes, 0);

    // The boost comes after the landing, so it has to reach a glass that is already waiting. One
    // sweep then offers it exactly once, and the empty holder gets the flag too, ready for its
    // next glass.
    k.holderManager->autoServePowerUpisActive();
    k.holderManager->serveItemsInHolder();
    EXPECT_FALSE(ready(product)->isClickable);
    EXPECT_TRUE(ready(product)->isAutoServeOn);
    EXPECT_EQ(ready(product)->autoServes, 1);
    EXPECT_TRUE(full->isAutoServeOn);
    EXPECT_TRUE(empty->isAutoServeOn);
}

TEST_F(HolderFlightTest, AServedProductLeavesItsHolderEmpty) {
    FakeHolder* holder = k.holder({"Tabl1_JuiceHolder"});
    GameObject* product = juice();
    k.holderManager->sendReadyToServeItemOnPosition(product);
    k.run(0.6);
    k.engine.destroy(product);
    k.step();
    EXPECT_EQ(holder->readyItemInHolder(), nullptr);
    // Without the flag the sweep would offer nothing anyway, as the boost test shows. Setting it
    // makes the call go on to look for an item and meet the empty holder.
    holder->isAutoServeOn = true;
    holder->serveItemInHolders(); // nothing to serve, nothing breaks
}

TEST_F(HolderFlightTest, UnlockingShowsTheHolderFreeAndOpen) {
    FakeHolder* holder = k.holder({"Tabl1_JuiceHolder"}, false);
    holder->isLocked = true;
    holder->gameObject()->setActive(false);
    k.holderManager->upgradeHolders();
    EXPECT_TRUE(holder->gameObject()->activeSelf());
    EXPECT_TRUE(holder->isFree);
    EXPECT_FALSE(holder->isLocked);
}

// Fault mend: an item that waited in a holder and that the routing throws away frees the holder,
// so the machine can fill it again.
TEST_F(HolderFlightTest, AHeldItemTheRoutingDestroysFreesItsHolder) {
    // Each case sends an item to its holder, lets it land and then routes it to a kitchen with no
    // plate for it. The third case leaves readyToserveItemHolder unset, so the holder has to be
    // freed without help from the item.
    struct Case {
        const char* name;
        const char* holderKind;
        const char* itemKind;
        bool namesItsHolder; // the item carries readyToserveItemHolder
    };
    for (const Case& c : {Case{"rice add-on, no rice plate open", "Table6_RiceHolder", "Table6_RiceAsAdon", true},
                          Case{"egg, no noodle plate at index 2", "Table5_EggHolder", "Table5_Egg", true},
                          Case{"held item without a holder field", "Table6_LemonHolder", "Table6_Lemon", false}}) {
        SCOPED_TRACE(c.name);
        // A fresh kitchen per case keeps one case's holder and plate from changing where the next
        // item goes.
        RoutingKitchen kitchen;
        FakeHolder* holder = kitchen.holder({c.holderKind});
        FakePlate* full = kitchen.plate({"Table6_RicePlate", "Table6_Plate"});
        // This plate has its main item and its fourth add-on already, so it cannot take the rice.
        full->isMainItemPlaced = full->isAdOn4Added = true;
        GameObject* item = kitchen.item({c.itemKind});
        if (c.namesItsHolder) item->getComponent<FakeItem>()->readyToserveItemHolder = holder;
        kitchen.holderManager->sendReadyToServeItemOnPosition(item);
        kitchen.run(0.6);
        // Without this check a failed landing would leave the holder empty, and the last
        // expectation would pass for the wrong reason.
        ASSERT_EQ(holder->itemInHolder.get(), item);
        Ref<GameObject> ref(item);
        kitchen.itemManager->placeItemInPlate(item);
        kitchen.step();
        EXPECT_FALSE(kitchen.alive(ref));
        EXPECT_TRUE(holder->isFree);
        EXPECT_FALSE(holder->itemInHolder);
    }
}

// Naming a holder is not enough to free it; the item must be the one sitting in it. Otherwise
// throwing the copy away would mark the holder free while the first rice still waits there.
TEST_F(HolderFlightTest, AThrownCopyDoesNotFreeAHolderItOnlyNames) {
    FakeHolder* holder = k.holder({"Table6_RiceHolder"});
    GameObject* waiting = k.item({"Table6_RiceAsAdon"});
    k.holderManager->sendReadyToServeItemOnPosition(waiting);
    k.run(0.6);
    // A copy that carries the holder from the scene but never sat in it.
    GameObject* copy = k.item({"Table6_RiceAsAdon"});
    copy->getComponent<FakeItem>()->readyToserveItemHolder = holder;
    // The kitchen has no plate at all, so the add-on has nowhere to go and is thrown away.
    k.plateManager->adAdOn(copy);
    k.step();
    EXPECT_FALSE(holder->isFree);
    EXPECT_EQ(holder->itemInHolder.get(), waiting);
}

TEST_F(HolderFlightTest, ARiceAddOnPlacedOnAPlateFreesItsHolderFirst) {
    FakeHolder* holder = k.holder({"Table6_RiceHolder"});
    FakePlate* plate = k.plate({"Table6_RicePlate", "Table6_Plate"});
    // A plate with its main item and without its fourth add-on accepts the rice, unlike the full
    // plate in the cases above.
    plate->isMainItemPlaced = true;
    GameObject* rice = k.item({"Table6_RiceAsAdon"});
    rice->getComponent<FakeItem>()->readyToserveItemHolder = holder;
    k.holderManager->sendReadyToServeItemOnPosition(rice);
    k.run(0.6);
    k.economy->levelNumber = 129;
    k.plateManager->adAdOn(rice);
    // No step runs after adAdOn, so the add-on, the freed holder and the tutorial id must all come
    // from within that one call.
    EXPECT_EQ(plate->calls, std::vector<std::string>{"adOn4"});
    EXPECT_TRUE(holder->isFree);
    EXPECT_EQ(k.table->tutorialIds, std::vector<std::string>{"T6_A5"});
}

} // namespace
} // namespace qf::test::routing
