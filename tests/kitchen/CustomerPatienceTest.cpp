// Customer patience: the order-size shares, the angry half, running out, and what refills it.
#include "kitchen/fixture/KitchenFixture.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

// Measures how long customers wait, when they turn angry and what gives them time back. A job
// starts each customer with a share of the customer time that depends on the order's size;
// whole-second ticks lower it, half of it or less means angry, and zero or less sends the customer
// away. The tests wait for those flags with stepUntil and compare the elapsed game time, or set
// timeOfCustomer themselves. Refresh, candy, cupcake, the no-angry boost and pausing are then
// applied to a waiting customer, and the figure's face is checked alongside.
constexpr double eps = 1e-6;

class CustomerPatience : public ::testing::Test, public KitchenFixture {
protected:
    // Starts a job whose first customer orders the dishes, and runs until it waits.
    Customer* firstCustomer(std::vector<std::string> order, int customerTime, int thumbsUp = 0) {
        buildKitchen();
        setJob({.orders = {std::move(order)}, .customerTime = customerTime, .thumbsUp = thumbsUp});
        startJob();
        EXPECT_TRUE(stepUntil([&] { return !waiting().empty(); }, 10.0));
        return waiting().empty() ? nullptr : waiting().front();
    }
};

// One row of the patience table. The tick counts are whole seconds from the moment the customer
// starts waiting.
struct PatienceCase {
    int customerTime;
    std::vector<std::string> order;
    float patience;
    int angryAfterTicks;
    int leavesAfterTicks;
};

class PatienceTable : public CustomerPatience, public ::testing::WithParamInterface<PatienceCase> {};

TEST_P(PatienceTable, TurnsAngryAtHalfAndLeavesAtZero) {
    const PatienceCase& p = GetParam();
    Customer* c = firstCustomer(p.order, p.customerTime);
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->timeOfCustomer, p.patience, 1e-4);
    const double waitingFrom = now();
    ASSERT_TRUE(stepUntil([&] { return c->isAngery; }, 60.0));
    EXPECT_NEAR(now() - waitingFrom, p.angryAfterTicks, eps);
    ASSERT_TRUE(stepUntil([&] { return c->isTimeOut; }, 60.0));
    EXPECT_NEAR(now() - waitingFrom, p.leavesAfterTicks, eps);
    // Turning angry and then leaving makes a single side-target report, not one for each stage.
    EXPECT_EQ(table->sideTargetReports, (std::vector<int>{economy->customerAngryStatusNumber}));
    EXPECT_EQ(prefs().getInt(GameConstants::Being_Lazy), 1);
}

// One dish gets a third of the customer time, two get half and three get all of it. Ticks are
// whole, so 15 s has its half at 7.5 and turns angry on tick 8, when 7 is left, while 10 s turns
// angry exactly at 5.
INSTANTIATE_TEST_SUITE_P(OrderSizes, PatienceTable,
                         ::testing::Values(PatienceCase{30, {"T1_A1"}, 10.0f, 5, 10},
                                           PatienceCase{30, {"T1_A1", "T1_B1"}, 15.0f, 8, 15},
                                           PatienceCase{30, {"T1_A1", "T1_B1", "T1_D1"}, 30.0f, 15, 30},
                                           // 40 / 3 = 13.33: angry at 6.33 <= 6.67, gone at -0.67.
                                           PatienceCase{40, {"T1_A1"}, 40.0f / 3.0f, 7, 14}));

TEST_F(CustomerPatience, RunningOutPaysForWhatWasServedWithoutAThumb) {
    Customer* c = firstCustomer({"T1_A1", "T1_B1"}, 30, /*thumbsUp*/ 3);
    ASSERT_NE(c, nullptr);
    // One of the two dishes is served for 12. The other never comes, so the customer leaves when
    // its 15 s are over and pays for the single dish.
    fillPlate(plate, 12);
    plate->onPointerClick();
    ASSERT_TRUE(stepUntil([&] { return !table->payments.empty(); }, 30.0));
    ASSERT_EQ(table->payments.size(), 1u);
    EXPECT_EQ(table->payments[0].reward, 12);
    EXPECT_EQ(table->payments[0].dishes, 1);
    EXPECT_TRUE(table->payments[0].angry);
    EXPECT_EQ(table->currentCoins, 12);
    EXPECT_EQ(table->thumbsUp, 0);
    EXPECT_FALSE(c->targetedImage->gameObject()->activeSelf()) << "an angry customer's payment shows no icon";
}

// The figure's face, so that patience never shows by the bar's colour alone.
class CustomerMood : public CustomerPatience {
protected:
    Customer* withFaces(std::vector<std::string> order) {
        buildKitchen();
        // Every figure gets the three looks, since the test does not choose which one the job
        // sends. This must come after buildKitchen, which creates the figures, and before the job
        // starts.
        for (Customer* f : figures) {
            f->body->addComponent<Image>();
            f->bodySprites = {namedSprite("waiting"), namedSprite("pleased"), namedSprite("angry")};
        }
        setJob({.orders = {std::move(order)}, .customerTime = 30});
        startJob();
        EXPECT_TRUE(stepUntil([&] { return !waiting().empty(); }, 10.0));
        return waiting().empty() ? nullptr : waiting().front();
    }
    // Gives an empty string when the body has no image or no sprite, so a missing face fails a
    // comparison instead of crashing.
    static std::string face(const Customer* c) {
        const Image* image = c->body->getComponent<Image>();
        return image && image->sprite ? image->sprite->art : "";
    }
};

TEST_F(CustomerMood, WaitingTurnsAngryAtHalfCalmsWithACandyAndLeavesPleasedWhenServed) {
    Customer* c = withFaces({"T1_A1"});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(face(c), "waiting");
    ASSERT_TRUE(stepUntil([&] { return c->isAngery; }, 10.0));
    EXPECT_EQ(face(c), "angry");
    // Only the face is checked to turn back here. The isAngery flag is another matter:
    // CandyRefillsAndHoldsButDoesNotCalm shows it still set after a candy.
    c->candiesEffect();
    EXPECT_EQ(face(c), "waiting");
    fillPlate(plate, 10);
    plate->onPointerClick();
    ASSERT_TRUE(stepUntil([&] { return !table->payments.empty(); }, 5.0));
    EXPECT_EQ(face(c), "pleased");
}

TEST_F(CustomerMood, TimedOutLeavesAngryAndTheNextVisitStartsWaiting) {
    Customer* c = withFaces({"T1_A1"});
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(stepUntil([&] { return c->isTimeOut; }, 20.0));
    EXPECT_EQ(face(c), "angry");
    // The figure is reused for later visits, so the reset has to take the angry look away.
    c->resetThing();
    EXPECT_EQ(face(c), "waiting");
    // A figure whose scene gives fewer looks keeps the one it has.
    c->bodySprites.resize(1);
    // With one sprite left there is no angry look to pick, and the call must keep the present face
    // rather than read past the end of the list.
    c->showMood(Customer::Mood::Angry);
    EXPECT_EQ(face(c), "waiting");
}

TEST_F(CustomerPatience, RefreshGivesTheWholeCustomerTimeAndCalmsDown) {
    Customer* c = firstCustomer({"T1_A1"}, 30);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(stepUntil([&] { return c->isAngery; }, 10.0));
    c->refreshCustomer();
    const double refreshedAt = now();
    // Long enough for the 0.2 s refill and too short for the first tick after it, so the value is
    // still exactly 30.
    stepSeconds(0.25);
    EXPECT_FALSE(c->isAngery);
    EXPECT_NEAR(c->timeOfCustomer, 30.0f, 1e-4) << "the whole customer time, not a third of it";
    ASSERT_TRUE(stepUntil([&] { return c->isAngery; }, 40.0));
    // Patience runs again once the bar has filled (0.2 s); half of 30 later it is angry.
    EXPECT_NEAR(now() - refreshedAt, 15.2, eps);
}

TEST_F(CustomerPatience, CandyRefillsAndHoldsButDoesNotCalm) {
    Customer* c = firstCustomer({"T1_A1"}, 30);
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(stepUntil([&] { return c->isAngery; }, 10.0));
    GameObject* candy = make("Candy");
    customers->giveCandyToCustomers(candy);
    // Covers the candy's flight as well as the refill.
    stepSeconds(1.1);
    EXPECT_TRUE(customers->isCandyEffectRemaining);
    EXPECT_TRUE(customers->candyParticles->activeSelf());
    EXPECT_TRUE(c->isAngery);
    EXPECT_NEAR(c->timeOfCustomer, 30.0f, 1e-4);
    // The customer is still at the table, but while the candy works nobody counts as waiting. The
    // index 10 means that no customer was found.
    EXPECT_FALSE(customers->isAnyCustomerWaiting());
    EXPECT_EQ(customers->whichCustomerIsWaiting(), 10);
    stepSeconds(20.0);
    EXPECT_NEAR(c->timeOfCustomer, 30.0f, 1e-4) << "held while the candy works";
    // By now 31.1 s have passed since the candy was given, just over the 30 s that it works.
    stepSeconds(10.0);
    EXPECT_FALSE(customers->isCandyEffectRemaining);
    EXPECT_FALSE(customers->candyParticles->activeSelf());
    stepSeconds(2.0);
    EXPECT_LT(c->timeOfCustomer, 30.0f) << "patience runs again after 30 s";
}

TEST_F(CustomerPatience, CandyWithOnePlaceAndNoCustomerStillWorks) {
    buildKitchen(4, 1);
    GameObject* candy = make("Candy");
    customers->giveCandyToCustomers(candy);
    step();
    EXPECT_TRUE(customers->isCandyEffectRemaining) << "no second place to fly to: it works where it is";
}

TEST_F(CustomerPatience, CupcakeGoesToTheLeastPatientAndLaterOnTies) {
    buildKitchen();
    setJob({.orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}}, .customerTime = 30});
    startJob();
    ASSERT_TRUE(stepUntil([&] { return waiting().size() == 2; }, 12.0));
    auto& list = customers->customerOnTableList;
    // Both are set to 6 so that the tie falls to the higher index, 1. Lowering the first to 5
    // makes it the least patient, and the answer becomes 0.
    list[0]->timeOfCustomer = 6.0f;
    list[1]->timeOfCustomer = 6.0f;
    EXPECT_EQ(customers->whichCustomerIsWaiting(), 1);
    list[0]->timeOfCustomer = 5.0f;
    EXPECT_EQ(customers->whichCustomerIsWaiting(), 0);
    EXPECT_TRUE(customers->isAnyCustomerWaiting());
    // With this preference set, the search finds nobody, whatever patience is left. It is set back
    // to 0 because the cupcake below needs a customer that can be found.
    prefs().setInt(GameConstants::noAngryCustomer, 1);
    EXPECT_FALSE(customers->isAnyCustomerWaiting());
    EXPECT_EQ(customers->whichCustomerIsWaiting(), 10);
    prefs().setInt(GameConstants::noAngryCustomer, 0);

    Customer* least = list[0].get();
    ASSERT_TRUE(stepUntil([&] { return least->isAngery; }, 10.0));
    // A Ref reads as empty once its object is destroyed, which is how the test sees that the
    // cupcake is gone.
    Ref<GameObject> cake = make("Cupcake");
    table->giveCupCakeToCustomer(cake.get(), customers->whichCustomerIsWaiting());
    stepSeconds(1.0);
    EXPECT_FALSE(least->isAngery);
    stepSeconds(1.0);
    EXPECT_FALSE(cake) << "the cupcake is used up";
    table->giveCupCakeToCustomer(make("Spare Cupcake"), 7); // no such customer: nothing happens
    step();
}

TEST_F(CustomerPatience, NoAngryBoostStopsPatienceForEveryone) {
    Customer* c = firstCustomer({"T1_A1"}, 30);
    ASSERT_NE(c, nullptr);
    stepSeconds(3.0);
    table->activePowerUp(0);
    stepSeconds(0.3);
    EXPECT_TRUE(c->noAngryMode);
    // The boost also fills patience to the whole 30 s, not to the 10 s share of a single dish. The
    // 40 s stepped next would outlast even that if patience were still running.
    EXPECT_NEAR(c->timeOfCustomer, 30.0f, 1e-4);
    stepSeconds(40.0);
    EXPECT_FALSE(c->isTimeOut);
    EXPECT_TRUE(c->isWaiting);
}

TEST_F(CustomerPatience, PauseFreezesAndResumeRestartsFromWhatIsLeft) {
    Customer* c = firstCustomer({"T1_A1"}, 30);
    ASSERT_NE(c, nullptr);
    stepSeconds(2.0);
    table->stopGame();
    const float left = c->timeOfCustomer;
    stepSeconds(5.0);
    EXPECT_FLOAT_EQ(c->timeOfCustomer, left);
    table->resumeGame();
    // The angry mark is worked out anew from what is left. With 8 s left it lies at 4, reached
    // after 4 s; the mark of 5 from the first 10 s would have come after 3.
    const double from = now();
    ASSERT_TRUE(stepUntil([&] { return c->isAngery; }, 20.0));
    EXPECT_NEAR(now() - from, std::ceil(left / 2.0f), frame + eps) << "the restart halves what was left";
}

} // namespace
} // namespace qf::test
