// The overlay: showing a step, the hand's pulse, hiding, the single instance and set-up faults.
#include "tutorial/OverlayFixture.h"

#include "engine/SceneManager.h"
#include "engine/Tween.h"
#include "state/GameConstants.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace qf::test {
namespace {

using GC = GameConstants;

// The step text and target index go straight to the overlay here, so no restaurant, id or stored
// flag takes part.
TEST_F(OverlayFixture, ShowingAStepPointsAtItsTargetAndSlidesTheBarIn) {
    overlay->typeWordOnDialogueOfCharacter("Tap on Plate.", 4);
    // The whole list is compared, so a second sound from the same call would fail as well as a
    // wrong one.
    EXPECT_EQ(takePlayed(), std::vector<std::string>{"item-throw"});
    EXPECT_TRUE(showing());
    EXPECT_EQ(barText(), "Tap on Plate."); // at once, no typing
    EXPECT_TRUE(target(4)->getComponent<Image>()->raycastTarget);
    // Target 5 is the control: only the step's own target may start taking taps, so an index off
    // by one shows up here.
    EXPECT_FALSE(target(5)->getComponent<Image>()->raycastTarget);
    EXPECT_TRUE(near(backdrop()->transform().position(), target(4)->transform().position()));
    EXPECT_TRUE(near(hand()->transform().position(), target(4)->transform().position()));
    EXPECT_EQ(overlay->handTarget(), target(4));

    step(6); // under way from its rest place
    // Only the direction is checked, from the left rest place towards larger x, so the shape of
    // the slide may change without breaking this. The end point is checked after another 0.3
    // seconds.
    EXPECT_GT(bar()->transform().position().x, restLeft.x);
    stepSeconds(0.3);
    EXPECT_TRUE(near(bar()->transform().position(), shownPlace));
    EXPECT_TRUE(bar()->activeSelf());
}

TEST_F(OverlayFixture, InactiveOverlayPlaysTheSoundAndStoresTheFlagButShowsNothing) {
    economy->gpNumber = 0;
    overlay->gameObject()->setActive(false);
    overlay->sendIDForTutorial("T1_A1");
    EXPECT_EQ(takePlayed(), std::vector<std::string>{"item-throw"});
    EXPECT_EQ(prefs().getInt(GC::table1SteakToturial), 1);
    // Target 0 belongs to the step this id gives first. It must stay closed to taps, because no
    // hand or bar tells the player to use it.
    EXPECT_FALSE(target(0)->getComponent<Image>()->raycastTarget);
    EXPECT_EQ(barText(), "");
    overlay->MoveHandOnPositionAndClick(target(3));
    EXPECT_EQ(overlay->handTarget(), nullptr);

    overlay->gameObject()->setActive(true);
    // The same id now gives the following step, on target 1: the send made while inactive stored
    // the flag for target 0, and that flag moves the chain on. A step passed while the overlay is
    // inactive is therefore not shown later.
    overlay->sendIDForTutorial("T1_A1");
    EXPECT_EQ(barText(), "Tap on Cooked Octupus.");
    EXPECT_EQ(overlay->handTarget(), target(1));
}

TEST_F(OverlayFixture, SecondStepWithoutAHideMovesTheHandAndDropsTheOldPulse) {
    overlay->typeWordOnDialogueOfCharacter("Tap on Octupus.", 0);
    // Half a second lets the bar arrive and the pulse run, so the next call interrupts a pulse
    // that is really under way.
    stepSeconds(0.5);
    overlay->typeWordOnDialogueOfCharacter("Tap on Cuttle Fish.", 3);
    EXPECT_EQ(barText(), "Tap on Cuttle Fish.");
    EXPECT_TRUE(near(hand()->transform().position(), target(3)->transform().position()));
    // No frame has run since the second call, so the bar must have stayed in place and not
    // restarted from a rest place.
    EXPECT_TRUE(near(bar()->transform().position(), shownPlace));

    // The old target moving no longer pulls the hand.
    target(0)->transform().setPosition({700.0f, 400.0f});
    // A pulse lasts 0.6 seconds, so 1.5 seconds covers two and a half of them. A leftover pulse
    // would have reached its top, where the hand is put back on its target, and pulled the hand to
    // target 0.
    stepSeconds(1.5);
    EXPECT_TRUE(near(hand()->transform().position(), target(3)->transform().position()));
    EXPECT_TRUE(near(bar()->transform().position(), shownPlace));
    EXPECT_TRUE(bar()->activeSelf());
}

TEST_F(OverlayFixture, PulseFollowsAMovingTarget) {
    overlay->MoveHandOnPositionAndClick(target(2));
    EXPECT_FALSE(backdrop()->activeSelf()); // the hand alone
    EXPECT_FALSE(bar()->activeSelf());
    step(); // the tween starts moving the frame after it was made
    stepSeconds(0.3);
    // The scale rises from 1.0 to 1.2 in 0.3 seconds and falls back in the next 0.3. The tolerance
    // of 0.01 absorbs the rounding to whole frames.
    EXPECT_NEAR(hand()->transform().localScale.x, 1.2f, 0.01f);
    stepSeconds(0.3);
    EXPECT_NEAR(hand()->transform().localScale.x, 1.0f, 0.01f);
    // At the top of the next pulse the hand is back on the target.
    target(2)->transform().setPosition({321.0f, -123.0f});
    // The rise takes 0.3 seconds; the extra 0.03 makes sure the top has been passed, since the
    // hand takes up the target's new position there.
    stepSeconds(0.33);
    EXPECT_TRUE(near(hand()->transform().position(), {321.0f, -123.0f}));
    // The pulse goes on until hidden.
    stepSeconds(2.0);
    EXPECT_TRUE(engine().tweens().isTweening(&hand()->transform()));
    overlay->offTutorial();
    // Checked without a frame in between, so the hide itself must cancel the tween and not leave
    // it to the next update.
    EXPECT_FALSE(engine().tweens().isTweening(&hand()->transform()));
    EXPECT_FALSE(hand()->activeSelf());
}

TEST_F(OverlayFixture, PointingAtNothingDoesNothing) {
    overlay->MoveHandOnPositionAndClick(nullptr);
    EXPECT_FALSE(hand()->activeSelf());
}

// Hiding stops the slide, so a hidden bar never comes back with a stale text.
TEST_F(OverlayFixture, HidingDuringTheSlideStopsIt) {
    overlay->typeWordOnDialogueOfCharacter("Tap on Plate.", 2);
    step(8);
    overlay->offTutorial();
    EXPECT_TRUE(hidden());
    // One second is longer than the whole slide, so a tween that survived the hide would have
    // carried the bar away from its rest place by now.
    stepSeconds(1.0);
    EXPECT_FALSE(bar()->activeSelf());
    const Vec2 p = bar()->transform().position();
    EXPECT_TRUE(near(p, restLeft) || near(p, restRight));
}

TEST(OverlayRestPlace, EachHidePicksRestPlaceZeroOrOneFromTheSeededRandom) {
    auto run = [](uint64_t seed) {
        // Each run builds its own harness, so the random sequence starts again from the seed and
        // two runs can be compared pick by pick.
        OverlayHarness h(seed);
        Tutorial* t = h.buildOverlay();
        h.step();
        std::vector<int> picks;
        // With 24 fair picks, all of them landing on one side has a chance of 2 in 2^24, so seeing
        // both places is a fair demand. The fixed seed makes the outcome repeatable.
        for (int i = 0; i < 24; ++i) {
            t->typeWordOnDialogueOfCharacter("Tap on Plate.", 1);
            h.stepSeconds(0.4);
            t->offTutorial();
            const Vec2 p = t->dialogueBar->transform().position();
            EXPECT_TRUE(near(p, OverlayHarness::restLeft) || near(p, OverlayHarness::restRight));
            picks.push_back(near(p, OverlayHarness::restLeft) ? 0 : 1);
        }
        return picks;
    };
    const std::vector<int> a = run(7);
    EXPECT_EQ(a, run(7));
    // Equal runs alone would also pass if the pick were constant; this rules that out.
    EXPECT_EQ(std::set<int>(a.begin(), a.end()), (std::set<int>{0, 1}));
}

// A missing target or anchor stores the flag and plays the sound, reads nothing out of range,
// and is logged once.
TEST(OverlaySetUp, MissingTargetOrAnchorActsLikeAnInactiveOverlay) {
    struct Case {
        const char* name;
        int targets;
        int anchors;
        bool destroyTargets;
        const char* log;
    };
    // Three targets give indices 0 to 2, so target 3 is the first one past the end. The last case
    // has all its targets and lacks only an anchor.
    const Case cases[] = {
        {"index past the targets", 3, 3, false, "step target 3 has no live object"},
        {"destroyed targets", 25, 3, true, "step target 3 has no live object"},
        {"two anchors", 25, 2, false, "three anchors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness for each case starts with no stored flags and no log lines, which the
        // exact counts below rely on.
        OverlayHarness h;
        Tutorial* t = h.buildOverlay("Tutorial", c.targets, c.anchors);
        h.step();
        if (c.destroyTargets) {
            h.engine().destroy(t->objectsForTutorial[3].get());
            h.engine().destroy(t->objectsForTutorial[4].get());
            // The frame lets the destruction take effect, while the overlay's list still has 25
            // entries. The index is then in range but its object is dead.
            h.step();
        }
        h.economy->gpNumber = 0;
        t->sendIDForTutorial("T1_B1"); // target 3
        // The same id reaches target 4 because the first send stored its flag even though nothing
        // could be shown.
        t->sendIDForTutorial("T1_B1"); // target 4
        EXPECT_EQ(h.takePlayed(), (std::vector<std::string>{"item-throw", "item-throw"}));
        EXPECT_EQ(h.prefs().getInt(GC::table1TikkaToturial), 1);
        EXPECT_EQ(h.prefs().getInt(GC::table1TikkaStoveToturial), 1);
        EXPECT_FALSE(t->dialogueBar->activeSelf());
        EXPECT_FALSE(t->hand->activeSelf());
        // Two steps failed but only one line may appear, so a broken scene does not fill the log
        // at every step.
        EXPECT_EQ(h.logsContaining("Tutorial overlay"), 1);
        EXPECT_EQ(h.logsContaining(c.log), 1);
        // Nothing is checked after this; the point is that hiding gets through with the same
        // faulty set-up.
        t->offTutorial();
    }
}

TEST_F(OverlayFixture, ForeignIdsAndUnknownRestaurantsDoNothing) {
    struct Case {
        int gp;
        const char* id;
    };
    // The rows mix ids of another restaurant, ids no step uses, an empty id, and the numbers -1
    // and 7, which lie just outside the restaurants 0 to 6.
    const Case cases[] = {{0, "T2_A1"}, {0, "T1_A5"}, {0, ""}, {1, "T1_A1"}, {2, "T3_D1_Click"}, {2, "T3_A4"},
                          {3, "T4_A9"}, {4, "T1_A1"}, {4, "T4_A1"}, {5, "T6_A8"}, {6, "T7_B7"}, {6, "T7_D6"},
                          {7, "T1_A1"}, {-1, "T1_A1"}, {1, "UseForSidetutprial1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.gp) + " " + c.id);
        economy->gpNumber = c.gp;
        // Committing first empties the queue of writes, so a count of zero afterwards proves that
        // this id stored nothing.
        prefs().commit();
        overlay->sendIDForTutorial(c.id);
        EXPECT_EQ(prefs().pendingWrites(), 0u);
        EXPECT_TRUE(takePlayed().empty());
        EXPECT_TRUE(hidden());
    }
}

TEST_F(OverlayFixture, ButtonPlaysTheButtonSoundThenHidesItsObject) {
    GameObject* panel = make("Panel");
    overlay->clickOnOnButton(panel);
    EXPECT_EQ(takePlayed(), std::vector<std::string>{"button"});
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(OverlayFixture, SecondOverlayInTheSceneDestroysItsOwnObject) {
    Tutorial* second = buildOverlay("Second");
    GameObject* secondRoot = second->gameObject();
    EXPECT_EQ(Tutorial::instance, overlay);
    // After the step the raw pointer may dangle, so the object is watched through a Ref, which
    // tests false once it is gone.
    Ref<GameObject> watch(secondRoot);
    step();
    EXPECT_FALSE(watch);
    EXPECT_EQ(Tutorial::instance, overlay);
}

// Scene changes: the old overlay goes with its scene, and the new scene's takes over.
TEST(OverlayScenes, AfterMapKitchenMapTheInstanceIsTheLiveScenes) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const fs::path dir = fs::temp_directory_path() / ("qf-tutorial-scenes-" + std::to_string(::getpid()));
    fs::create_directories(dir / "scenes");
    for (const char* name : {"Map", "Kitchen"}) {
        std::ofstream(dir / "scenes" / (std::string(name) + ".json"))
            << R"({"objects": [{"name": ")" << name
            << R"( Overlay", "components": [{"class": "Tutorial"}]}]})";
    }
    EngineConfig config;
    config.dataDir = dir;
    Engine engine(std::move(config));
    auto overlayOf = [&](const std::string& scene) {
        EXPECT_TRUE(engine.scenes().loadScene(scene)) << scene;
        engine.step(1.0 / 60.0);
        engine.step(1.0 / 60.0);
        GameObject* o = engine.find(scene + " Overlay");
        EXPECT_NE(o, nullptr);
        // EXPECT_NE does not stop the lambda, and ASSERT_NE cannot be used in one that returns a
        // value, so null is handled here.
        return o ? o->getComponent<Tutorial>() : nullptr;
    };
    Tutorial* map = overlayOf("Map");
    EXPECT_EQ(Tutorial::instance, map);
    Tutorial* kitchen = overlayOf("Kitchen");
    // Needed before the comparison below, which would also hold if both pointers were null.
    EXPECT_NE(kitchen, nullptr);
    EXPECT_EQ(Tutorial::instance, kitchen);
    Tutorial* mapAgain = overlayOf("Map");
    EXPECT_NE(mapAgain, nullptr);
    // Compared with the newly found pointer and not with the first map's, whose object went away
    // with its scene.
    EXPECT_EQ(Tutorial::instance, mapAgain);
    fs::remove_all(dir);
}

} // namespace
} // namespace qf::test
