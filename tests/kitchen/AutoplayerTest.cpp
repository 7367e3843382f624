// The autoplayer plays the fixture restaurant's jobs from what a player sees, through the hit test.
#include "kitchen/fixture/FixtureRestaurantKitchen.h"
#include "support/Autoplayer.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

class AutoplayerTest : public ::testing::Test, public FixtureRestaurantKitchen {
protected:
    AutoplayResult playJob(const JobSetup& job, double seconds = 600.0) {
        setJob(job);
        fx->gameObject()->setActive(true);
        player = std::make_unique<Autoplayer>(engine(), *fx);
        return player->play(frame, seconds);
    }
    std::unique_ptr<Autoplayer> player;
};

TEST_F(AutoplayerTest, WinsAMixedJobKeepingTheSideTargetAndItsOwnRules) {
    build(2);
    const JobSetup job{.orders = {{"T1_A1"}, {"T1_A2"}, {"T1_A2", "T1_A1"}, {"T1_A2"}, {"T1_A1", "T1_A1"}, {"T1_A2"}},
                       .level = 2,
                       .customerTime = 60,
                       .coins = 35,
                       .sideTarget = 3};
    const AutoplayResult r = playJob(job);
    EXPECT_TRUE(r.won) << r.reason;
    EXPECT_TRUE(r.faults.empty()) << r.faults.front();
    EXPECT_TRUE(fx->isSucceeded);
    EXPECT_FALSE(fx->sideTargetStatus);
    EXPECT_GE(fx->currentCoins, 35);
    const auto& taps = player->taps();
    ASSERT_FALSE(taps.empty());
    for (size_t i = 1; i < taps.size(); ++i) EXPECT_GE(taps[i].time - taps[i - 1].time, Autoplayer::tapGap - 1e-6);
    EXPECT_EQ(taps.front().object, "Fx Octopus Tile");
}

TEST_F(AutoplayerTest, LosesAJobNoPlayerCanWinAndSaysWhy) {
    build(1);
    // Four seconds of patience is less than one octopus takes to cook.
    const AutoplayResult r = playJob({.orders = {{"T1_A1"}, {"T1_A1"}}, .level = 2, .customerTime = 4, .coins = 10, .sideTarget = 1});
    EXPECT_TRUE(r.finished);
    EXPECT_FALSE(r.won);
    EXPECT_EQ(r.reason, "the side target broke");
}

TEST_F(AutoplayerTest, TapsWhatTheOverlayPointsAtFirstAndOncePerShowing) {
    build(1);
    GameObject* hand = make("Hand");
    hand->setActive(false);
    tutorial->hand = hand;
    setJob({.orders = {{"T1_A1"}, {"T1_A1"}, {"T1_A1"}, {"T1_A1"}}, .level = 2, .customerTime = 60, .coins = 20});
    fx->gameObject()->setActive(true);
    Autoplayer p(engine(), *fx);
    for (int i = 0; i < 60; ++i) p.stepFrame(frame);
    tutorial->MoveHandOnPositionAndClick(sandwich->gameObject());
    const size_t before = p.taps().size();
    for (int i = 0; i < 600; ++i) p.stepFrame(frame);
    // The fixture's tile leaves the hand where it is: one tap on it, then play goes on.
    ASSERT_GT(p.taps().size(), before + 1);
    EXPECT_EQ(p.taps()[before].object, "Fx Sandwich Tile");
    for (size_t i = before + 1; i < p.taps().size(); ++i) EXPECT_NE(p.taps()[i].object, "Fx Sandwich Tile");
    // Pointing anew is a new showing, tapped first again.
    ASSERT_FALSE(p.finished());
    tutorial->offTutorial();
    p.stepFrame(frame);
    tutorial->MoveHandOnPositionAndClick(sandwich->gameObject());
    const size_t again = p.taps().size();
    for (int i = 0; i < 30; ++i) p.stepFrame(frame);
    ASSERT_GT(p.taps().size(), again);
    EXPECT_EQ(p.taps()[again].object, "Fx Sandwich Tile");
}

TEST_F(AutoplayerTest, TapsAnUnmatchedPlateOnceEvenWhenTheOverlayKeepsPointingAtIt) {
    build(1);
    GameObject* hand = make("Hand");
    hand->setActive(false);
    tutorial->hand = hand;
    setJob({.orders = {{"T1_A2"}}, .level = 2, .customerTime = 60, .coins = 10});
    fx->gameObject()->setActive(true);
    step();
    fxPlate->placeMainItemInPlate(makeMainItem());
    ASSERT_EQ(fxPlate->idOfProduct, "T1_A1");
    tutorial->MoveHandOnPositionAndClick(fxPlate->gameObject());
    Autoplayer p(engine(), *fx);
    for (int i = 0; i < 120; ++i) p.stepFrame(frame);
    ASSERT_FALSE(p.taps().empty());
    EXPECT_EQ(p.taps().front().object, "Fx Octopus Plate") << "nobody wants T1_A1: one tap finds that out";
    // Then play goes on while the hand stays: the plate is built on, never tapped again as it is.
    for (size_t i = 1; i < p.taps().size() && p.taps()[i].time - p.taps()[0].time < 0.5; ++i)
        EXPECT_NE(p.taps()[i].object, "Fx Octopus Plate") << "a second tap inside 0.5 s would have thrown it away";
    EXPECT_TRUE(p.result().faults.empty());
}

} // namespace
} // namespace qf::test
