// The order bubble: icons from the catalogue, the done mark, slots sliding, and scenes smaller than the order.
#include "kitchen/fixture/KitchenFixture.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

// Checks the order bubble over a customer's head, from the icons an order lights up to the moment
// the last slot is served. Most tests take their customer from firstCustomer, which runs a
// one-order job until somebody waits; others call the customer manager or a figure directly. Each
// slot object holds its icons first and the done mark as its last child, so the tests find the
// mark by the child count. Serving a slot is animated, and the checks step far enough for each
// stage to end.
class CustomerBubble : public ::testing::Test, public KitchenFixture {
protected:
    // Steps for at most 10 s. When nobody arrives it records a failure and returns null, so
    // callers must assert on the result before using it.
    Customer* firstCustomer(std::vector<std::string> order) {
        buildKitchen();
        setJob({.orders = {std::move(order)}});
        startJob();
        EXPECT_TRUE(stepUntil([&] { return !waiting().empty(); }, 10.0));
        return waiting().empty() ? nullptr : waiting().front();
    }
    // Counts direct children that are active, so a done mark that is showing would count as well.
    static int shownChildren(GameObject* slot) {
        int n = 0;
        for (const auto& c : slot->children()) n += c->activeSelf();
        return n;
    }
};

TEST_F(CustomerBubble, EachDishShowsOneIconPerItemKey) {
    Customer* c = firstCustomer({"T1_A2", "T1_D1"});
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->orderBox->activeSelf());
    EXPECT_TRUE(c->orders[0]->activeSelf());
    EXPECT_TRUE(c->orders[1]->activeSelf());
    EXPECT_FALSE(c->orders[2]->activeSelf());
    EXPECT_EQ(shownChildren(c->orders[0].get()), 3);
    EXPECT_EQ(shownChildren(c->orders[1].get()), 1);
    EXPECT_EQ(c->orders[0]->child(1)->getComponent<IngridientName>()->ingridientName, std::string(sandwichKey));
    EXPECT_EQ(c->orders[1]->child(0)->getComponent<IngridientName>()->ingridientName, std::string(GameConstants::table1Juice));
    EXPECT_TRUE(c->isWaiting);
}

TEST_F(CustomerBubble, AnOrderLongerThanTheBubbleShowsWhatFits) {
    Customer* c = firstCustomer({"T1_A1", "T1_B1", "T1_D1", "T1_C1"});
    ASSERT_NE(c, nullptr);
    // The customer keeps all four dishes in orderID even though the bubble has fewer slots to show
    // them.
    EXPECT_EQ(c->orderID.size(), 4u);
    for (auto& slot : c->orders) EXPECT_TRUE(slot->activeSelf());
    EXPECT_FALSE(c->orders[0]->child(c->orders[0]->childCount() - 1)->activeSelf()) << "the done mark is no icon";
}

TEST_F(CustomerBubble, ADishWithMoreKeysThanIconsNeverCoversTheDoneMark) {
    // Has to be set before buildKitchen, which makes the slots. Two icons and the mark give three
    // children, so filling five keys without a limit would switch on child 2, the mark.
    iconsPerSlot = 2;
    buildKitchen();
    setJob({.orders = {{"T1_A5"}}}); // five keys, two icons and the done mark
    startJob();
    ASSERT_TRUE(stepUntil([&] { return !waiting().empty(); }, 10.0));
    GameObject* slot = waiting().front()->orders[0].get();
    EXPECT_EQ(slot->childCount(), 3);
    EXPECT_FALSE(slot->child(2)->activeSelf());
}

TEST_F(CustomerBubble, DeliveringSlotOneSlidesSlotZeroThereAndTheLastSlotMovesNothing) {
    Customer* c = firstCustomer({"T1_A1", "T1_B1", "T1_D1"});
    ASSERT_NE(c, nullptr);
    const Vec2 slot0 = c->orders[0]->transform().position();
    const Vec2 slot1 = c->orders[1]->transform().position();
    c->gotFood(1);
    EXPECT_TRUE(c->orders[1]->child(c->orders[1]->childCount() - 1)->activeSelf()) << "the done mark pulses";
    // By 0.3 s the served slot is hidden, and by 0.65 s slot 0 has moved into its place.
    stepSeconds(0.3);
    EXPECT_FALSE(c->orders[1]->activeSelf());
    stepSeconds(0.35);
    EXPECT_NEAR(c->orders[0]->transform().position().y, slot1.y, 1e-3);
    // The two slots must start at different heights, or the check that slot 0 moved would prove
    // nothing.
    EXPECT_NE(slot0.y, slot1.y);
    const Vec2 before = c->orders[0]->transform().position();
    c->gotFood(2);
    stepSeconds(0.7);
    EXPECT_NEAR(c->orders[0]->transform().position().y, before.y, 1e-3);
    EXPECT_FALSE(c->hasPaidThisVisit()) << "slot 0 is still shown";
    c->gotFood(0);
    stepSeconds(0.35);
    EXPECT_TRUE(c->hasPaidThisVisit());
}

TEST_F(CustomerBubble, ASendWithoutAFreePlaceIsUndone) {
    buildKitchen(4, 1);
    setJob({.orders = {{"T1_A1"}, {"T1_A1"}}});
    // The counter stands at 5 as if this send were already counted. With the one place taken, the
    // send has to give that count back, leaving 4.
    table->customerCounter = 5;
    places[0]->isOccupied = true;
    customers->sendCustomerWithOrder({"T1_A1"}, 0);
    EXPECT_EQ(table->customerCounter, 4);
    EXPECT_EQ(sentCount(), 0);
    EXPECT_TRUE(customers->customerOnTableList.empty());
}

TEST_F(CustomerBubble, AResetCustomerLeavesAndIsFreeAfterItsWalk) {
    Customer* c = firstCustomer({"T1_A1"});
    ASSERT_NE(c, nullptr);
    // Taken before the reset, so that the check on the place does not depend on the customer still
    // pointing to it.
    CustomerStayPosition* place = c->customerStayPosition.get();
    customers->resetCustomer();
    EXPECT_FALSE(c->isWaiting);
    EXPECT_FALSE(place->isOccupied);
    EXPECT_TRUE(customers->customerOnTableList.empty());
    // The place is free at once, but the figure stays marked as sent until its walk ends, which
    // keeps it apart from figures ready for a new visit.
    EXPECT_TRUE(c->isSent);
    stepSeconds(0.6);
    EXPECT_FALSE(c->isSent);
    EXPECT_FALSE(c->gameObject()->activeSelf());
    EXPECT_TRUE(c->orderID.empty());
}

TEST_F(CustomerBubble, TheTaskIconShowsOnlyInAThumbsUpJob) {
    buildKitchen();
    for (int task : {0, 1, 2}) {
        SCOPED_TRACE(task);
        Customer* c = figures[task];
        // The place and the sent mark are filled in by hand because the figure is called directly
        // here. The sprite follows the task each time, even when the icon stays hidden.
        c->customerStayPosition = places[task];
        c->isSent = true;
        c->sendCustomerWithOrder({"T1_A1"}, task);
        EXPECT_EQ(c->targetedImage->gameObject()->activeSelf(), task == 2);
        EXPECT_EQ(c->targetedImage->sprite, c->imagesOfTarget[task]);
    }
}

} // namespace
} // namespace qf::test
