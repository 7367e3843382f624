// The serving match: who gets a tapped dish, the serve flight, booking, payment once per visit.
#include "kitchen/fixture/KitchenFixture.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

// Taps dishes in a running kitchen and follows them from the tap to the payment. A test lets
// customersWaiting start a job and step until enough customers wait, then taps a dish, usually a
// plate from servedPlate. The tap alone picks the customer and marks the order entry as "Order
// Served", so that can be checked without a step. Booking the price, emptying the plate and paying
// follow in game time, so those checks come after stepSeconds.
class ServingMatch : public ::testing::Test, public KitchenFixture {
protected:
    // A job whose customers all come; runs until the first `count` of them wait.
    void customersWaiting(std::vector<std::vector<std::string>> orders, size_t count, int customerTime = 300, int time = 0) {
        buildKitchen();
        setJob({.orders = std::move(orders), .time = time, .customerTime = customerTime});
        startJob();
        // ASSERT_TRUE needs a function that returns void, so this helper hands nothing back and
        // the tests fetch their customers from waiting() or customerOnTableList themselves.
        ASSERT_TRUE(stepUntil([&] { return waiting().size() >= count; }, 30.0));
    }
    // Places a filled plate but does not tap it; the caller does. Without the sandwich it answers
    // a T1_A1 order and pays 10, with it a T1_A2 order and pays 15.
    FixturePlate* servedPlate(const std::string& name, float x, bool withSandwich = false) {
        FixturePlate* p = addPlate(name, {x, -300.0f});
        fillPlate(p, 10, withSandwich);
        return p;
    }
};

TEST_F(ServingMatch, TheFirstSentCustomerGetsTheDishThenTheNext) {
    customersWaiting({{"T1_A1"}, {"T1_A1"}}, 2);
    Customer* first = customers->customerOnTableList[0].get();
    Customer* second = customers->customerOnTableList[1].get();
    servedPlate("P1", 100.0f)->onPointerClick();
    // No step lies between the tap and this check. The entry has to be taken at once, or a second
    // plate tapped in the same frame could claim it too.
    EXPECT_EQ(first->orderID, (std::vector<std::string>{"Order Served"}));
    EXPECT_EQ(second->orderID, (std::vector<std::string>{"T1_A1"}));
    servedPlate("P2", 200.0f)->onPointerClick();
    EXPECT_EQ(second->orderID, (std::vector<std::string>{"Order Served"}));
}

TEST_F(ServingMatch, OneCustomerFillsItsMatchingEntriesInOrder) {
    // The first entry does not fit a plain dish and is passed over: P1 takes index 1, P2 index 2,
    // and index 0 stays open.
    customersWaiting({{"T1_A2", "T1_A1", "T1_A1"}}, 1);
    Customer* c = waiting().front();
    FixturePlate* p1 = servedPlate("P1", 100.0f);
    p1->onPointerClick();
    EXPECT_EQ(c->orderID, (std::vector<std::string>{"T1_A2", "Order Served", "T1_A1"}));
    EXPECT_TRUE(p1->isSentToCustomer);
    EXPECT_EQ(p1->idOfProduct, "") << "matched: the dish id is reset";
    servedPlate("P2", 200.0f)->onPointerClick();
    EXPECT_EQ(c->orderID, (std::vector<std::string>{"T1_A2", "Order Served", "Order Served"}));
}

TEST_F(ServingMatch, ArrivalBooksThePriceAndFreesThePlate) {
    // The plain T1_A1 entry stays unserved, so the visit is not over yet when the booked 15 is
    // checked.
    customersWaiting({{"T1_A2", "T1_A1"}}, 1);
    Customer* c = waiting().front();
    FixturePlate* p = servedPlate("P1", 100.0f, /*withSandwich*/ true);
    EXPECT_EQ(p->idOfProduct, "T1_A2");
    EXPECT_EQ(p->PRICE_OF_SERVING_ITEM(), 15);
    p->onPointerClick();
    // Just longer than the 0.4 s flight, so the dish has landed.
    stepSeconds(0.45);
    EXPECT_EQ(c->rewardOfItems, 15);
    EXPECT_EQ(c->dishesServed, 1);
    EXPECT_TRUE(p->isServed);
    EXPECT_FALSE(p->isMainItemPlaced) << "a served plate empties itself";
    EXPECT_TRUE(p->orderNames.empty());
    EXPECT_EQ(p->PRICE_OF_SERVING_ITEM(), 0);
    // Holds if the slot itself or its first child is inactive; either one hides the icons.
    EXPECT_FALSE(c->orders[0]->activeSelf() && c->orders[0]->child(0)->activeSelf()) << "the slot's icons are hidden";
}

TEST_F(ServingMatch, ThePaidCustomerLeavesTheListAndTheLastDishPays) {
    customersWaiting({{"T1_A1"}, {"T1_A1"}}, 2);
    // Both pointers are taken before the serve, because a paying customer drops out of the list
    // and index 0 then means the second one.
    Customer* first = customers->customerOnTableList[0].get();
    Customer* second = customers->customerOnTableList[1].get();
    servedPlate("P1", 100.0f)->onPointerClick();
    stepSeconds(1.0); // flight 0.6 s, done-mark pulse 0.3 s
    EXPECT_TRUE(first->hasPaidThisVisit());
    EXPECT_EQ(customers->customerOnTableList.size(), 1u);
    // Paying has begun by now, but the table records it only when the payment flight ends; this
    // second covers that flight.
    stepSeconds(1.0);
    ASSERT_EQ(table->payments.size(), 1u);
    EXPECT_EQ(table->payments[0].reward, 10);
    EXPECT_EQ(table->currentCoins, 10);
    EXPECT_EQ(prefs().getInt(GameConstants::Good_Day), 1);
    servedPlate("P2", 200.0f)->onPointerClick();
    EXPECT_EQ(second->orderID, (std::vector<std::string>{"Order Served"}));
}

TEST_F(ServingMatch, ADrinkCountsForTheDrinksAchievement) {
    customersWaiting({{"T1_D1"}}, 1);
    FixtureJuice* juice = makeJuice();
    // A drink is tapped straight from its own object and takes the same way to the customer as a
    // plate.
    juice->onPointerClick();
    stepSeconds(1.0);
    EXPECT_EQ(prefs().getInt(GameConstants::Hot_Summer_Cold_Winter), 1);
    EXPECT_EQ(waiting().size(), 0u);
}

TEST_F(ServingMatch, PatienceRunningOutDuringTheFlightPaysOnce) {
    customersWaiting({{"T1_A1"}}, 1, /*customerTime*/ 3); // one dish: 1 s of patience
    Customer* c = waiting().front();
    // Uses 0.7 s of the 1 s of patience. The remaining 0.3 s is shorter than the 0.4 s flight, so
    // patience ends with the dish in the air.
    stepSeconds(0.7);
    FixturePlate* p = servedPlate("P1", 100.0f);
    p->onPointerClick();
    stepSeconds(2.0);
    EXPECT_TRUE(c->isTimeOut);
    ASSERT_EQ(table->payments.size(), 1u);
    EXPECT_EQ(table->payments[0].reward, 0) << "the late dish is not booked on a paid visit";
    EXPECT_FALSE(p->isMainItemPlaced) << "the plate still comes back empty";
}

TEST_F(ServingMatch, TheClockEndingDuringTheFlightBooksNothing) {
    customersWaiting({{"T1_A1"}}, 1, 300, /*time*/ 100);
    Customer* c = waiting().front();
    FixturePlate* p = servedPlate("P1", 100.0f);
    p->onPointerClick();
    // Called by hand instead of waiting 100 s, to hit the moment when the dish is sent but not yet
    // booked.
    table->timeEndOfLevel();
    stepSeconds(2.0);
    EXPECT_TRUE(table->payments.empty());
    EXPECT_EQ(c->rewardOfItems, 0);
    EXPECT_FALSE(p->isMainItemPlaced);
}

TEST_F(ServingMatch, TheClockEndingDuringThePaymentFlightStillBooksTheBill) {
    customersWaiting({{"T1_A1"}}, 1, 300, /*time*/ 100);
    Customer* c = waiting().front();
    servedPlate("P1", 100.0f)->onPointerClick();
    stepSeconds(0.8); // flight 0.4 s, done-mark pulse 0.3 s: paying now
    // These two asserts pin the moment: the visit counts as paid, but the table has not recorded
    // the bill. Outside that gap the test would check another case.
    ASSERT_TRUE(c->hasPaidThisVisit());
    ASSERT_TRUE(table->payments.empty());
    table->timeEndOfLevel();
    stepSeconds(1.0);
    ASSERT_EQ(table->payments.size(), 1u);
    EXPECT_EQ(table->payments[0].reward, 10);
    EXPECT_EQ(table->payments[0].dishes, 1);
    EXPECT_EQ(table->currentCoins, 10);
}

TEST_F(ServingMatch, APlateInItsFlightIgnoresTaps) {
    customersWaiting({{"T1_A1"}}, 1);
    FixturePlate* p = servedPlate("P1", 100.0f);
    p->onPointerClick();
    // A quarter of the 0.4 s flight, so both extra taps fall inside it. They must neither serve
    // again nor count towards the double tap.
    stepSeconds(0.1);
    p->onPointerClick();
    p->onPointerClick();
    EXPECT_EQ(p->serveOrderCalls, 1);
    EXPECT_EQ(p->doubleTap, 0);
    EXPECT_TRUE(table->sideTargetReports.empty());
}

TEST_F(ServingMatch, AutoServeDeliveriesLandingTogetherPayOnce) {
    customersWaiting({{"T1_A1", "T1_A1"}}, 1);
    Customer* c = waiting().front();
    c->autoServePowerUpisActive();
    // Both plates are tapped without a step between them. If each landing started its own payment,
    // there would be two entries; one payment of 10 + 10 = 20 is expected.
    servedPlate("P1", 100.0f)->onPointerClick();
    servedPlate("P2", 200.0f)->onPointerClick();
    stepSeconds(3.0);
    EXPECT_EQ(table->payments.size(), 1u);
    EXPECT_EQ(table->currentCoins, 20);
    EXPECT_EQ(prefs().getInt(GameConstants::Good_Day), 1);
}

TEST_F(ServingMatch, AnUnmatchedDishGoesToTheDoubleTapRule) {
    // The plain dish is T1_A1 and the one open entry is T1_B1, so the tap finds no customer and
    // counts as the first of a double tap.
    customersWaiting({{"T1_B1"}}, 1);
    FixturePlate* p = servedPlate("P1", 100.0f);
    p->onPointerClick();
    EXPECT_EQ(p->doubleTap, 1);
    EXPECT_FALSE(p->isSentToCustomer);
}

TEST_F(ServingMatch, ComboTextShowsOverTheServedSlot) {
    // The T1_B1 entry is never served, which keeps the customer at the table through both serves.
    customersWaiting({{"T1_A1", "T1_A1", "T1_B1"}}, 1);
    Customer* c = waiting().front();
    servedPlate("P1", 100.0f)->onPointerClick();
    stepSeconds(0.45);
    EXPECT_EQ(customers->comboCounter, 0) << "a first serve is no combo yet";
    EXPECT_FALSE(c->coinsText->gameObject()->activeSelf());
    servedPlate("P2", 200.0f)->onPointerClick();
    stepSeconds(0.45);
    ASSERT_EQ(customers->comboCounter, 1);
    EXPECT_TRUE(c->coinsText->gameObject()->activeSelf());
    // The second serve filled entry 1, so the text has to stand at that slot's height and not at
    // the first one's.
    EXPECT_EQ(c->coinsText->transform().position().y, c->orders[1]->transform().position().y);
    EXPECT_EQ(c->coinsText->text, "+" + std::to_string(customers->comboCounter) + "DISH \n COMBO");
}

} // namespace
} // namespace qf::test
