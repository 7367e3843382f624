// Plates and ready items: contents, price and dish id, the slots, the double-tap window,
// emptying, auto-serve and the unlock rule of serving items.
#include "kitchen/fixture/KitchenFixture.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

// Checks plates, glasses and the unlock rule by calling the item methods directly and stepping the
// clock, with a freshly built kitchen for each test. Placements fill orderNames, the price and the
// dish id together, and emptying clears them together. Taps and auto-serve both end in an offer,
// counted by serveOrderCalls, so the timing tests read that counter and doubleTap just before and
// just after a delay should run out.
class PlateTest : public ::testing::Test, public KitchenFixture {
protected:
    void SetUp() override { buildKitchen(); }
};

TEST_F(PlateTest, ContentsPriceAndDishFollowEveryPlacement) {
    EXPECT_TRUE(plate->orderNames.empty());
    EXPECT_EQ(plate->PRICE_OF_SERVING_ITEM(), 0);
    plate->placeMainItemInPlate(makeMainItem(10));
    EXPECT_EQ(plate->idOfProduct, "T1_A1");
    // The second slot is filled before the first on purpose: orderNames below keeps the order of
    // placing, not of slots.
    plate->adAdOn2(makeAdOn(sandwichKey, 4));
    EXPECT_EQ(plate->idOfProduct, "T1_A2");
    plate->adAdOn1(makeAdOn(saladKey, 3));
    EXPECT_EQ(plate->idOfProduct, "T1_A3");
    EXPECT_EQ(plate->orderNames, (std::vector<std::string>{std::string(octopusPlateKey), std::string(octopusKey),
                                                            std::string(sandwichKey), std::string(saladKey)}));
    // 10 for the main item plus 4 and 3 for the add-ons.
    EXPECT_EQ(plate->PRICE_OF_SERVING_ITEM(), 17);
    // Three objects against four names, because the plate's own key is listed first without an
    // object of its own.
    EXPECT_EQ(plate->parentOfItems->childCount(), 3);
}

TEST_F(PlateTest, ContentsThatMakeNoDishAreGarbage) {
    plate->placeMainItemInPlate(makeMainItem(10));
    plate->adAdOn3(makeAdOn(friesKey));
    EXPECT_EQ(plate->idOfProduct, "Garbage") << "fries without the sandwich are on no menu";
}

TEST_F(PlateTest, SlotsOpenOnlyWithTheMainItemAndOnlyOnce) {
    struct Case {
        bool (Plate::*can)();
        void (Plate::*add)(GameObject*);
    };
    // Member pointers pair each slot's check with its placement, so all four slots go through the
    // same steps.
    const Case cases[] = {{&Plate::canAdOn1Added, &Plate::adAdOn1},
                          {&Plate::canAdOn2Added, &Plate::adAdOn2},
                          {&Plate::canAdOn3Added, &Plate::adAdOn3},
                          {&Plate::canAdOn4Added, &Plate::adAdOn4}};
    for (const Case& c : cases) EXPECT_FALSE((plate->*c.can)()) << "no main item yet";
    plate->placeMainItemInPlate(makeMainItem());
    // The same salad goes into each slot in turn, so filling one slot must not close the next.
    for (const Case& c : cases) {
        EXPECT_TRUE((plate->*c.can)());
        (plate->*c.add)(makeAdOn(saladKey));
        EXPECT_FALSE((plate->*c.can)()) << "a filled slot refuses";
    }
}

TEST_F(PlateTest, EachPlacementPulsesTheItems) {
    plate->placeMainItemInPlate(makeMainItem());
    // The pulse peaks at 1.15 after 0.1 s and is back at 1 after 0.2 s.
    stepSeconds(0.1);
    EXPECT_NEAR(plate->parentOfItems->transform().localScale.y, 1.15f, 1e-4);
    stepSeconds(0.1);
    EXPECT_NEAR(plate->parentOfItems->transform().localScale.y, 1.0f, 1e-4);
}

struct DoubleTapCase {
    double gap;
    bool thrown;
};

class DoubleTap : public PlateTest, public ::testing::WithParamInterface<DoubleTapCase> {};

TEST_P(DoubleTap, TwoUnmatchedTapsInsideHalfASecondThrowThePlateAway) {
    // The plate needs its main item, since taps on a plate without one are not counted.
    fillPlate(plate);
    plate->onPointerClick();
    stepSeconds(GetParam().gap);
    plate->onPointerClick();
    // A throw reports the bin's status number to the table once; without a throw the list stays
    // empty.
    const std::vector<int> report{economy->binStatusNumber};
    EXPECT_EQ(table->sideTargetReports, GetParam().thrown ? report : std::vector<int>{});
    // A thrown plate stops taking taps, so a third tap can't throw it again.
    EXPECT_EQ(plate->getComponent<Image>()->raycastTarget, !GetParam().thrown);
    // After 0.6 s the first tap has expired and the second counts as a new first one, giving 1.
    EXPECT_EQ(plate->doubleTap, GetParam().thrown ? 2 : 1);
    stepSeconds(0.5);
    EXPECT_EQ(plate->doubleTap, 0) << "the window closes 0.5 s after the last unmatched tap";
}

INSTANTIATE_TEST_SUITE_P(Gaps, DoubleTap, ::testing::Values(DoubleTapCase{0.4, true}, DoubleTapCase{0.6, false}));

TEST_F(PlateTest, ATapWithoutTheMainItemDoesNothing) {
    plate->onPointerClick();
    EXPECT_EQ(plate->doubleTap, 0);
    // The tap is still offered as an order once; it only fails to open the double-tap window.
    EXPECT_EQ(plate->serveOrderCalls, 1);
}

TEST_F(PlateTest, AnUnclickablePlatePlaysItsClickAnimation) {
    auto* anim = plate->gameObject()->addComponent<Animation>();
    // The tap finds the clip by this name, so it must match the one checked below.
    anim->addClip("Click Item", 0.3f);
    plate->isClickable = false;
    plate->onItemTap();
    EXPECT_EQ(plate->serveOrderCalls, 0);
    EXPECT_TRUE(anim->isPlaying("Click Item"));
}

TEST_F(PlateTest, EmptyingReturnsHomeAndGrowsBackInAThirdOfASecond) {
    fillPlate(plate, 10, true);
    // Leaves the plate moved, shrunk, untappable and half-way through a double tap, so each thing
    // that emptying must restore starts out wrong.
    plate->transform().setPosition({500.0f, 500.0f});
    plate->transform().localScale = {0.3f, 0.3f};
    plate->getComponent<Image>()->raycastTarget = false;
    plate->doubleTap = 1;
    plate->onServingAction();
    EXPECT_TRUE(plate->orderNames.empty());
    EXPECT_EQ(plate->idOfProduct, "");
    EXPECT_EQ(plate->PRICE_OF_SERVING_ITEM(), 0);
    EXPECT_EQ(plate->doubleTap, 0);
    EXPECT_FALSE(plate->isMainItemPlaced || plate->isAdOn2Added || plate->isSentToCustomer);
    EXPECT_EQ(plate->transform().position().x, plate->originalPosition->transform().position().x);
    plate->placeMainItemInPlate(makeMainItem());
    EXPECT_EQ(plate->idOfProduct, "T1_A1") << "a new main item goes on at once";
    // Destroyed children are counted out only after a step; the one left is the main item just
    // placed.
    step();
    EXPECT_EQ(plate->parentOfItems->childCount(), 1) << "the old items are gone";
    stepSeconds(0.2);
    EXPECT_LT(plate->transform().localScale.x, 1.0f);
    // Taps stay off until the plate has grown back, although its contents can already be filled.
    EXPECT_FALSE(plate->getComponent<Image>()->raycastTarget);
    stepSeconds(0.1);
    EXPECT_NEAR(plate->transform().localScale.x, 1.0f, 1e-4);
    EXPECT_TRUE(plate->getComponent<Image>()->raycastTarget);
}

TEST_F(PlateTest, AutoServeOffersThePlateHalfASecondAfterTheLastPlacement) {
    plate->autoServePowerUpisActive();
    plate->placeMainItemInPlate(makeMainItem());
    stepSeconds(0.3);
    plate->adAdOn2(makeAdOn(sandwichKey));
    stepSeconds(0.3);
    plate->adAdOn1(makeAdOn(saladKey));
    // 1.05 s after the first placement but only 0.45 s after the last: each placement starts the
    // half-second wait again.
    stepSeconds(0.45);
    EXPECT_EQ(plate->serveOrderCalls, 0);
    stepSeconds(0.1);
    EXPECT_EQ(plate->serveOrderCalls, 1) << "one offer for the three placements";
    // Asking directly also waits half a second, so the second offer is seen after 0.55 s.
    plate->serveReadyItems();
    stepSeconds(0.55);
    EXPECT_EQ(plate->serveOrderCalls, 2);
    plate->onServingAction();
    plate->serveReadyItems();
    stepSeconds(0.6);
    EXPECT_EQ(plate->serveOrderCalls, 2) << "an empty plate is not offered";
}

TEST_F(PlateTest, AReadyItemUnderAutoServeIsServedByItsHolderNotByTaps) {
    // The job wants another dish than the juice, so the id checked below comes from the offer and
    // not from a sale.
    setJob({.orders = {{"T1_B1"}}});
    FixtureJuice* juice = makeJuice();
    juice->autoServePowerUpisActive();
    EXPECT_FALSE(juice->isClickable);
    juice->onPointerClick();
    EXPECT_TRUE(juice->getComponent<Animation>()->isPlaying("Click Item"));
    // Offering the juice fills in idOfProduct, so an empty id shows that the tap never got that
    // far.
    EXPECT_EQ(juice->idOfProduct, "") << "the tap served nothing";
    juice->serveOrderAuto();
    EXPECT_EQ(juice->idOfProduct, "T1_D1");
}

TEST_F(PlateTest, UnmatchedTapsOnAGlassChangeNothing) {
    FixtureJuice* juice = makeJuice();
    Ref<GameObject> glass = juice->gameObject();
    // Six taps one frame apart are far inside the plate's double-tap window, yet a glass is
    // neither counted nor thrown.
    for (int i = 0; i < 6; ++i) {
        juice->onPointerClick();
        step();
    }
    EXPECT_TRUE(glass);
    EXPECT_EQ(juice->doubleTap, 0);
    EXPECT_TRUE(table->sideTargetReports.empty());
}

struct UnlockCase {
    // -1 means that no record is written at all, which differs from a stored 0.
    int stored;
    bool byDefault;
    bool shown;
};

class ServingItemUnlock : public PlateTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(ServingItemUnlock, ShownWhenUnlockedOrByDefaultWithOneSparkle) {
    const UnlockCase& u = GetParam();
    GameObject* sparkle = make("Sparkle");
    sparkle->setActive(false);
    plate->unlockParticles = sparkle;
    plate->byDefaultUnlock = u.byDefault;
    // The record is kept under the object's name, and the sparkle's own record adds "Particles" to
    // the same key.
    const std::string key = std::string(GameConstants::unlockItemsStatus) + plate->gameObject()->name();
    if (u.stored >= 0) prefs().setInt(key, u.stored);
    plate->DoActiveItems();
    // Only a stored 1 unlocks; 2 stays hidden just like 0 or no record, unless the item is
    // unlocked by default.
    EXPECT_EQ(plate->gameObject()->activeSelf(), u.shown);
    EXPECT_EQ(sparkle->activeSelf(), u.shown);
    EXPECT_EQ(prefs().getInt(key + "Particles"), u.shown ? 1 : 0);
    // Switched off by hand so that a second activation would show; the stored particle record must
    // keep it off.
    sparkle->setActive(false);
    plate->DoActiveItems();
    EXPECT_FALSE(sparkle->activeSelf()) << "the sparkle plays the first time only";
}

INSTANTIATE_TEST_SUITE_P(Records, ServingItemUnlock,
                         ::testing::Values(UnlockCase{-1, false, false}, UnlockCase{0, false, false},
                                           UnlockCase{2, false, false}, UnlockCase{1, false, true},
                                           UnlockCase{-1, true, true}));

} // namespace
} // namespace qf::test
