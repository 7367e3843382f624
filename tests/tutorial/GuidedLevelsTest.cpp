// Restaurant 1's guided jobs in the shipped scenes: the first play of each tutorial level switches
// every step target off, and a player who taps what the hand points at still wins it.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "kitchen/Table.h"
#include "state/GameConstants.h"
#include "support/Autoplayer.h"
#include "tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qf::test {
namespace {

constexpr double frame = 1.0 / 60.0;
constexpr const char* map = "Level Map From Table 1 to 4";

// Records each step target the hand is put on, and whether a tap there reached it.
class WatchingAutoplayer : public Autoplayer {
public:
    using Autoplayer::Autoplayer;
    std::set<int> shown;
    std::set<int> locked;

    void watchOverlay() {
        Tutorial* t = Tutorial::instance;
        GameObject* on = t ? t->handTarget() : nullptr;
        if (!on || !t->hand->activeInHierarchy()) return;
        for (size_t i = 0; i < t->objectsForTutorial.size(); ++i) {
            if (t->objectsForTutorial[i].get() != on) continue;
            shown.insert(static_cast<int>(i));
            if (auto* image = on->getComponent<Image>(); image && !image->raycastTarget) locked.insert(static_cast<int>(i));
        }
    }
};

void stepFor(Engine& engine, double seconds) {
    for (double t = 0; t < seconds; t += frame) engine.step(frame);
}

void tapAt(Engine& engine, const std::string& path) {
    GameObject* o = engine.find(path);
    ASSERT_NE(o, nullptr) << path;
    engine.input().tap(o->transform().position());
    engine.step(frame);
}

struct Guided {
    int level;
    // The step targets the job's first customer is led through.
    std::set<int> targets;
};

// One save through the levels in order, as a new player meets them: level 1's first job teaches
// both plain dishes, each unlock level the dish of its new add-on.
TEST(GuidedLevels, EachTutorialLevelsFirstPlayIsLedThroughAndNeverLocked) {
    const Guided levels[] = {
        {1, {0, 1, 2, 3, 4, 5}}, {3, {0, 1, 9, 2}},      {4, {3, 4, 10, 5}},     {5, {0, 1, 11, 9, 2}},
        {7, {3, 4, 12, 10, 5}},  {9, {0, 1, 14, 9, 2}}, {10, {3, 4, 15, 10, 5}},
    };
    Engine engine;
    engine.prefs().setInt("HasAgreedWithPrivacy", 1);
    for (const Guided& g : levels) {
        SCOPED_TRACE("level " + std::to_string(g.level));
        engine.prefs().setInt(GameConstants::levelNumber, g.level - 1);
        // Keys of the levels before, so no node waits for a skipped key job.
        engine.prefs().setInt(GameConstants::keyValue, g.level);
        ASSERT_TRUE(engine.scenes().loadScene(map)) << engine.scenes().lastError();
        stepFor(engine, 1.5);
        // The reward wheel opens by itself while no spin's cooldown runs.
        if (GameObject* wheel = engine.find("Canvas/Wheel Backdrop/Wheel Dialog"); wheel && wheel->activeInHierarchy()) {
            tapAt(engine, "Canvas/Wheel Backdrop/Wheel Dialog/Close");
            stepFor(engine, 0.6);
        }
        tapAt(engine, "Canvas/Map View/Column/" + std::to_string(g.level));
        stepFor(engine, 0.6);
        tapAt(engine, "Canvas/Target Backdrop/Target Screen/Play");
        Table* table = nullptr;
        for (int i = 0; i < 600 && !table; ++i) {
            engine.step(frame);
            if (engine.scenes().activeSceneName() == "Table 1") table = Autoplayer::findTable(engine);
        }
        ASSERT_NE(table, nullptr) << "the kitchen did not open";
        engine.step(frame); // the job starts in the kitchen's first frame
        ASSERT_EQ(table->levelNumber, g.level);
        ASSERT_EQ(table->subLevelNumber, 0);
        EXPECT_EQ(engine.prefs().getInt(std::string(GameConstants::tutorialLevel1Status) + std::to_string(g.level), 0), 1);

        // Level 1's first job sends every customer alone and keeps the targets as the steps left
        // them, so it is played to the end; an unlock level's job opens its stations to the
        // ordinary schedule once its guided customer has been served.
        WatchingAutoplayer player(engine, *table);
        auto done = [&] { return g.level == 1 ? player.finished() : table->isFourCustomersSent || player.finished(); };
        for (double t = 0; t < 600 && !done(); t += frame) {
            player.stepFrame(frame);
            player.watchOverlay();
        }
        const AutoplayResult& r = player.result();
        if (g.level == 1) {
            EXPECT_TRUE(table->isGameCompleted && table->isSucceeded) << "the guided job was not won";
        } else {
            EXPECT_TRUE(table->isFourCustomersSent) << "the guided customer was never served";
        }
        EXPECT_TRUE(r.faults.empty()) << r.faults.front();
        for (int target : g.targets) EXPECT_TRUE(player.shown.count(target)) << "step target " << target << " was never shown";
        EXPECT_TRUE(player.locked.empty()) << "a shown step target took no tap: " << *player.locked.begin();
        if (g.level == 1) continue;
        for (auto& target : Tutorial::instance->objectsForTutorial) {
            if (auto* image = target->getComponent<Image>()) {
                EXPECT_TRUE(image->raycastTarget) << target->name() << " stays switched off";
            }
        }
    }
}

} // namespace
} // namespace qf::test
