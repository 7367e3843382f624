// Machines: make cycles, batches by stage into full and empty holders, instant making, auto-serve,
// chicken steamers; and the bin's flight with its "Out of Coins" count.
#include "kitchen/RoutingHarness.h"

#include <gtest/gtest.h>

namespace qf::test::routing {
namespace {

// Runs one fake machine, and later the bin, inside a kitchen of real managers and checks what each
// leaves behind. SetUp gives the machine a hidden timer and a hidden product template. A started
// cycle counts down on the ring, then puts copies of the template into the free holders, so tests
// start the machine, run past the make time and the flight, and count landings. The bin tests need
// no machine and use a plain routing kitchen, throwing items through the table and the managers.
class MakerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The names must be registered before any routing runs, because the fakes are recognised
        // only through them.
        registerRoutingClasses(classes);
        maker = k.fake<FakeMaker>("Juicer", {"Table1_Juicer"});
        maker->makerManager = k.makerManager;
        k.makerManager->makers.push_back(maker);
        GameObject* t = k.object("Timer", maker->gameObject());
        t->addComponent<Image>();
        ring = k.engine.createObject("Ring", t)->addComponent<Image>();
        t->setActive(false);
        maker->timer = t;
        GameObject* tpl = k.object("JuiceTemplate", maker->gameObject());
        auto* ready = tpl->addComponent<FakeReadyItem>();
        ready->kinds = {"Table1_Juice"};
        // Starts clickable so that the auto-serve test can see the boost turn it off.
        ready->isClickable = true;
        tpl->setActive(false);
        maker->readyToServeItem = ready;
    }

    // The first free holders are open and the rest taken: holders(3, 1) gives one open holder
    // followed by two taken ones. Each one also joins the holder manager's list.
    std::vector<FakeHolder*> holders(int count, int free) {
        std::vector<FakeHolder*> out;
        for (int i = 0; i < count; ++i) out.push_back(k.holder({"Tabl1_JuiceHolder"}, i < free));
        return out;
    }
    int landed(const std::vector<FakeHolder*>& hs) {
        int n = 0;
        for (auto* h : hs) n += h->itemInHolder ? 1 : 0;
        return n;
    }
    int liveJuices() {
        int n = 0;
        // The template lives under the root too, so it is left out by comparing objects; what
        // remains are the copies made by cycles.
        for (auto* r : k.root->getComponentsInChildren<FakeReadyItem>(true)) n += r->gameObject() != maker->readyToServeItem->gameObject();
        return n;
    }

    // Declared before the kitchen so that it is destroyed after it; the fake names stay registered
    // while the engine is torn down.
    ScopedFakeClasses classes;
    RoutingKitchen k;
    FakeMaker* maker = nullptr;
    Image* ring = nullptr;
};

TEST_F(MakerTest, ACycleRunsForTheMakeTimeAndIgnoresTapsMeanwhile) {
    auto hs = holders(1, 1);
    maker->makeSeconds = 5;
    maker->startMaker();
    EXPECT_TRUE(maker->isWorking);
    EXPECT_EQ(maker->timeToMake, 5);
    EXPECT_TRUE(maker->timer->activeSelf());
    // A second start during a cycle is refused and must not restart the countdown, or the half-way
    // reading below would be off.
    EXPECT_FALSE(maker->startMakeCycle(0, 5));
    k.run(2.5);
    EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.02f);
    // 2.5 + 2.45 = 4.95 s, just short of the 5 s make time; the next 0.1 s carries the cycle to
    // 5.05 s.
    k.run(2.45);
    EXPECT_TRUE(maker->isWorking);
    k.run(0.1);
    EXPECT_FALSE(maker->isWorking);
    EXPECT_FALSE(maker->timer->activeSelf());
    // Leaves room for the copy's flight, as the harness holders have a reaching time of 0.25 s.
    k.run(0.6);
    EXPECT_EQ(landed(hs), 1);
    // The copy is shown, the template stays hidden.
    EXPECT_TRUE(hs[0]->itemInHolder->activeSelf());
    EXPECT_FALSE(maker->readyToServeItem->gameObject()->activeSelf());
}

TEST_F(MakerTest, ABatchIsStagePlusOneCopiesEachToTheNextFreeHolder) {
    struct Case {
        int stage;
        int holders;
        int free;
        int landed;
    };
    // Stage 2 makes three copies: with one of three holders free only one lands, and with no
    // holder at all none does.
    for (const Case& c : {Case{0, 3, 3, 1}, Case{1, 3, 3, 2}, Case{2, 3, 3, 3}, Case{2, 3, 1, 1}, Case{2, 3, 0, 0},
                          Case{2, 0, 0, 0}, Case{1, 1, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", " << c.free << " of " << c.holders << " free");
        // Every harness holder is added to this list, so without the clear the holders of earlier
        // cases would still be offered copies.
        k.holderManager->readyToServeHolder.clear();
        auto hs = holders(c.holders, c.free);
        maker->stage = c.stage;
        // Reaches the machine's upgradeItem through the manager, which turns the stage into
        // copiesToMake: stage 2 gives 3.
        k.makerManager->upgradeMakers();
        EXPECT_EQ(maker->copiesToMake, c.stage + 1);
        EXPECT_EQ(maker->unlockNumber, c.stage);
        maker->makeSeconds = 1;
        maker->startMaker();
        // 1 s of making plus the 0.25 s flight, with some margin.
        k.run(1.7);
        EXPECT_EQ(landed(hs), c.landed);
        // Copies with no holder are thrown away at once.
        EXPECT_EQ(liveJuices(), c.landed);
        // Sweeps this case's copies away, so that liveJuices counts only the next case's own.
        for (auto* r : k.root->getComponentsInChildren<FakeReadyItem>(true))
            if (r->gameObject() != maker->readyToServeItem->gameObject()) k.engine.destroy(r->gameObject());
        k.step();
        for (auto* h : hs) k.engine.destroy(h->gameObject());
        k.step();
    }
}

TEST_F(MakerTest, TheStageSpriteIsShown) {
    auto* img = maker->gameObject()->addComponent<Image>();
    maker->upgradeImage = {std::make_shared<Sprite>(Sprite{"s0", "s0"}), std::make_shared<Sprite>(Sprite{"s1", "s1"})};
    maker->stage = 1;
    // The stage is the index into upgradeImage, so stage 1 picks the second sprite.
    maker->upgradeItem();
    EXPECT_EQ(img->sprite->name, "s1");
}

TEST_F(MakerTest, InstantMakingTakesTheMachinesInstantTime) {
    for (int instant : {1, 0}) {
        SCOPED_TRACE(instant);
        maker->isWorking = false;
        maker->instantSeconds = instant;
        // Far longer than the run below, so a machine that kept its normal time would still be
        // working at the check.
        maker->makeSeconds = 30;
        k.makerManager->activeInstantMaking();
        EXPECT_TRUE(maker->instantMaking);
        maker->startMaker();
        EXPECT_EQ(maker->timeToMake, instant);
        k.run(instant + 0.05);
        EXPECT_FALSE(maker->isWorking);
    }
}

TEST_F(MakerTest, AutoServeGoesToTheTemplateAndSoToEveryCopy) {
    auto hs = holders(1, 1);
    k.makerManager->autoServePowerUpisActive();
    auto* tpl = static_cast<FakeReadyItem*>(maker->readyToServeItem.get());
    EXPECT_TRUE(tpl->isAutoServeOn);
    EXPECT_FALSE(tpl->isClickable);
    maker->makeSeconds = 1;
    maker->startMaker();
    // The copy takes both flags from the template at the time it is made, so the boost has to be
    // given before the cycle ends.
    k.run(1.7);
    ASSERT_TRUE(hs[0]->itemInHolder);
    auto* copy = hs[0]->itemInHolder->getComponent<FakeReadyItem>();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isAutoServeOn);
    EXPECT_FALSE(copy->isClickable);
    // The holder was never switched to auto-serve, so the landing offers nothing by itself.
    EXPECT_EQ(copy->autoServes, 0);
    // A machine whose template is gone passes the boost to nobody.
    k.engine.destroy(tpl->gameObject());
    k.step();
    k.makerManager->autoServePowerUpisActive();
}

TEST_F(MakerTest, ChickensGoToTheFirstOpenSteamerThatIsNotWorking) {
    struct Case {
        const char* name;
        std::vector<std::pair<bool, bool>> steamers; // working, locked
        bool juicerFirst;
        int taker;
    };
    const std::vector<Case> cases{
        {"first steamer", {{false, false}, {false, false}}, false, 0},
        {"first working: the second", {{true, false}, {false, false}}, false, 1},
        {"both working: destroyed", {{true, false}, {true, false}}, false, -1},
        {"locked never", {{false, true}}, false, -1},
        {"other machines are passed over", {{false, false}}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the machine from SetUp, which otherwise stands first in the list; only the
        // juicerFirst case puts it back.
        k.makerManager->makers.clear();
        if (c.juicerFirst) k.makerManager->makers.push_back(maker);
        std::vector<FakeMaker*> steamers;
        for (auto [working, locked] : c.steamers) {
            FakeMaker* s = k.fake<FakeMaker>("Steamer", {"Table5_ChickenSteamer"});
            s->isWorking = working;
            s->isLocked = locked;
            steamers.push_back(s);
            k.makerManager->makers.push_back(s);
        }
        GameObject* chicken = k.item({"Table5_Chicken"});
        // Tracks the chicken through a Ref, because the raw pointer can't be read once the object
        // has been destroyed.
        Ref<GameObject> ref(chicken);
        k.makerManager->hangChickenInSteamer(chicken);
        k.step();
        // A taker of -1 equals no index, so every steamer is then expected to have received
        // nothing.
        for (size_t i = 0; i < steamers.size(); ++i)
            EXPECT_EQ(steamers[i]->steamed.size(), static_cast<int>(i) == c.taker ? 1u : 0u) << "steamer " << i;
        EXPECT_TRUE(maker->steamed.empty());
        EXPECT_EQ(k.alive(ref), c.taker >= 0);
    }
}

TEST_F(MakerTest, TheManagerForwardsProductsAndGlassHooksToTheTable) {
    auto hs = holders(1, 1);
    // One fake can answer to several class names, so this plate passes a test for either.
    FakePlate* plate = k.plate({"Table7_CakePlate", "Table7_Plate"});
    GameObject* juice = k.item({"Table1_Juice"});
    GameObject* cake = k.item({"Table7_Cake"});
    k.makerManager->sendReadyToServeItemOnPosition(juice);
    k.makerManager->placeItemInPlate(cake);
    k.makerManager->glassFilled();
    k.makerManager->cakeGlassFilled();
    // Called twice against one call of glassFilled, so the counts 1 and 2 would show the two hooks
    // being swapped.
    k.makerManager->cakeGlassFilled();
    EXPECT_TRUE(hs[0]->holds(juice));
    EXPECT_EQ(plate->calls, std::vector<std::string>{"main"});
    EXPECT_EQ(k.table->glassFills, 1);
    EXPECT_EQ(k.table->cakeGlassFills, 2);
}

// ---- The bin

class ServedThing : public OrderServingScript {
    QF_COMPONENT(ServedThing)
public:
    int emptied = 0;
    // Only counts the call, which lets the test tell emptying from destruction.
    void onServingAction() override { ++emptied; }
};

class DustbinTest : public ::testing::Test {
protected:
    RoutingKitchen k;
};

TEST_F(DustbinTest, AThrownItemFliesToTheBinThenGoes) {
    GameObject* burnt = k.object("Burnt");
    Ref<GameObject> ref(burnt);
    k.table->trashItem(burnt);
    // Half-way to the harness bin at x = 900, so about 450, which fits a steady flight of 0.3 s.
    k.run(0.15);
    EXPECT_TRUE(k.alive(ref));
    EXPECT_NEAR(burnt->transform().position().x, 450.0f, 10.0f);
    // Brings the total to 0.35 s, past the landing, when the item is gone.
    k.run(0.2);
    EXPECT_FALSE(k.alive(ref));
    EXPECT_EQ(k.achievements->OUT_OF_COINS(), 1);
}

TEST_F(DustbinTest, AServingItemEmptiesItselfInsteadOfGoing) {
    GameObject* plate = k.object("Plate");
    auto* serving = plate->addComponent<ServedThing>();
    Ref<GameObject> ref(plate);
    // Goes in through the plate manager, while the other bin tests use the table or the item
    // manager.
    k.plateManager->trashItem(plate);
    k.run(0.35);
    EXPECT_TRUE(k.alive(ref));
    EXPECT_EQ(serving->emptied, 1);
}

TEST_F(DustbinTest, OutOfCoinsCountsOncePerItemOnlyWhileTheJobHasNoCoins) {
    for (int i = 0; i < 2; ++i) k.itemManager->trashItem(k.object("Burnt"));
    k.run(0.35);
    EXPECT_EQ(k.achievements->OUT_OF_COINS(), 2);
    // With 15 coins earned the third item still flies to the bin but leaves the count at 2.
    k.table->currentCoins = 15;
    k.itemManager->trashItem(k.object("Burnt"));
    k.run(0.35);
    EXPECT_EQ(k.achievements->OUT_OF_COINS(), 2);
}

} // namespace
} // namespace qf::test::routing
