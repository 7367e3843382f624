// The stove's cook chain in game time: countdowns, cooked, burnt, boosts, freeing and pausing.
#include "kitchen/RoutingHarness.h"

#include "engine/Animation.h"
#include "engine/Tween.h"

#include <gtest/gtest.h>

namespace qf::test::routing {
namespace {

// Puts items on one fake stove, moves game time with k.run and reads the result from the item's
// flags, the timer's ring and the smoke. getItem starts the chain: raw food is cooked after 3 s
// and burnt 4 s later unless a boost prevents it, and doFreeStove on the item cuts the chain at
// any point. StoveCookChainTest sets up the scene, StoveBoostTest runs it over a table of boosts,
// and ReferenceCookChainTest swaps in the chain that pops the item and timer first. Sprites are
// named so that a check can tell by name which picture is showing.
SpritePtr sprite(const char* name) { return std::make_shared<Sprite>(Sprite{name, name}); }

// gtest builds a new fixture for every test, so stove, timer and item start fresh and nothing
// carries over from one test to the next.
class StoveCookChainTest : public ::testing::Test {
protected:
    void SetUp() override {
        stove = k.fake<FakeStove>("OctopusStove", {"Table1_OctopusStove"});
        stove->cooks = true;
        stove->manager = k.stoveManager;
        stove->isFree = true;
        stove->scaleOfItem = 0.8f;
        // In these pairs index 0 belongs to the cook countdown and index 1 to the burn countdown.
        stove->counterImages = {sprite("cookFrame"), sprite("burnFrame")};
        stove->counterChildImages = {sprite("cookRing"), sprite("burnRing")};
        k.stoveManager->stoves.push_back(stove);
        timer = k.object("Timer", stove->gameObject());
        timer->addComponent<Image>();
        ring = k.engine.createObject("Ring", timer)->addComponent<Image>();
        timer->setActive(false);
        // Smoke 0 belongs to cooking food and smoke 1 to burnt food. Both start hidden, so a
        // visible one was switched on by the stove.
        for (int i = 0; i < 2; ++i) {
            stove->smoke.push_back(k.object("Smoke" + std::to_string(i), stove->gameObject()));
            stove->smoke.back()->setActive(false);
        }
        GameObject* place = k.object("Place", stove->gameObject());
        // Away from zero on purpose: an item that was never moved to the place would fail the
        // position check.
        place->transform().localPosition = {30.0f, 12.0f};
        stove->positionOfItem = place;
        stove->timer = timer;
        item = newItem();
    }

    // Builds an item whose sprites stand in the order raw, cooked, burnt. Its child 0 carries the
    // cooked image, which later takes the burnt sprite. Tests that use the stove twice call this
    // again for the second item.
    GameObject* newItem() {
        GameObject* o = k.item({"Table1_Octopus"}, "OctopusClone");
        auto* ci = o->getComponent<FakeItem>();
        ci->imagesTransforamtion = {sprite("raw"), sprite("cooked"), sprite("burnt")};
        o->addComponent<Animation>()->addClip("Cooked", 1.0f, true);
        return o;
    }
    // Returns the item's FakeItem whatever its state, on a stove or not. Without an argument, this
    // and cookedImage read the fixture's own item.
    FakeItem* cooking(GameObject* o = nullptr) { return (o ? o : item)->getComponent<FakeItem>(); }
    // Looks up child 0 anew on each call, so after a reordering of the children it gives another
    // object. A test that reorders them must keep its own pointer.
    Image* cookedImage(GameObject* o = nullptr) { return (o ? o : item)->child(0)->getComponent<Image>(); }
    bool smokeShown(int i) { return stove->smoke[static_cast<size_t>(i)]->activeSelf(); }

    RoutingKitchen k;
    FakeStove* stove = nullptr;
    GameObject* timer = nullptr;
    Image* ring = nullptr;
    GameObject* item = nullptr;
};

TEST_F(StoveCookChainTest, ReceivingTakesTheItemAndStartsTheCookCountdown) {
    stove->getItem(item);
    EXPECT_FALSE(stove->isFree);
    EXPECT_EQ(stove->itemOnStove.get(), item);
    // The link runs both ways: the stove knows its item and the item knows its stove. Freeing
    // starts from the item and has to clear both.
    EXPECT_EQ(cooking()->occupiesStove.get(), stove);
    EXPECT_EQ(item->parent(), stove->gameObject());
    EXPECT_EQ(item->transform().position(), stove->positionOfItem->transform().position());
    EXPECT_FLOAT_EQ(item->transform().localScale.x, 0.8f);
    // The timer shows the cook sprites over the item, the ring empty.
    EXPECT_TRUE(timer->activeSelf());
    EXPECT_GT(timer->siblingIndex(), item->siblingIndex());
    EXPECT_EQ(timer->getComponent<Image>()->sprite->name, "cookFrame");
    EXPECT_EQ(ring->sprite->name, "cookRing");
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.0f);
    EXPECT_TRUE(smokeShown(0));
    EXPECT_FALSE(smokeShown(1));

    // Half of the 3 s cook time: the ring is at 1.5 / 3 = 0.5 and the raw image has faded to 0.5.
    // The cooked image has only 2 s to appear, so it is at 1.5 / 2 = 0.75.
    k.run(1.5);
    EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(item->getComponent<Image>()->alpha(), 0.5f, 0.02f);
    // The cooked image fades in over one second less than the countdown.
    EXPECT_NEAR(cookedImage()->alpha(), 0.75f, 0.02f);
    EXPECT_FALSE(cooking()->isCooked);
}

TEST_F(StoveCookChainTest, CooksAfterTheCookTimeThenBurnsAfterTheBurnTime) {
    stove->getItem(item);
    k.run(2.9);
    EXPECT_FALSE(stove->hasDoneCook);
    // Goes one frame past 3.0 s, so that rounding in the summed steps cannot leave the countdown
    // just short of its end.
    k.run(0.1 + 1.0 / 60.0);
    EXPECT_TRUE(stove->hasDoneCook);
    EXPECT_TRUE(cooking()->isCooked);
    EXPECT_TRUE(item->getComponent<Animation>()->isPlaying("Cooked"));
    EXPECT_EQ(stove->tutorialCalls, 1);
    // The burn countdown shows the burn sprites with the ring started again.
    EXPECT_TRUE(timer->activeSelf());
    EXPECT_EQ(timer->getComponent<Image>()->sprite->name, "burnFrame");
    EXPECT_EQ(ring->sprite->name, "burnRing");
    EXPECT_LT(ring->fillAmount(), 0.05f);

    // The burn time counts from the cooked step at 3.0 s, so food burns at 7.0 s. This run stops
    // at about 6.92 s, the next one at about 7.03 s.
    k.run(3.9);
    EXPECT_FALSE(cooking()->isBurnt);
    k.run(0.1 + 1.0 / 60.0);
    EXPECT_TRUE(cooking()->isBurnt);
    // Burning takes the cooked flag back; an item is never both.
    EXPECT_FALSE(cooking()->isCooked);
    EXPECT_FALSE(timer->activeSelf());
    EXPECT_FALSE(smokeShown(0));
    EXPECT_TRUE(smokeShown(1));
    EXPECT_EQ(cookedImage()->sprite->name, "burnt");
    EXPECT_EQ(k.achievements->FOOD_ON_FIRE(), 1);
    // Comparing the whole list also proves that burning is reported once, with the burn rule's
    // number.
    EXPECT_EQ(k.table->sideTargetReports, std::vector<int>{k.economy->burnStatusNumber});
    // A stove never frees itself.
    EXPECT_FALSE(stove->isFree);
    EXPECT_EQ(stove->itemOnStove.get(), item);
}

// One row of the boost table: the flags set before the item arrives, an optional boost during the
// burn countdown, and the expected end.
struct BoostCase {
    const char* name;
    bool noBurn;
    bool tutorialLevel;
    bool instant;
    bool noBurnDuringBurnCountdown;
    // Not the exact cook time but a moment just after it: 3.05 for the 3 s countdown, 0.05 for
    // instant cooking.
    double cookedBy; // seconds after receiving
    bool burns;
};

class StoveBoostTest : public StoveCookChainTest, public ::testing::WithParamInterface<BoostCase> {};

TEST_P(StoveBoostTest, BoostsAndTheBurnFreeLevelDecideWhetherFoodBurns) {
    const BoostCase& c = GetParam();
    // The flags are set before getItem because the chain chooses its course from them. The last
    // case shows the limit: a no-burn boost that comes after the cooked step is too late, and the
    // food still burns.
    stove->noBurnMode = c.noBurn;
    stove->isTutorialLevel = c.tutorialLevel;
    stove->isInstantCook = c.instant;
    stove->getItem(item);
    k.run(c.cookedBy);
    EXPECT_TRUE(cooking()->isCooked);
    if (c.noBurnDuringBurnCountdown) k.stoveManager->noBurntPowerUp();
    // Longer than the 4 s burn time, counted from just after the cooked step, so food that can
    // burn has done so: 3.05 + 4.1 = 7.15 s against 7.0 s.
    k.run(4.1);
    EXPECT_EQ(cooking()->isBurnt, c.burns);
    EXPECT_EQ(cooking()->isCooked, !c.burns);
    EXPECT_EQ(k.table->sideTargetReports.size(), c.burns ? 1u : 0u);
    EXPECT_FALSE(timer->activeSelf());
}

// The name of each row becomes part of the gtest test name, so it must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, StoveBoostTest,
                         ::testing::Values(BoostCase{"plain", false, false, false, false, 3.05, true},
                                           BoostCase{"noBurnBoost", true, false, false, false, 3.05, false},
                                           BoostCase{"burnFreeLevel", false, true, false, false, 3.05, false},
                                           BoostCase{"instantCook", false, false, true, false, 0.05, true},
                                           BoostCase{"instantCookNoBurn", true, false, true, false, 0.05, false},
                                           BoostCase{"noBurnSwitchedOnWhileBurning", false, false, false, true, 3.05, true}),
                         [](const ::testing::TestParamInfo<BoostCase>& i) { return std::string(i.param.name); });

TEST_F(StoveCookChainTest, FreeingMidCookStopsTheChainForGood) {
    timer->transform().localScale = {1.2f, 1.2f}; // caught in a pop
    stove->getItem(item);
    k.run(1.5);
    // Taken before the freeing, about halfway through the fade. The same value 10 s later proves
    // that the fade stopped there and did not run on.
    const float rawAlpha = item->getComponent<Image>()->alpha();
    // The freeing goes through the item, which finds the stove by occupiesStove.
    cooking()->doFreeStove();

    EXPECT_TRUE(stove->isFree);
    EXPECT_FALSE(stove->hasDoneCook);
    EXPECT_FALSE(stove->itemOnStove);
    EXPECT_FALSE(cooking()->occupiesStove);
    EXPECT_FALSE(timer->activeSelf());
    // 0.7 is the timer's resting scale. Without this reset the next countdown would start from the
    // enlarged 1.2.
    EXPECT_FLOAT_EQ(timer->transform().localScale.x, 0.7f);
    EXPECT_FALSE(smokeShown(0));
    EXPECT_FALSE(smokeShown(1));
    // The item stays where it is for whoever freed the stove.
    EXPECT_EQ(item->parent(), stove->gameObject());

    k.run(10.0);
    EXPECT_FALSE(cooking()->isCooked);
    EXPECT_FALSE(cooking()->isBurnt);
    EXPECT_FLOAT_EQ(item->getComponent<Image>()->alpha(), rawAlpha);
    EXPECT_TRUE(k.table->sideTargetReports.empty());
    EXPECT_EQ(k.achievements->FOOD_ON_FIRE(), 0);

    // A second free finds no stove any more.
    stove->isFree = false;
    // isFree was set to false by hand, so a call that still reached the stove would turn it back
    // to true. With occupiesStove cleared, the call must change nothing.
    cooking()->doFreeStove();
    EXPECT_FALSE(stove->isFree);
}

TEST_F(StoveCookChainTest, FreeingDuringTheBurnCountdownSavesTheFood) {
    stove->getItem(item);
    // Lies between the cooked step at 3 s and the burning at 7 s.
    k.run(5.0);
    ASSERT_TRUE(cooking()->isCooked);
    cooking()->doFreeStove();
    k.run(10.0);
    EXPECT_FALSE(cooking()->isBurnt);
    EXPECT_TRUE(k.table->sideTargetReports.empty());
}

// Fault mend: every tween of a chain dies with the freeing, even one whose target the
// restaurant moved, so a stove used again at once runs only its new item's chain.
TEST_F(StoveCookChainTest, NoStaleStepOfAFreedChainReachesTheNextItem) {
    stove->getItem(item);
    k.run(2.0);
    // The restaurant reorders the item's children before the tap frees the stove.
    GameObject* cooked = item->child(0);
    // The flame now is child 0. A freeing that looked the cooked image up by its index would stop
    // the wrong tweens, which is why the test keeps the image in a pointer.
    k.engine.createObject("Flame", item)->setAsFirstSibling();
    cooking()->doFreeStove();
    const float cookedAlpha = cooked->getComponent<Image>()->alpha();

    GameObject* second = newItem();
    stove->getItem(second);
    // The first item had 1 s left to cook. A step that survived the freeing would fire during this
    // run, well before the second item's own 3 s are over.
    k.run(2.9);
    EXPECT_FALSE(cooking(second)->isCooked);
    EXPECT_FALSE(cooking()->isCooked);
    EXPECT_FLOAT_EQ(cooked->getComponent<Image>()->alpha(), cookedAlpha);
    k.run(0.2);
    EXPECT_TRUE(cooking(second)->isCooked);
    EXPECT_FALSE(cooking()->isCooked);
    // One call, from the second item's cooked step; the freed chain must not add its own.
    EXPECT_EQ(stove->tutorialCalls, 1);
}

// The restaurants' form of the same chain: cook 3 s, burn 4 s.
class ReferenceCookChainTest : public StoveCookChainTest {
protected:
    void SetUp() override {
        // The base set-up must run first, since it creates the stove and the timer that are
        // extended here.
        StoveCookChainTest::SetUp();
        stove->cookChain = CookChainOptions::reference();
        stove->counterChild1Images = {sprite("cookHand"), sprite("burnHand")};
        hand = k.engine.createObject("Hand", timer)->addComponent<Image>();
    }
    Image* hand = nullptr;
};

TEST_F(ReferenceCookChainTest, ItemPopsThenTheTimerShowsAtTwoTenthsAndTheRingFillsFromSixTenths) {
    stove->getItem(item);
    EXPECT_FALSE(timer->activeSelf()) << "the timer waits for the item's pop";
    EXPECT_EQ(hand->sprite->name, "cookHand") << "the third sprite set";
    // The item's pop peaks at 0.1 s and is back at 0.8 by 0.2 s, when the timer shows. The timer
    // then pops the same way, up to 0.8 at 0.4 s and down to 0.7 at 0.6 s.
    k.run(0.1);
    EXPECT_NEAR(item->transform().localScale.x, 1.1f, 0.01f);
    k.run(0.1 + 1.0 / 60.0);
    EXPECT_NEAR(item->transform().localScale.x, 0.8f, 0.01f);
    EXPECT_TRUE(timer->activeSelf());
    EXPECT_TRUE(smokeShown(0));
    k.run(0.2);
    EXPECT_NEAR(timer->transform().localScale.x, 0.8f, 0.02f);
    k.run(0.2);
    EXPECT_NEAR(timer->transform().localScale.x, 0.7f, 0.02f);
    EXPECT_LT(ring->fillAmount(), 0.02f) << "the ring starts at 0.6 s";
    // About 2.12 s have passed, of which the ring has had 1.52: 1.52 / 3 is about 0.5.
    k.run(1.5);
    EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.02f);
}

TEST_F(ReferenceCookChainTest, CookedAtTwoTenthsPlusTheCookTimeAndBurntATenthAfterTheBurnRing) {
    stove->getItem(item);
    // The cook time counts from the timer's showing at 0.2 s, so the food is cooked at 3.2 s. The
    // ring starts at 0.6 s and would fill until 3.6 s, so the cooked step has to stop it at about
    // 0.87.
    k.run(3.2 - 2.0 / 60.0);
    EXPECT_FALSE(stove->hasDoneCook);
    k.run(2.0 / 60.0 + 1.0 / 60.0);
    EXPECT_TRUE(stove->hasDoneCook);
    EXPECT_TRUE(cooking()->isCooked);
    EXPECT_EQ(hand->sprite->name, "burnHand");
    EXPECT_LT(ring->fillAmount(), 0.05f) << "the show ring was stopped; the burn ring starts empty";
    // Burn ring full at 7.2 s; burnt 0.1 s later.
    k.run(4.0 - 1.0 / 60.0);
    EXPECT_NEAR(ring->fillAmount(), 1.0f, 0.01f);
    EXPECT_FALSE(cooking()->isBurnt);
    // Stops at about 7.27 s, between the full ring at 7.2 s and the burnt step at 7.3 s; the next
    // three frames pass that step.
    k.run(0.1 - 2.0 / 60.0);
    EXPECT_FALSE(cooking()->isBurnt);
    k.run(3.0 / 60.0);
    EXPECT_TRUE(cooking()->isBurnt);
    EXPECT_FALSE(timer->activeSelf());
    EXPECT_EQ(k.table->sideTargetReports, std::vector<int>{k.economy->burnStatusNumber});
}

TEST_F(ReferenceCookChainTest, InstantCookIsCookedAsTheTimerShows) {
    stove->isInstantCook = true;
    stove->getItem(item);
    // Instant cooking drops the 3 s but not the item's pop, so the cooked step comes at 0.2 s,
    // earlier than the show ring's start at 0.6 s.
    k.run(0.2 + 2.0 / 60.0);
    EXPECT_TRUE(cooking()->isCooked);
    // The show ring must not run into the burn countdown.
    k.run(0.5);
    EXPECT_FALSE(cooking()->isBurnt);
    // If the show ring still started at 0.6 s, the fill would be only about 0.04 here instead of
    // 0.13, outside the tolerance.
    EXPECT_NEAR(ring->fillAmount(), 0.52f / 4.0f, 0.02f) << "the burn ring runs from the cooked step";
    k.run(3.7);
    EXPECT_TRUE(cooking()->isBurnt);
}

TEST_F(ReferenceCookChainTest, FreedAtEachStepNoStaleStepReachesTheNextItem) {
    // One moment inside each stretch of the chain: the item's pop up and down (0.05, 0.15), the
    // timer's pop (0.3, 0.5), the filling ring (2.0), the burn countdown (3.25), and the gap
    // between the full burn ring and the burnt step (7.25).
    for (double at : {0.05, 0.15, 0.3, 0.5, 2.0, 3.25, 7.25}) {
        SCOPED_TRACE(at);
        GameObject* first = newItem();
        GameObject* second = newItem();
        stove->getItem(first);
        k.run(at);
        cooking(first)->doFreeStove();
        // True for the moments after 3.2 s and false for the earlier ones. The second item's chain
        // must leave it as it is.
        const bool firstCooked = cooking(first)->isCooked;
        stove->getItem(second);
        // The second item is due 3.2 s after its arrival: not yet at 3.1 s, done at 3.3 s.
        k.run(3.1);
        EXPECT_FALSE(cooking(second)->isCooked) << "cooked early by an old step";
        k.run(0.2);
        EXPECT_TRUE(cooking(second)->isCooked);
        EXPECT_EQ(cooking(first)->isCooked, firstCooked);
        EXPECT_FALSE(cooking(first)->isBurnt);
        cooking(second)->doFreeStove();
        k.run(10.0);
        EXPECT_FALSE(cooking(second)->isBurnt);
        EXPECT_TRUE(k.table->sideTargetReports.empty());
        // A freed item stays under the stove, so each round removes its two before the next one
        // starts.
        k.engine.destroy(first);
        k.engine.destroy(second);
    }
}

TEST_F(StoveCookChainTest, PauseHoldsTheCountdownsAndResumeGoesOnFromThere) {
    stove->getItem(item);
    k.run(1.0);
    // The pause goes through the manager, which passes it to its stoves. A third of the countdown
    // is done, and the 10 s that follow must not count: after resuming, 1.0 + 1.9 = 2.9 s is still
    // raw and 3.1 s is cooked.
    k.stoveManager->stopGame();
    const float fill = ring->fillAmount();
    k.run(10.0);
    EXPECT_FLOAT_EQ(ring->fillAmount(), fill);
    EXPECT_FALSE(cooking()->isCooked);
    k.stoveManager->resumeGame();
    k.run(1.9);
    EXPECT_FALSE(cooking()->isCooked);
    k.run(0.2);
    EXPECT_TRUE(cooking()->isCooked);
}

TEST_F(StoveCookChainTest, TimeScaleZeroFreezesTheChain) {
    stove->getItem(item);
    k.run(1.0);
    // A second way to stand still: no stop call reaches the stove, the game clock itself stops.
    // The time before and after adds up to 1.0 + 2.1 = 3.1 s.
    k.engine.time().setTimeScale(0.0f);
    k.run(10.0);
    EXPECT_FALSE(cooking()->isCooked);
    k.engine.time().setTimeScale(1.0f);
    k.run(2.1);
    EXPECT_TRUE(cooking()->isCooked);
}

// With no item on the stove there is no chain to hold, but a tween on the timer still has to stop,
// and tweens on other objects must go on.
TEST_F(StoveCookChainTest, PauseOnAFreeStoveHoldsOnlyTheTimersTweens) {
    GameObject* bystander = k.object("Bystander");
    k.engine.tweens().scale(timer->transform(), 2.0f, 1.0f);
    k.engine.tweens().scale(bystander->transform(), 2.0f, 1.0f);
    k.step();
    stove->stopGame();
    k.run(0.5);
    const float held = timer->transform().localScale.x;
    // The timer was paused one step into its growth from 1 to 2, so it stays below 1.1, while the
    // bystander is past the middle.
    EXPECT_LT(held, 1.1f);
    EXPECT_GT(bystander->transform().localScale.x, 1.4f);
    stove->resumeGame();
    k.run(1.0);
    EXPECT_FLOAT_EQ(timer->transform().localScale.x, 2.0f);
}

TEST_F(StoveCookChainTest, ResumeWithoutPauseChangesNothing) {
    stove->getItem(item);
    k.run(1.0);
    stove->resumeGame();
    // Adds up to 3.05 s. Had the lone resume started the countdown again, only 2.05 of its 3 s
    // would be over and the food would still be raw.
    k.run(2.05);
    EXPECT_TRUE(cooking()->isCooked);
}

TEST_F(StoveCookChainTest, TheManagerPassesBoostsToEveryStationLockedOnesIncluded) {
    // Boosts have to reach a locked stove too, because it takes them from the manager just like an
    // open one.
    FakeStove* locked = k.stove({"Table1_OctopusStove"}, false);
    locked->isLocked = true;
    k.stoveManager->noBurntPowerUp();
    k.stoveManager->activeInstantCooking();
    for (FakeStove* s : {stove, locked}) {
        EXPECT_TRUE(s->noBurnMode);
        EXPECT_TRUE(s->isInstantCook);
    }
    // The manager hands the number on to the table unchanged.
    k.stoveManager->itemIsBurnt(7);
    EXPECT_EQ(k.table->sideTargetReports, std::vector<int>{7});
}

} // namespace
} // namespace qf::test::routing
