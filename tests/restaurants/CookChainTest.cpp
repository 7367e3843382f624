// Restaurant 1's stoves and main items: the cook chain in the restaurants' form, burning and
// its exceptions, the tiles' copies, the burnt item's throw-away and the stoves' tutorial ids.
#include "restaurants/R1Kitchen.h"

#include "restaurants/r1/Table1_CuttleFish.h"
#include "restaurants/r1/Table1_CuttleFishStove.h"
#include "restaurants/r1/Table1_Octopus.h"
#include "restaurants/r1/Table1_OctopusPlate.h"
#include "restaurants/r1/Table1_OctopusStove.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

namespace qf::test::r1 {
namespace {

using C = GameConstants;

// Chained tweens each start a frame after they are made.
constexpr double slack = 0.1;

// Each test gets one stove per main item, one octopus plate and the two source tiles. A tap on a
// tile makes a copy, the copy takes a stove, and the tests then move the clock and read flags on
// the copy, the stove and the table's reports.
class CookChainTest : public ::testing::Test, public R1Kitchen {
protected:
    void SetUp() override {
        // Burning is suppressed on level 1, so the burn timings need a later level. Level 2 also
        // sends no tutorial id for an octopus.
        economy->levelNumber = 2;
        octopusStove = addStove<Table1_OctopusStove>(0);
        cuttleFishStove = addStove<Table1_CuttleFishStove>(0);
        plate = addPlate<Table1_OctopusPlate>(0);
        octopus = cookingTile<Table1_Octopus>("Octopus");
        cuttleFish = cookingTile<Table1_CuttleFish>("Cuttlefish");
        step();
    }
    // Stoves re-read their stored unlock value here, so a stage set by a test takes effect only
    // after another call.
    void startJob() { table->UpgradeAllItems(); }
    // Taps the tile; the copy on its way to a stove, or null when none took it.
    Table1_CookingItem* tapTile(Table1_CookingItem* tile) {
        tile->onPointerClick();
        GameObject* copy = tile->itemClone.get();
        // The reference can still resolve to a copy already marked destroyed in this frame, so a
        // null check alone is not enough.
        return copy && !copy->destroyed() ? copy->getComponent<Table1_CookingItem>() : nullptr;
    }
    Table1_OctopusStove* octopusStove = nullptr;
    Table1_CuttleFishStove* cuttleFishStove = nullptr;
    Table1_Plate* plate = nullptr;
    Table1_Octopus* octopus = nullptr;
    Table1_CuttleFish* cuttleFish = nullptr;
};

TEST_F(CookChainTest, CookedAtCookTimePlusPointTwoAndBurntAfterTheBurnCountdown) {
    startJob();
    const double t0 = now();
    Table1_CookingItem* item = tapTile(octopus);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(octopusStove->isFree);
    EXPECT_EQ(item->occupiesStove.get(), octopusStove);
    EXPECT_NEAR(timeWhen([&] { return item->isCooked; }, 8.0) - t0, 5.2, slack);
    EXPECT_TRUE(octopusStove->hasDoneCook);
    // Cooking alone reports nothing to the side targets; the single report checked below comes
    // from burning.
    EXPECT_TRUE(table->sideTargetReports.empty());
    // The 8 second limit counts from this call, not from t0, so it reaches past 11.3.
    EXPECT_NEAR(timeWhen([&] { return item->isBurnt; }, 8.0) - t0, 11.3, slack);
    // Burning clears the cooked flag, so code that tests isCooked must not expect it to stay set.
    EXPECT_FALSE(item->isCooked);
    EXPECT_EQ(table->sideTargetReports, std::vector<int>{economy->burnStatusNumber});
    EXPECT_TRUE(octopusStove->smoke[1]->activeSelf());
    EXPECT_FALSE(octopusStove->smoke[0]->activeSelf());
}

// The boost sets the stove's cook time to 0, which leaves only the fixed 0.2. The burn countdown
// keeps its length: 0.2 + 6.1 = 6.3.
TEST_F(CookChainTest, InstantCookIsCookedAtPointTwoAndBurnsFromThere) {
    startJob();
    stoveManager->activeInstantCooking();
    const double t0 = now();
    Table1_CookingItem* item = tapTile(cuttleFish);
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(cuttleFishStove->timeOfStoveForCook, 0.0f);
    EXPECT_NEAR(timeWhen([&] { return item->isCooked; }, 2.0) - t0, 0.2, slack);
    EXPECT_NEAR(timeWhen([&] { return item->isBurnt; }, 8.0) - t0, 6.3, slack);
}

TEST_F(CookChainTest, NothingBurnsOnLevelOneOrUnderTheNoBurnBoost) {
    // The boost is switched on only in the second round, so the first shows that the level alone
    // prevents burning.
    for (bool levelOne : {true, false}) {
        SCOPED_TRACE(levelOne ? "level 1" : "no-burn boost");
        economy->levelNumber = levelOne ? 1 : 2;
        startJob();
        if (!levelOne) stoveManager->noBurntPowerUp();
        Table1_CookingItem* item = tapTile(octopus);
        ASSERT_NE(item, nullptr);
        // Well past 11.3, when an unprotected item would have burnt.
        stepSeconds(20.0);
        EXPECT_TRUE(item->isCooked);
        EXPECT_FALSE(item->isBurnt);
        EXPECT_TRUE(table->sideTargetReports.empty());
        // Freeing the stove leaves the item alive, so it is destroyed separately. The next round
        // needs this single stove free again.
        octopusStove->doFreeStoves();
        engine().destroy(item->gameObject());
        step();
    }
}

TEST_F(CookChainTest, AnItemPlatedDuringItsBurnCountdownNeverBurns) {
    startJob();
    Table1_CookingItem* item = tapTile(octopus);
    // Seven seconds lies between cooked at 5.2 and burnt at 11.3, so the countdown is running when
    // the item is tapped.
    stepSeconds(7.0);
    ASSERT_TRUE(item->isCooked);
    item->onPointerClick();
    EXPECT_TRUE(octopusStove->isFree);
    EXPECT_FALSE(octopusStove->itemOnStove);
    EXPECT_TRUE(plate->isMainItemPlaced);
    // This brings the clock to about 17 seconds, beyond the moment the abandoned countdown would
    // have ended.
    stepSeconds(10.0);
    EXPECT_FALSE(item->isBurnt);
    EXPECT_TRUE(table->sideTargetReports.empty());
    EXPECT_EQ(plate->idOfProduct, "T1_A1");
}

TEST_F(CookChainTest, AStoveFreedMidChainChangesNothingLater) {
    startJob();
    Table1_CookingItem* item = tapTile(octopus);
    // The stove is freed before 5.2, while the item is still raw. Later steps of the chain must
    // then leave both the item and the stove's flags alone.
    stepSeconds(2.0);
    octopusStove->doFreeStoves();
    EXPECT_TRUE(octopusStove->isFree);
    EXPECT_FALSE(octopusStove->timer->activeSelf());
    stepSeconds(15.0);
    EXPECT_FALSE(item->isCooked);
    EXPECT_FALSE(item->isBurnt);
    EXPECT_FALSE(octopusStove->hasDoneCook);
    EXPECT_TRUE(table->sideTargetReports.empty());
}

TEST_F(CookChainTest, ARawCopyTakesNoTapAndWithEveryStoveBusyTheCopyGoes) {
    startJob();
    Table1_CookingItem* item = tapTile(octopus);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isClickable);
    EXPECT_FLOAT_EQ(item->transform().localScale.x, 0.7f);
    // The handler is called directly on the raw copy; it must stay a child of its stove.
    item->onPointerClick();
    step();
    EXPECT_EQ(item->gameObject()->parent(), octopusStove->gameObject());
    // The only octopus stove is busy.
    octopus->onPointerClick();
    // Destruction shows in the reference only after a frame, hence the step before itemClone is
    // read.
    step();
    EXPECT_FALSE(octopus->itemClone);
    EXPECT_EQ(octopusStove->itemOnStove.get(), item->gameObject());
}

TEST_F(CookChainTest, ABurntItemTappedGoesToTheBinOnce) {
    startJob();
    Table1_CookingItem* item = tapTile(octopus);
    timeWhen([&] { return item->isBurnt; }, 12.0);
    // Drops the burn report so that only the bin report is counted below.
    table->sideTargetReports.clear();
    item->onPointerClick();
    EXPECT_TRUE(octopusStove->isFree);
    EXPECT_EQ(table->sideTargetReports, std::vector<int>{economy->binStatusNumber});
    // The item still exists while it is being thrown, and a second tap in that time must not
    // report the bin again.
    item->onPointerClick();
    EXPECT_EQ(table->sideTargetReports.size(), 1u);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> thrown = item->gameObject();
    stepSeconds(0.5);
    EXPECT_FALSE(thrown);
}

TEST_F(CookChainTest, CookedItemsSendTheirDishIdOnTheirTutorialLevels) {
    // A row gives the level, which main item is cooked, and the ids expected by the time it is
    // cooked. The item has to suit the level: on level 4 a cuttlefish sends T1_B2 and an octopus
    // sends nothing.
    struct Case {
        int level;
        bool octopusItem;
        std::vector<std::string> ids;
    };
    for (const Case& c : std::vector<Case>{{1, true, {"T1_A1"}}, {3, true, {"T1_A2"}}, {9, true, {"T1_A4"}},
                                          {2, true, {}}, {4, true, {}}, {4, false, {"T1_B2"}},
                                          {10, false, {"T1_B4"}}, {3, false, {}}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.octopusItem ? " octopus" : " cuttlefish"));
        economy->levelNumber = c.level;
        startJob();
        table->tutorialIds.clear();
        // The two tiles have different classes, so one is cast to the shared base to give the
        // conditional a single type.
        Table1_CookingItem* item = tapTile(c.octopusItem ? static_cast<Table1_CookingItem*>(octopus) : cuttleFish);
        timeWhen([&] { return item->isCooked; }, 6.0);
        EXPECT_EQ(table->tutorialIds, c.ids);
        // The stove is reached through the item because the rows use different stoves.
        item->occupiesStove->doFreeStoves();
        engine().destroy(item->gameObject());
        step();
    }
}

TEST_F(CookChainTest, StovesOpenByTheirStoredUnlockValue) {
    auto* second = addStove<Table1_OctopusStove>(1);
    startJob();
    EXPECT_TRUE(second->isLocked);
    EXPECT_TRUE(second->lockOfStove->activeSelf());
    // This stove needs a stored value of 1. Storing it is not enough; the lock opens in the
    // startJob that follows.
    setStage(C::unlockTable1OctopusStoves, 1);
    startJob();
    EXPECT_FALSE(second->isLocked);
    EXPECT_TRUE(second->isFree);
    EXPECT_FALSE(second->lockOfStove->activeSelf());
}

TEST_F(CookChainTest, TheStoredStageGivesTileCopiesAndPlateTheirLooks) {
    // Three sprites per set, one for each stage from 0 to 2. Sprites are compared by pointer, so
    // each call gives a distinct set.
    auto looks = [](const std::string& n) {
        std::vector<SpritePtr> out;
        for (int i = 0; i < 3; ++i) out.push_back(std::make_shared<Sprite>(Sprite{n + std::to_string(i)}));
        return out;
    };
    octopus->itemUpgradeRaw = looks("tile");
    octopus->itemUpgradeInPlate = looks("plated");
    octopus->Upgraded0mages = looks("zero");
    octopus->Upgraded1Images = looks("one");
    octopus->upgraded2Images = looks("two");
    economy->PRICE_OF_TABLE_1_OCTOPUS(9);
    // Stored values are held to the range 0 to 2: 3 reads as 2 and -1 as 0. The pair with 1 comes
    // last, so the copy made below has stage 1 looks.
    for (auto [stored, stage] : {std::pair{2, 2}, std::pair{3, 2}, std::pair{-1, 0}, std::pair{1, 1}}) {
        SCOPED_TRACE(stored);
        setStage(C::upgradeTable1Octopus, stored);
        octopus->upgradeItems();
        EXPECT_EQ(octopus->getComponent<Image>()->sprite, octopus->itemUpgradeRaw[stage]);
        EXPECT_EQ(octopus->itemInPlateImage, octopus->itemUpgradeInPlate[stage]);
        const auto& set = stage == 2 ? octopus->upgraded2Images : stage == 1 ? octopus->Upgraded1Images : octopus->Upgraded0mages;
        EXPECT_EQ(octopus->imagesTransforamtion, set);
    }
    EXPECT_EQ(octopus->priceOfItem, 9);
    EXPECT_EQ(octopus->nameOfItem, C::table1Octopus);
    startJob();
    Table1_CookingItem* item = tapTile(octopus);
    // The raw copy uses the first image of its stage set for itself and the second for its child.
    EXPECT_EQ(item->getComponent<Image>()->sprite, octopus->Upgraded1Images[0]);
    EXPECT_EQ(item->gameObject()->child(0)->getComponent<Image>()->sprite, octopus->Upgraded1Images[1]);
    timeWhen([&] { return item->isCooked; }, 6.0);
    item->onPointerClick();
    // Plating replaces the child's sprite with the tile's plate look for stage 1, and the price
    // set on the tile reaches the plate.
    EXPECT_EQ(item->gameObject()->child(0)->getComponent<Image>()->sprite, octopus->itemUpgradeInPlate[1]);
    EXPECT_EQ(plate->priceOfServingItem, 9);
}

} // namespace
} // namespace qf::test::r1
