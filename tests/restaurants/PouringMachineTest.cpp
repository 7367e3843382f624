// The refill chain of restaurant 1's juicer and cake maker, and the next-glass rule.
#include "restaurants/R1Kitchen.h"

#include "state/GameConstants.h"

#include <gtest/gtest.h>

namespace qf::test::r1 {
namespace {

using C = GameConstants;

// Chained tweens each start a frame after they are made, so chain times may lag by a few frames.
constexpr double slack = 0.1;

// There is no common set-up: a test stores the machine stage, adds its holders and then calls
// UpgradeAllItems, which starts the pouring. Boosts and working times that should affect the first
// glass must be set before that call.
class PouringMachineTest : public ::testing::Test, public R1Kitchen {
protected:
    // Three juice holders opening at machine stages 0, 1 and 2.
    void threeJuiceGlasses(int stage) {
        setStage(C::upgradeTable1JuicerMachine, stage);
        // Holders stand at x = -300, 0 and 300, in the order the juicer fills them.
        for (int i = 0; i < 3; ++i) juice.push_back(juiceHolder(i, -300.0f + 300.0f * static_cast<float>(i)));
    }
    // The cast is unchecked: i must be below the number of holders added, and the holder's glass
    // must be a Table1_Juice.
    Table1_Juice* glass(size_t i) { return static_cast<Table1_Juice*>(juice[i]->glass.get()); }
    // Home is the position of a separate marker object, so it can be read while the machine is
    // away.
    Vec2 homeOf(Table1_PouringMachine* m) { return m->originalPosition->transform().position(); }
    std::vector<Tabl1_JuiceHolder*> juice;
};

TEST_F(PouringMachineTest, ThreeGlassesFillOneAfterAnotherThenTheJuicerGoesHome) {
    threeJuiceGlasses(2);
    const double t0 = now();
    table->UpgradeAllItems();
    EXPECT_TRUE(juicer->isWorking);
    // The first glass takes 0.4 seconds of lead-in and 5 of pouring. Each later one comes 5.5
    // after the one before: 5.4 + 5.5 = 10.9, and 10.9 + 5.5 = 16.4.
    const double expected[] = {5.4, 10.9, 16.4};
    for (size_t i = 0; i < 3; ++i) {
        const double at = timeWhen([&] { return glass(i)->isFilled; }, 20.0) - t0;
        EXPECT_NEAR(at, expected[i], slack) << "glass " << i;
        if (i + 1 < 3) {
            // One glass at a time: the next must still be unfilled when this one is done.
            EXPECT_FALSE(glass(i + 1)->isFilled);
        }
    }
    timeWhen([&] { return !juicer->isWorking; }, 1.0);
    // The working flag drops before the position is checked; the extra half second lets the juicer
    // finish its way back.
    stepSeconds(0.5);
    EXPECT_FALSE(juicer->isWorking);
    EXPECT_EQ(juicer->transform().position(), homeOf(juicer));
    EXPECT_FLOAT_EQ(juicer->transform().localRotation, 0.0f);
    EXPECT_FALSE(juicer->pouringImages->activeSelf());
    for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(glass(i)->fillLayer()->fillAmount(), 1.0f);
}

TEST_F(PouringMachineTest, PouringTiltsEachMachineItsOwnWayAndShowsTheStream) {
    setStage(C::upgradeTable1JuicerMachine, 0);
    juiceHolder(0, 0.0f);
    cakeHolder(0, 300.0f);
    table->UpgradeAllItems();
    // One second is past the 0.4 lead-in and well inside the pour, so both machines are in place
    // and tilted.
    stepSeconds(1.0);
    EXPECT_FLOAT_EQ(juicer->transform().localRotation, -57.0f);
    EXPECT_FLOAT_EQ(cakeMaker->transform().localRotation, 40.0f);
    EXPECT_TRUE(juicer->pouringImages->activeSelf());
    EXPECT_TRUE(juicer->timer->activeSelf());
    // The machine pours from the holder's x, here 0, at a height of 150.
    EXPECT_EQ(juicer->transform().position(), (Vec2{0.0f, 150.0f}));
}

TEST_F(PouringMachineTest, InstantMakingPoursForOneSecondNotZero) {
    threeJuiceGlasses(0);
    // Set before the upgrade call, which starts the first pour and so fixes its length.
    juicer->instantMaking = true;
    const double t0 = now();
    table->UpgradeAllItems();
    EXPECT_EQ(juicer->timeToMake, 1);
    // The boost shortens only the pour: 0.4 of lead-in + 1 = 1.4.
    EXPECT_NEAR(timeWhen([&] { return glass(0)->isFilled; }, 5.0) - t0, 1.4, slack);
}

TEST_F(PouringMachineTest, EachMachineReadsItsOwnWorkingTime) {
    // The two times differ from each other, so a machine reading the other's value would fail
    // here.
    economy->TIMER_OF_TABLE_1_CAKE_MAKER(3);
    economy->TIMER_OF_TABLE_1_JUICER_MACHINE(8);
    juiceHolder(0, 0.0f);
    Tabl1_CakeHolder* cake = cakeHolder(0, 300.0f);
    const double t0 = now();
    table->UpgradeAllItems();
    EXPECT_EQ(cakeMaker->timeToMake, 3);
    EXPECT_EQ(juicer->timeToMake, 8);
    // The cake is full at 0.4 + 3 = 3.4, while the juicer is still on its 8 second pour: the
    // machines do not wait for each other.
    EXPECT_NEAR(timeWhen([&] { return cake->glass->isFilled; }, 10.0) - t0, 3.4, slack);
}

TEST_F(PouringMachineTest, AGlassServedMidPourIsTheNextOneFilledWhenFirstInListOrder) {
    threeJuiceGlasses(2);
    const double t0 = now();
    table->UpgradeAllItems();
    timeWhen([&] { return glass(0)->isFilled; }, 6.0);
    stepSeconds(1.0); // the juicer now pours into the second glass
    ASSERT_TRUE(juicer->isWorking);
    // Back from its customer: empty, asking for a refill the busy juicer drops.
    glass(0)->isSentToCustomer = true;
    // Called by hand with the sent flag set, this stands in for the end of a flight to a customer.
    // It empties the glass and clears the flag.
    glass(0)->onServingAction();
    EXPECT_FALSE(glass(0)->isFilled);
    EXPECT_FLOAT_EQ(glass(0)->fillLayer()->fillAmount(), 0.0f);
    EXPECT_FALSE(glass(0)->isSentToCustomer);
    timeWhen([&] { return glass(1)->isFilled; }, 6.0);
    // The second glass fills at 10.9 as planned. The juicer then searches from the start of the
    // list, finds the first glass empty and fills it at 10.9 + 5.5 = 16.4, ahead of the third.
    EXPECT_NEAR(timeWhen([&] { return glass(0)->isFilled; }, 6.0) - t0, 16.4, slack);
    EXPECT_FALSE(glass(2)->isFilled);
    // The third glass is put back by one full turn: 16.4 + 5.5 = 21.9.
    EXPECT_NEAR(timeWhen([&] { return glass(2)->isFilled; }, 6.0) - t0, 21.9, slack);
}

TEST_F(PouringMachineTest, AGlassBeingFilledIsNotServed) {
    threeJuiceGlasses(0);
    Customer* c = waitingCustomer({"T1_D1"});
    table->UpgradeAllItems();
    // Two seconds in, the pour is under way and the glass will not be full until 5.4.
    stepSeconds(2.0);
    tap(glass(0)->gameObject());
    EXPECT_EQ(c->orderID[0], "T1_D1");
    EXPECT_FALSE(glass(0)->isSentToCustomer);
}

TEST_F(PouringMachineTest, AFullGlassIsServedAndComesBackForARefill) {
    threeJuiceGlasses(0);
    Customer* c = waitingCustomer({"T1_D1"});
    table->UpgradeAllItems();
    // Waiting for the juicer to be idle as well matters: a busy juicer drops a refill request, and
    // the last check expects the returned glass to get one.
    timeWhen([&] { return glass(0)->isFilled && !juicer->isWorking; }, 7.0);
    glass(0)->onPointerClick();
    EXPECT_EQ(c->orderID[0], "Order Served");
    EXPECT_TRUE(glass(0)->isSentToCustomer);
    // The order is marked at once, but the reward is added only after the flight.
    EXPECT_EQ(c->rewardOfItems, 0);
    stepSeconds(0.6);
    EXPECT_EQ(c->rewardOfItems, 6);
    EXPECT_FALSE(glass(0)->isFilled);
    // The same glass comes back to its holder; serving does not destroy it.
    EXPECT_EQ(glass(0)->transform().position(), juice[0]->transform().position());
    EXPECT_TRUE(juicer->isWorking) << "the returned glass asks for its refill";
}

TEST_F(PouringMachineTest, AnUnmatchedFullGlassStaysFullInItsHolder) {
    threeJuiceGlasses(0);
    waitingCustomer({"T1_C1"});
    table->UpgradeAllItems();
    timeWhen([&] { return glass(0)->isFilled; }, 7.0);
    // Repeated quick taps would throw a plate away. A glass has no such rule and must stay full.
    for (int i = 0; i < 3; ++i) glass(0)->onPointerClick();
    stepSeconds(1.0);
    EXPECT_TRUE(glass(0)->isFilled);
    EXPECT_FALSE(glass(0)->isSentToCustomer);
    EXPECT_FALSE(glass(0)->gameObject()->destroyed());
}

TEST_F(PouringMachineTest, AGlassServedWhileFlyingIsNotServedAgainByTheSweep) {
    threeJuiceGlasses(0);
    // The second, identical order gives a wrong second serving something to match, so a repeat
    // would show.
    Customer* c = waitingCustomer({"T1_D1", "T1_D1"});
    table->UpgradeAllItems();
    holders->autoServePowerUpisActive();
    // It serves itself the moment it is full.
    timeWhen([&] { return glass(0)->isSentToCustomer; }, 7.0);
    EXPECT_EQ(c->orderID[0], "Order Served");
    // A customer arrives mid-flight: the sweep passes over the flying glass.
    holders->serveItemsInHolder();
    // Asks the glass directly as well, so the flying glass is tested by both routes.
    glass(0)->serveOrderAuto();
    EXPECT_EQ(c->orderID[1], "T1_D1");
    stepSeconds(0.6);
    // One drink is worth 6; serving the same glass twice would show in this amount.
    EXPECT_EQ(c->rewardOfItems, 6);
}

TEST_F(PouringMachineTest, UnderAutoServeGlassesTakeNoServingTaps) {
    threeJuiceGlasses(0);
    table->UpgradeAllItems();
    holders->autoServePowerUpisActive();
    // Auto-serve is switched on at the holders and passed down: each holder and its glass carry
    // the flag, and the glass stops being clickable.
    EXPECT_FALSE(glass(0)->isClickable);
    EXPECT_TRUE(glass(0)->isAutoServeOn);
    EXPECT_TRUE(juice[0]->isAutoServeOn);
}

// One kitchen per stage; the economy is a single instance, so no fixture kitchen beside it.
TEST(PouringMachineStageTest, HoldersOpenByTheMachineStage) {
    for (int stage : {0, 1, 2}) {
        SCOPED_TRACE(stage);
        // Built inside the loop, so one kitchen is gone before the next stage makes its own.
        R1Kitchen k;
        k.setStage(C::upgradeTable1JuicerMachine, stage);
        std::vector<Tabl1_JuiceHolder*> hs;
        for (int i = 0; i < 3; ++i) hs.push_back(k.juiceHolder(i, 300.0f * static_cast<float>(i)));
        k.table->UpgradeAllItems();
        for (int i = 0; i < 3; ++i) {
            // Holder i opens once the stage reaches i: stage 1 opens holders 0 and 1 and leaves 2
            // locked and hidden.
            const bool open = i <= stage;
            EXPECT_EQ(hs[i]->isLocked, !open) << i;
            EXPECT_EQ(hs[i]->gameObject()->activeSelf(), open) << i;
        }
        // Three glasses need about 16.4 seconds, so by 30 the open ones are full. A locked glass
        // stays empty, and the juicer must stop instead of waiting for it.
        k.stepSeconds(30.0);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(hs[i]->glass->isFilled, i <= stage) << i;
        EXPECT_FALSE(k.juicer->isWorking);
    }
}

TEST_F(PouringMachineTest, StageTwoSwitchesMachineGlassAndFramesToTheirThirdSprites) {
    auto sprites = [](const std::string& n) {
        std::vector<SpritePtr> out;
        for (int i = 0; i < 3; ++i) out.push_back(std::make_shared<Sprite>(Sprite{n + std::to_string(i)}));
        return out;
    };
    setStage(C::upgradeTable1JuicerMachine, 2);
    Tabl1_JuiceHolder* h = juiceHolder(0, 0.0f);
    juicer->upgradeImage = sprites("juicer");
    // Every call to sprites makes new objects, and sprites are compared by pointer. The checks
    // below therefore read the expected ones back from these fields.
    juicer->spriteOf0Pouring = {sprites("a")[0], sprites("a")[1]};
    juicer->spriteOf2Pouring = {sprites("c")[0], sprites("c")[1]};
    h->glass->upgradeImages = sprites("glass");
    h->glass->fillImages = sprites("fill");
    table->UpgradeAllItems();
    EXPECT_EQ(juicer->unlockNumber, 2);
    EXPECT_EQ(juicer->getComponent<Image>()->sprite, juicer->upgradeImage[2]);
    ASSERT_EQ(juicer->spriteOfPouring.size(), 2u);
    EXPECT_EQ(juicer->spriteOfPouring[1], juicer->spriteOf2Pouring[1]);
    EXPECT_EQ(h->glass->getComponent<Image>()->sprite, h->glass->upgradeImages[2]);
    EXPECT_EQ(h->glass->fillLayer()->sprite, h->glass->fillImages[2]);
    // The stream alternates the two frames while pouring.
    stepSeconds(0.45);
    Image* stream = juicer->pouringImages->getComponent<Image>();
    // Keeps its own pointer to the current frame, so the comparison still holds after the stream
    // has switched its sprite.
    const SpritePtr first = stream->sprite;
    stepSeconds(0.1);
    EXPECT_NE(stream->sprite, first);
}

TEST_F(PouringMachineTest, AStrayStoredStageNeverReadsPastTheLooks) {
    Tabl1_JuiceHolder* h = juiceHolder(0, 0.0f);
    h->glass->upgradeImages = {std::make_shared<Sprite>(Sprite{"g0"}), std::make_shared<Sprite>(Sprite{"g1"}),
                               std::make_shared<Sprite>(Sprite{"g2"})};
    // Three looks allow only the indexes 0 to 2, so a stored 3 uses the last look and -1 the
    // first.
    for (auto [stored, look] : {std::pair{3, 2}, std::pair{-1, 0}}) {
        setStage(C::upgradeTable1JuicerMachine, stored);
        juicer->upgradeItem();
        h->glass->upgradeItem();
        EXPECT_EQ(h->glass->getComponent<Image>()->sprite, h->glass->upgradeImages[look]) << stored;
    }
}

} // namespace
} // namespace qf::test::r1
