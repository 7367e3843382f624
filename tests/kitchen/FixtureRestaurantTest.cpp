// A restaurant written from docs/restaurants.md alone plays a whole job: tile taps, the reference
// cook chain, the plate's main item and add-on, serving, payment and the results screen.
#include "kitchen/fixture/FixtureRestaurantKitchen.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

class FixtureRestaurantTest : public ::testing::Test, public FixtureRestaurantKitchen {
protected:
    void tap(GameObject* o) {
        engine().input().tapObject(o);
        step();
    }
    // Tile to stove to cooked, then onto the plate.
    void cookOntoThePlate() {
        tap(octopus->gameObject());
        GameObject* copy = octopus->itemClone.get();
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(stoveFx->itemOnStove.get(), copy);
        ASSERT_TRUE(stepUntil([&] { return copy->getComponent<FxOctopus>()->isCooked; }, 10.0));
        tap(copy);
        ASSERT_TRUE(fxPlate->isMainItemPlaced);
        ASSERT_TRUE(stoveFx->isFree);
    }
};

TEST_F(FixtureRestaurantTest, PlaysAWholeJobFromTileTapsToTheResults) {
    build();
    setJob({.orders = {{"T1_A1"}, {"T1_A2"}}, .level = 2, .customerTime = 300, .coins = 10});
    fx->gameObject()->setActive(true);
    step();
    EXPECT_EQ(fx->upgradeRefreshes, 1);
    EXPECT_TRUE(stoveFx->isFree) << "unlocked by the job-start refresh";
    EXPECT_EQ(octopus->priceOfItem, economy->PRICE_OF_TABLE_1_OCTOPUS());
    ASSERT_TRUE(stepUntil([&] { return waiting().size() >= 1; }, 10.0));
    Customer* first = waiting().front();

    const double before = now();
    cookOntoThePlate();
    EXPECT_NEAR(now() - before, 0.2 + economy->TIMER_OF_COOKING_TABLE_1_OCTOPUS_STOVE(), 0.05) << "the reference chain";
    EXPECT_EQ(fxPlate->idOfProduct, "T1_A1");
    tap(fxPlate->gameObject());
    EXPECT_EQ(first->orderID, (std::vector<std::string>{"Order Served"}));
    ASSERT_TRUE(stepUntil([&] { return !fxPlate->isMainItemPlaced && !fxPlate->isSentToCustomer; }, 2.0));

    ASSERT_TRUE(stepUntil([&] {
        auto w = waiting();
        return !w.empty() && w.back() != first && w.back()->orderID == std::vector<std::string>{"T1_A2"};
    }, 20.0));
    Customer* second = waiting().back();
    stepSeconds(0.4); // the freed plate settles
    cookOntoThePlate();
    tap(sandwich->gameObject());
    EXPECT_TRUE(fxPlate->isAdOn2Added);
    EXPECT_EQ(fxPlate->idOfProduct, "T1_A2");
    EXPECT_EQ(fxPlate->PRICE_OF_SERVING_ITEM(), economy->PRICE_OF_TABLE_1_OCTOPUS() + economy->PRICE_OF_TABLE_1_OCTOPUS_SANDWICH());
    tap(fxPlate->gameObject()); // lands on the sandwich: it passes the tap to the plate
    EXPECT_EQ(second->orderID, (std::vector<std::string>{"Order Served"}));

    ASSERT_TRUE(stepUntil([&] { return shown(complete); }, 30.0)) << "the job is won and the results show";
    EXPECT_TRUE(fx->isSucceeded);
    EXPECT_EQ(prefs().getInt(GameConstants::levelNumber), 2);
    // Each served dish pays what its items are worth: the octopus, then the octopus and its sandwich.
    const int worth = 2 * economy->PRICE_OF_TABLE_1_OCTOPUS() + economy->PRICE_OF_TABLE_1_OCTOPUS_SANDWICH();
    EXPECT_GT(worth, 0);
    EXPECT_EQ(fx->currentCoins, worth);
    EXPECT_EQ(economy->SET_GET_TOTAL_COINS_OF_GAME(), worth);
}

} // namespace
} // namespace qf::test
