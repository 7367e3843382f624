// Restaurant 1's layer: the next-glass rule, glass routing to the machines, the job-start
// refresh order and the order icons by upgrade stage.
#include "restaurants/R1Kitchen.h"

#include "kitchen/Stove.h"
#include "state/GameConstants.h"

#include <gtest/gtest.h>

namespace qf::test::r1 {
namespace {

using C = GameConstants;

class Table1LayerTest : public ::testing::Test, public R1Kitchen {
protected:
    // Opens a holder as its refresh would, without asking for a fill.
    template <class H>
    H* open(H* h) {
        h->gameObject()->setActive(true);
        h->isLocked = false;
        h->isFree = true;
        return h;
    }
    Vec2 jugSpot(Table1_ReadyToServeItemHolder* h) { return h->heldGlass()->positionOfJug->transform().position(); }
};

TEST_F(Table1LayerTest, NextGlassSkipsOtherKindsLockedHoldersAndFullGlasses) {
    Tabl1_CakeHolder* a = open(cakeHolder(0, -300.0f));
    Tabl1_JuiceHolder* b = juiceHolder(0, 0.0f); // locked
    Tabl1_JuiceHolder* c = open(juiceHolder(0, 300.0f));
    holders->glassFilled();
    EXPECT_TRUE(juicer->isWorking);
    EXPECT_FALSE(cakeMaker->isWorking);
    stepSeconds(0.35);
    EXPECT_EQ(juicer->transform().position(), jugSpot(c));
    holders->lassiGlassFilled();
    stepSeconds(0.35);
    EXPECT_EQ(cakeMaker->transform().position(), jugSpot(a));
    stepSeconds(5.5);
    EXPECT_TRUE(c->glass->isFilled);
    EXPECT_TRUE(a->glass->isFilled);
    EXPECT_FALSE(b->glass->isFilled);
}

TEST_F(Table1LayerTest, WithNoGlassToFillTheMachineGoesHome) {
    Tabl1_JuiceHolder* full = open(juiceHolder(0, 0.0f));
    full->glass->isFilled = true;
    juiceHolder(0, 300.0f); // locked
    juicer->transform().setPosition({100.0f, 100.0f});
    holders->glassFilled();
    EXPECT_FALSE(juicer->isWorking);
    stepSeconds(0.4);
    EXPECT_EQ(juicer->transform().position(), juicer->originalPosition->transform().position());
    // A glass flying to its customer is still full, so it is not picked either.
    full->glass->isSentToCustomer = true;
    holders->glassFilled();
    EXPECT_FALSE(juicer->isWorking);
}

TEST_F(Table1LayerTest, AGlassWithoutJuiceGoesToTheCakeMaker) {
    Tabl1_CakeHolder* cake = open(cakeHolder(0, 0.0f));
    table->fillGlass(cake->glass->gameObject());
    EXPECT_TRUE(cakeMaker->isWorking);
    EXPECT_FALSE(juicer->isWorking);
    Tabl1_JuiceHolder* juice = open(juiceHolder(0, 300.0f));
    table->fillGlass(juice->glass->gameObject());
    EXPECT_TRUE(juicer->isWorking);
}

TEST_F(Table1LayerTest, FillRequestsWhileWorkingOrForAFullGlassAreDropped) {
    Tabl1_JuiceHolder* first = open(juiceHolder(0, 0.0f));
    Tabl1_JuiceHolder* second = open(juiceHolder(0, 300.0f));
    first->fillGlass(first->glass->gameObject());
    second->fillGlass(second->glass->gameObject());
    stepSeconds(0.35);
    EXPECT_EQ(juicer->transform().position(), jugSpot(first));
    first->glass->isFilled = true;
    juicer->isWorking = false;
    juicer->jugFillGlass(first->glass.get());
    EXPECT_FALSE(juicer->isWorking);
}

TEST_F(Table1LayerTest, AFillRequestOnTheWayHomeTurnsTheMachineBackToTheGlass) {
    Tabl1_JuiceHolder* h = open(juiceHolder(0, 300.0f));
    h->glass->isFilled = true;
    juicer->transform().setPosition({0.0f, 0.0f});
    holders->glassFilled(); // nothing to fill: home
    stepSeconds(0.15);
    // Served meanwhile: the empty glass asks, and the trip home gives way.
    h->glass->isFilled = false;
    h->fillGlass(h->glass->gameObject());
    stepSeconds(1.0);
    EXPECT_EQ(juicer->transform().position(), jugSpot(h));
    EXPECT_TRUE(juicer->pouringImages->activeSelf());
}

// Records the juicer's stage when the shared refresh reaches the stoves, its first step.
class StageProbeStove : public Stove {
    QF_COMPONENT(StageProbeStove)
public:
    Ref<Table1_Juicer> juicer;
    int seenStage = -1;
    void upgradeItems() override { seenStage = juicer ? juicer->unlockNumber : -1; }
};

TEST_F(Table1LayerTest, TheJuicerIsRefreshedBeforeEverythingElse) {
    setStage(C::upgradeTable1JuicerMachine, 2);
    auto* probe = make("Probe Stove", kitchen)->addComponent<StageProbeStove>();
    probe->juicer = juicer;
    stoveManager->stoves.push_back(probe);
    table->UpgradeAllItems();
    EXPECT_EQ(probe->seenStage, 2);
}

TEST_F(Table1LayerTest, OrderIconsFollowEachItemsStage) {
    auto* handler = make("Order Images", kitchen)->addComponent<Table1_OrderImagesHandler>();
    auto looks = [](const std::string& n) {
        std::vector<SpritePtr> out;
        for (int i = 0; i < 3; ++i) out.push_back(std::make_shared<Sprite>(Sprite{n + std::to_string(i)}));
        return out;
    };
    handler->table1OctopusPlateSprite = std::make_shared<Sprite>(Sprite{"plate"});
    handler->table1OctopusSprite = looks("octopus");
    handler->table1juiceSprite = looks("juice");
    handler->table1CakeSprite = looks("cake");
    handler->table1OctopusFriesSprite = looks("fries");
    handler->table1CuttleFishBreadSprite = looks("bread");
    setStage(C::upgradeTable1Octopus, 2);
    setStage(C::upgradeTable1JuicerMachine, 1);
    // Stray stored stages: past the list shows the last look, below 0 the first.
    setStage(C::upgradeTable1OctopusFries, 3);
    setStage(C::upgradeTable1CuttleFishBread, -1);
    handler->LoadOrderImages();
    EXPECT_EQ(catalogue->table1OctopusPlateSprite, handler->table1OctopusPlateSprite);
    EXPECT_EQ(catalogue->table1OctopusSprite, handler->table1OctopusSprite[2]);
    EXPECT_EQ(catalogue->table1juiceSprite, handler->table1juiceSprite[1]);
    EXPECT_EQ(catalogue->table1CakeSprite, handler->table1CakeSprite[0]) << "a key never written reads stage 0";
    EXPECT_EQ(catalogue->table1OctopusFriesSprite, handler->table1OctopusFriesSprite[2]);
    EXPECT_EQ(catalogue->table1CuttleFishBreadSprite, handler->table1CuttleFishBreadSprite[0]);
    // The catalogue names each icon after its item key for the order bubbles.
    EXPECT_EQ(catalogue->getSprite(C::table1Octopus, 0), handler->table1OctopusSprite[2]);
}

} // namespace
} // namespace qf::test::r1
