// The shared helpers restaurants build on: stage lookups, freeing a holder after a serve, two
// candies, and the loading percent.
#include "kitchen/fixture/KitchenFixture.h"

#include "kitchen/ReadyToServeItemHolder.h"
#include "kitchen/ReadyToServeItemHolderManager.h"
#include "kitchen/UpgradeStage.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

// Checks small helpers that several restaurants rely on: clamping an upgrade stage to a list,
// reading the stored stage, choosing a cooking item's looks, freeing the holder of a served glass,
// the candy timer and the loading text. The stage and text tests are tables of inputs with
// expected results, the stage reading and looks tests need a bare Engine, and the rest run in a
// full KitchenFixture. Reading and clamping are kept apart, so code that uses a stored stage has
// to clamp it.
struct StageCase {
    int stage;
    size_t entries;
    int index;
};

TEST(UpgradeStageTest, AStoredStageIsClampedIntoTheArray) {
    // A stage below 0 gives the first entry and one past the end gives the last, so stage 3 of 3
    // gives index 2. An empty list has no valid index and gives -1.
    const StageCase cases[] = {
        {0, 3, 0}, {2, 3, 2}, {-1, 3, 0}, {3, 3, 2}, {2, 2, 1}, {1, 1, 0}, {7, 0, -1}, {INT32_MIN, 3, 0}, {INT32_MAX, 3, 2},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "stage " << c.stage << " of " << c.entries);
        EXPECT_EQ(UpgradeStage::index(c.stage, c.entries), c.index);
        std::vector<int> values;
        // Values start at 10 so that a real entry can never be mistaken for the 0 that pick
        // returns for an empty list. Stage 3 of 3 picks 12.
        for (size_t i = 0; i < c.entries; ++i) values.push_back(10 + static_cast<int>(i));
        EXPECT_EQ(UpgradeStage::pick(values, c.stage), c.index < 0 ? 0 : 10 + c.index);
    }
}

TEST(UpgradeStageTest, ReadsTheStoredStageUnchanged) {
    Engine engine;
    auto* economy = engine.createObject("Economy")->addComponent<GameEconomy>();
    EXPECT_EQ(UpgradeStage::read("UPGRADE_TABLE_1_STEAK_"), 0) << "absent reads 0";
    economy->setPreffrenceValue("UPGRADE_TABLE_1_STEAK_", 3);
    EXPECT_EQ(UpgradeStage::read("UPGRADE_TABLE_1_STEAK_"), 3) << "the save's value; clamping is the reader's";
}

TEST(UpgradeStageTest, ACookingItemTakesTheLooksOfItsStageClamped) {
    Engine engine;
    auto* item = engine.createObject("Octopus")->addComponent<CookingItem>();
    // The names carry the look and the stage, for instance cooked1, so a wrong list and a wrong
    // position in it can be told apart.
    for (int s = 0; s < 3; ++s) {
        std::vector<SpritePtr> looks;
        for (const char* k : {"raw", "cooked", "burnt"})
            looks.push_back(namedSprite(std::string(k) + std::to_string(s)));
        (s == 0 ? item->Upgraded0mages : s == 1 ? item->Upgraded1Images : item->upgraded2Images) = looks;
    }
    // The expected look changes from each case to the next, so a call that left the old looks in
    // place would fail.
    const std::pair<int, const char*> cases[] = {{0, "cooked0"}, {2, "cooked2"}, {-1, "cooked0"}, {3, "cooked2"}};
    for (auto [stage, cooked] : cases) {
        item->useLooksOfStage(stage);
        ASSERT_EQ(item->imagesTransforamtion.size(), 3u);
        EXPECT_EQ(item->imagesTransforamtion[1]->name, cooked) << "stage " << stage;
    }
    item->upgraded2Images.resize(1); // a scene with a shorter list keeps the rest
    // The loop above ended with stage 3, clamped to 2, so raw2, cooked2 and burnt2 are in place.
    // The shortened list now replaces entry 0 alone, and burnt2 must survive in entry 2.
    item->useLooksOfStage(2);
    EXPECT_EQ(item->imagesTransforamtion[0]->name, "raw2");
    EXPECT_EQ(item->imagesTransforamtion[2]->name, "burnt2");
}

class KitHelpers : public ::testing::Test, public KitchenFixture {};

TEST_F(KitHelpers, AServedGlassFreesTheHolderItSatIn) {
    buildKitchen();
    auto* manager = make("Holder Manager")->addComponent<ReadyToServeItemHolderManager>();
    table->readyToServeItemHolderManager = manager;
    auto* holder = make("Juice Holder")->addComponent<ReadyToServeItemHolder>();
    holder->isFree = true;
    // The glass keeps no holder of its own here; the helper gets only the table, and this list is
    // where the holder can be found.
    manager->readyToServeHolder = {holder};
    FixtureJuice* glass = makeJuice();
    holder->placeItemOnPosition(glass->gameObject());
    // The holder has no leg points, so one step is enough for the glass to land.
    step();
    ASSERT_EQ(holder->itemInHolder.get(), glass->gameObject());
    EXPECT_EQ(glass->freeHolderAfterServe(table), holder);
    EXPECT_TRUE(holder->isFree);
    EXPECT_FALSE(holder->itemInHolder);
    EXPECT_EQ(glass->freeHolderAfterServe(table), nullptr) << "a second call frees nothing";
}

// The second candy counts its 30 s from its own arrival: the one the player paid for last is
// not cut short. The patience routines restart once, when the last one ends.
TEST_F(KitHelpers, ASecondCandyRunsThirtySecondsFromItsArrivalAndPatienceRestartsOnce) {
    buildKitchen();
    setJob({.orders = {{"T1_A1"}, {"T1_A1"}}, .customerTime = 300});
    startJob();
    ASSERT_TRUE(stepUntil([&] { return waiting().size() >= 2; }, 30.0));
    std::vector<Customer*> atCounter = waiting();
    // Three seconds of waiting use up some patience first, so finding it full later shows that the
    // candy refilled it.
    stepSeconds(3.0);
    table->giveCandyToCustomers(nullptr);
    stepSeconds(10.0);
    table->giveCandyToCustomers(nullptr);
    // The first candy comes at 3 s and the second at 13 s, which makes the clock 42.5 s here. The
    // first would have ended at 33 s; the second runs until 43 s.
    stepSeconds(29.5);
    EXPECT_TRUE(customers->isCandyEffectRemaining) << "the first candy's 30 s are over, the second's are not";
    for (Customer* c : atCounter) EXPECT_FLOAT_EQ(c->timeOfCustomer, static_cast<float>(c->totalTime));
    stepSeconds(0.6);
    EXPECT_FALSE(customers->isCandyEffectRemaining);
    EXPECT_FALSE(customers->candyParticles->activeSelf());
    // The candy ended about 0.1 s ago, and with 5.05 s more, five one-second ticks have passed. If
    // each candy had restarted the patience routines, the loss would be 10.
    stepSeconds(5.05);
    for (Customer* c : atCounter) EXPECT_FLOAT_EQ(c->timeOfCustomer, static_cast<float>(c->totalTime) - 5.0f) << "one tick a second";
}

// The fraction is rounded to the nearest percent. Cutting it off would show 0.29999998 as 29 %,
// and rounding up would show 0.954 as 96 %.
TEST(LoadingPercentTest, ShowsWholeNumbers) {
    const std::pair<float, const char*> cases[] = {{0.0f, "0 %"}, {0.1f, "10 %"}, {0.3f, "30 %"}, {0.29999998f, "30 %"},
                                                   {0.9f, "90 %"}, {0.954f, "95 %"}, {1.0f, "100 %"}};
    for (auto [progress, shown] : cases) EXPECT_EQ(UiMAnager::loadingPercentText(progress), shown) << progress;
}

} // namespace
} // namespace qf::test
