// Scene loading: synchronous and spread over frames, lifecycle order, persistence, bad names and bundles.
#include "engine/Bundle.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace qf {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// Shared log that the component hooks append to in call order. It lives outside the engine, so
// entries written while objects are destroyed can still be read afterwards.
std::vector<std::string> events;

// Writes one entry per hook, "<hook> <id>", so a test can compare whole lifecycles as a list of
// strings. With id "a" and other pointing at an object named E, awake logs "awake a sees E".
class SmLife : public Component {
    QF_COMPONENT(SmLife)
public:
    std::string id;
    bool persist = false;
    Ref<GameObject> other;
    int updates = 0;

    // The scene fixtures supply these values, and they have to be in place before awake, which
    // already reads all three. Tests that add the component from code assign the members directly.
    void visitFields(FieldVisitor& v) override {
        v.field("id", id);
        v.field("persist", persist);
        v.field("other", other);
    }
    void awake() override {
        // Objects of a fresh scene are all there, references set, when the first awake runs.
        events.push_back("awake " + id + (other ? " sees " + other->name() : ""));
        // Has to happen before the next scene switch, since that switch destroys roots that are
        // not persistent.
        if (persist) gameObject()->setPersistent(true);
    }
    void onEnable() override { events.push_back("enable " + id); }
    void start() override { events.push_back("start " + id); }
    // Counted instead of logged, so that stepping more frames does not disturb the exact event
    // lists.
    void update() override { ++updates; }
    void onDestroy() override { events.push_back("destroy " + id); }
};
QF_REGISTER_COMPONENT(SmLife);

// Asks for a scene from inside its own update, as a button or a routine would.
class SmLoader : public Component {
    QF_COMPONENT(SmLoader)
public:
    // Static because the switch destroys this component before engine.step returns, so the test
    // could no longer read a member of the instance.
    static inline std::string sceneDuringCall;
    std::string scene;
    bool result = false;
    void update() override {
        if (scene.empty()) return;
        result = engine().scenes().loadScene(scene);
        // Makes the request one-shot: the next update returns early. It also writes to a member
        // after the load call, which works only because the switch is put off until the hooks have
        // finished.
        scene.clear();
        sceneDuringCall = engine().scenes().activeSceneName();
        events.push_back("loader still runs");
    }
};
QF_REGISTER_COMPONENT(SmLoader);

// Asks for the next scene from its awake, that is, in the middle of a switch.
class SmChainer : public Component {
    QF_COMPONENT(SmChainer)
public:
    std::string next;
    void visitFields(FieldVisitor& v) override { v.field("next", next); }
    // Logs whether the request was accepted, not whether the switch took place. During a switch
    // loadScene returns true and the new scene follows in a later scene step.
    void awake() override { events.push_back(engine().scenes().loadScene(next) ? "chained" : "chain refused"); }
};
QF_REGISTER_COMPONENT(SmChainer);

std::filesystem::path fixtures() { return std::filesystem::path(QF_TEST_DIR) / "fixtures" / "scenes"; }

// Scenes are looked up in the "scenes" folder below dataDir, so the game's own scenes lie in
// fixtures()/scenes, with the bundles folder beside it.
EngineConfig fixtureConfig() {
    EngineConfig c;
    c.dataDir = fixtures();
    return c;
}

constexpr double frame = 1.0 / 60;

// GoogleTest builds a new fixture for each test, so engine and scene manager start fresh, while
// the global event log has to be emptied by hand in SetUp.
class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override { events.clear(); }

    // The cast is unchecked: it holds only while an engine built from fixtureConfig() runs on a
    // RecordingPlatform.
    RecordingPlatform& recorder() { return static_cast<RecordingPlatform&>(engine.platform()); }
    // Keeps the order of engine.roots(), so the ElementsAre checks on it cover order as well as
    // content. Children are not listed.
    std::vector<std::string> rootNames() const {
        std::vector<std::string> out;
        for (auto& r : engine.roots()) out.push_back(r->name());
        return out;
    }
    bool happened(const std::string& e) const { return std::find(events.begin(), events.end(), e) != events.end(); }
    // An entry that was not logged gives events.size(), one past the last real index.
    size_t indexOf(const std::string& e) const {
        return static_cast<size_t>(std::find(events.begin(), events.end(), e) - events.begin());
    }

    // Must stay declared before scenes, because members are initialised in declaration order and
    // the reference is taken from this engine.
    Engine engine{fixtureConfig()};
    SceneManager& scenes = engine.scenes();
};

// "awake a sees E" shows that a reference to an object awakened later is already set, and "awake e
// sees C" that a reference to an inactive object resolves too. Component d is the disabled one: it
// awakes but gets neither enable nor start.
TEST_F(SceneManagerTest, EveryAwakeOfALoadedSceneRunsBeforeAnyStart) {
    ASSERT_TRUE(scenes.loadScene("Lifecycle")) << scenes.lastError();
    EXPECT_EQ(scenes.activeSceneName(), "Lifecycle");
    // Between frames the scene is in place at once; starts wait for the first frame.
    // A disabled component on an active object awakes but is not enabled.
    EXPECT_THAT(events, ElementsAre("awake a sees E", "awake b", "awake d", "awake e sees C", "enable a", "enable b",
                                    "enable e"));
    engine.step(frame);
    EXPECT_THAT(events, ElementsAre("awake a sees E", "awake b", "awake d", "awake e sees C", "enable a", "enable b",
                                    "enable e", "start a", "start b", "start e"));
    EXPECT_FALSE(happened("awake c")) << "the inactive child waits until it is switched on";
}

TEST_F(SceneManagerTest, ALoadReplacesTheSceneButKeepsPersistentObjects) {
    ASSERT_TRUE(scenes.loadScene("Hub"));
    GameObject* keeper = engine.createObject("Keeper");
    keeper->setPersistent(true);
    Ref<SmLife> keeperLife = keeper->addComponent<SmLife>();
    // Set after addComponent, so a hook that runs inside that call cannot log this id. The log is
    // cleared before the load that the test examines.
    keeperLife->id = "keeper";
    engine.step(frame);
    // Held as a Ref because it turns false once its object is destroyed, where a raw pointer would
    // dangle.
    Ref<GameObject> hub = engine.find("Hub");
    ASSERT_TRUE(hub);

    events.clear();
    ASSERT_TRUE(scenes.loadScene("Lifecycle"));
    EXPECT_FALSE(hub) << "the old scene is destroyed";
    EXPECT_EQ(events.front(), "destroy hub") << "the old scene goes before the new one awakes";
    EXPECT_TRUE(keeperLife);
    EXPECT_FALSE(happened("destroy keeper"));
    EXPECT_THAT(rootNames(), ElementsAre("Keeper", "A", "E"));
    engine.step(frame);
    // One update from the step before the load and one from the step after it; the load itself
    // adds none.
    EXPECT_EQ(keeperLife->updates, 2);
}

TEST_F(SceneManagerTest, ALoadAskedForDuringAFrameSwitchesAtThatFramesSceneStep) {
    ASSERT_TRUE(scenes.loadScene("Hub"));
    GameObject* button = engine.createObject("Button");
    button->addComponent<SmLoader>()->scene = "Lifecycle";
    // This single step runs the loader's update, then the switch. Button is not persistent, so it
    // goes with Hub, and the new scene's starts wait for the following step.
    engine.step(frame);

    EXPECT_TRUE(happened("loader still runs"));
    EXPECT_EQ(SmLoader::sceneDuringCall, "Hub") << "nothing is destroyed under a running hook";
    EXPECT_EQ(scenes.activeSceneName(), "Lifecycle") << "the frame ends in the new scene";
    EXPECT_THAT(rootNames(), ElementsAre("A", "E"));
    EXPECT_LT(indexOf("loader still runs"), indexOf("destroy hub"));
    EXPECT_LT(indexOf("destroy hub"), indexOf("awake a sees E"));
    EXPECT_FALSE(happened("start a"));
    engine.step(frame);
    EXPECT_TRUE(happened("start a"));
}

TEST_F(SceneManagerTest, ALoadAskedForByADestroyHookLeavesTheRestOfTheFlushSound) {
    // Switching inside end-of-frame destruction would free a root whose child is still queued
    // there, so the switch waits for the next frame's scene step.
    struct LoadOnDestroy : Component {
        void onDestroy() override { engine().scenes().loadScene("Lifecycle"); }
    };
    ASSERT_TRUE(scenes.loadScene("Hub"));
    GameObject* trigger = engine.createObject("Trigger");
    trigger->addComponent<LoadOnDestroy>();
    GameObject* crate = engine.createObject("Crate");
    GameObject* lid = engine.createObject("Lid", crate);
    engine.step(frame);
    // Trigger is destroyed first, so its hook asks for the load while Lid, the child of a live
    // root, is still waiting in the same flush.
    engine.destroy(trigger);
    engine.destroy(lid);
    engine.step(frame);
    EXPECT_EQ(scenes.activeSceneName(), "Hub");
    // The flush comes after the scene step within a frame, so the request made during the previous
    // step is served here.
    engine.step(frame);
    EXPECT_EQ(scenes.activeSceneName(), "Lifecycle");
    EXPECT_THAT(rootNames(), ElementsAre("A", "E"));
}

TEST_F(SceneManagerTest, ALoadAskedForDuringASwitchWaitsForTheNextSceneStep) {
    // Loading between frames switches at once and runs the awake that asks for Hub. That second
    // request stays pending, so Chain is still active until the next step.
    ASSERT_TRUE(scenes.loadScene("Chain"));
    EXPECT_THAT(events, ElementsAre("chained"));
    EXPECT_EQ(scenes.activeSceneName(), "Chain");
    engine.step(frame);
    EXPECT_EQ(scenes.activeSceneName(), "Hub");
    EXPECT_THAT(rootNames(), ElementsAre("Hub"));
}

TEST_F(SceneManagerTest, AnEngineTornDownMidLoadFreesWhatWasStaged) {
    // A separate engine, so the test can destroy it while op is still held. The operation stays
    // readable after its engine is gone.
    auto e = std::make_unique<Engine>(fixtureConfig());
    e->scenes().setObjectsPerFrame(10);
    auto op = e->scenes().loadSceneAsync("Crowd");
    // The first step parses the file and the second builds ten of the sixty objects, so the load
    // is caught half staged.
    e->step(frame);
    e->step(frame);
    ASSERT_TRUE(e->scenes().loadScene("Chain")); // leaves a switch to "Hub" pending
    e.reset();
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(happened("awake guest 1 sees Guest 59"));
}

TEST_F(SceneManagerTest, AnAsyncLoadSpreadsOverFramesWhileTheOldSceneRuns) {
    ASSERT_TRUE(scenes.loadScene("Hub"));
    engine.step(frame);
    Ref<SmLife> hub = engine.find("Hub")->getComponent<SmLife>();
    // Crowd has one root and 59 children. At ten objects a frame that is six building frames, plus
    // one for parsing and one for the switch: eight in all.
    scenes.setObjectsPerFrame(10);
    events.clear();

    auto op = scenes.loadSceneAsync("Crowd");
    EXPECT_EQ(op->sceneName(), "Crowd");
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.0f);

    int frames = 0;
    float last = 0.0f;
    std::vector<float> seen;
    // The cap ends the test if the load never finishes. The body reads hub->updates first, which
    // is valid because Hub lives until the operation is done.
    while (!op->isDone() && frames < 100) {
        int before = hub->updates;
        engine.step(frame);
        ++frames;
        EXPECT_GE(op->progress(), last);
        last = op->progress();
        seen.push_back(last);
        // Skipped on the last frame, when the switch has already destroyed Hub and hub no longer
        // refers to anything.
        if (!op->isDone()) {
            EXPECT_LT(op->progress(), 1.0f);
            EXPECT_EQ(scenes.activeSceneName(), "Hub");
            ASSERT_TRUE(hub);
            EXPECT_EQ(hub->updates, before + 1) << "frames keep flowing";
            EXPECT_EQ(engine.find("Crowd"), nullptr) << "the staged scene is not in the running one";
            EXPECT_FALSE(happened("awake crowd"));
        }
    }
    ASSERT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_EQ(op->progress(), 1.0f);
    // One frame to parse, six of ten objects, one to switch.
    EXPECT_EQ(frames, 8);
    EXPECT_FLOAT_EQ(seen.front(), 0.1f);
    EXPECT_EQ(scenes.activeSceneName(), "Crowd");
    EXPECT_FALSE(hub);
    EXPECT_EQ(engine.find("Crowd")->childCount(), 59);
    EXPECT_TRUE(happened("awake guest 1 sees Guest 59")) << "references are set before awakes";

    engine.step(frame);
    // Starting firstStart at events.size() lets std::min pick the first start entry, while
    // lastAwake is simply overwritten until the last match.
    size_t lastAwake = 0, firstStart = events.size();
    for (size_t i = 0; i < events.size(); ++i) {
        // rfind with position 0 can match only at the beginning of the string, so this is a prefix
        // test.
        if (events[i].rfind("awake", 0) == 0) lastAwake = i;
        if (events[i].rfind("start", 0) == 0) firstStart = std::min(firstStart, i);
    }
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_TRUE(happened("start guest 59"));
}

TEST_F(SceneManagerTest, AsyncLoadsRunOneAfterAnother) {
    ASSERT_TRUE(scenes.loadScene("Hub"));
    auto first = scenes.loadSceneAsync("Lifecycle");
    auto second = scenes.loadSceneAsync("Crowd");
    for (int i = 0; i < 20 && !second->isDone(); ++i) {
        engine.step(frame);
        // While the first load is unfinished the second must not have begun, so its progress stays
        // at zero.
        if (!first->isDone()) {
            EXPECT_EQ(second->progress(), 0.0f);
        }
    }
    EXPECT_TRUE(first->isDone() && second->isDone());
    EXPECT_FALSE(first->failed() || second->failed());
    // Component a belongs to Lifecycle, so its destroy entry proves that scene really became
    // active before Crowd took over.
    EXPECT_TRUE(happened("destroy a")) << "the first scene ran and was replaced";
    EXPECT_EQ(scenes.activeSceneName(), "Crowd");
}

TEST_F(SceneManagerTest, UnknownNamesAreLoggedAndTheSceneRunsOn) {
    ASSERT_TRUE(scenes.loadScene("Hub"));
    engine.step(frame);
    // The last two show that a scene is asked for by its bare name: neither a relative path nor a
    // name with the file extension is accepted, although Hub itself loads.
    for (const char* name : {"No Such Scene", "", "../scenes/Hub", "Hub.json"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(scenes.loadScene(name));
        EXPECT_EQ(recorder().logs.back(), "Scene \"" + std::string(name) +
                                              "\" could not be loaded: no scene of that name in " +
                                              (fixtures() / "scenes").string() + " or a registered bundle");
        auto op = scenes.loadSceneAsync(name);
        // The failure is known when the call returns, without a frame having run. The operation
        // carries the same text that was logged.
        EXPECT_TRUE(op->isDone());
        EXPECT_TRUE(op->failed());
        EXPECT_EQ(op->error(), recorder().logs.back());
        engine.step(frame);
        EXPECT_EQ(scenes.activeSceneName(), "Hub");
        EXPECT_THAT(rootNames(), ElementsAre("Hub"));
    }
    EXPECT_FALSE(happened("destroy hub"));
}

TEST_F(SceneManagerTest, ABrokenFileFailsAnAsyncLoadAndTheSceneStays) {
    ASSERT_TRUE(scenes.loadScene("Hub"));
    scenes.setObjectsPerFrame(5);
    auto op = scenes.loadSceneAsync("Bad Unresolved Ref");
    for (int i = 0; i < 30 && !op->isDone(); ++i) engine.step(frame);
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    // The message leads from the object's path to component and field, then to the reference that
    // was not found. Parsing succeeds far enough to find this, yet the running scene is untouched.
    EXPECT_THAT(op->error(), HasSubstr("\"Root/Late\": SfAll.target: reference \"Root/Nowhere\" does not resolve"));
    EXPECT_EQ(scenes.activeSceneName(), "Hub");
    EXPECT_THAT(rootNames(), ElementsAre("Hub"));
    EXPECT_FALSE(happened("destroy hub"));
}

TEST_F(SceneManagerTest, PrefabsCanBePlacedAtRunTime) {
    ASSERT_TRUE(scenes.loadScene("Hub"));
    GameObject* hub = engine.find("Hub");
    events.clear();
    GameObject* box = scenes.instantiatePrefab("Life Box", hub);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parent(), hub);
    EXPECT_EQ(engine.find("Hub/Life Box/Lid"), box->child(0));
    // The whole prefab awakes, parent before child, with references set, before anything in it is
    // enabled. No start appears because no frame has run.
    EXPECT_THAT(events, ElementsAre("awake box", "awake lid sees Life Box", "enable box", "enable lid"));

    // Without a parent the prefab would become a root, so the rootNames check below shows that the
    // failed attempt left nothing behind.
    EXPECT_EQ(scenes.instantiatePrefab("Loop A"), nullptr);
    EXPECT_THAT(scenes.lastError(), HasSubstr("prefab cycle"));
    EXPECT_THAT(rootNames(), ElementsAre("Hub"));
}

TEST_F(SceneManagerTest, BundlesAddScenesUnderASlotAndTakeTheirObjectsAlongWhenUnloaded) {
    const auto two = fixtures() / "bundles" / "Restaurant Two";
    EXPECT_FALSE(scenes.hasScene("Table 2"));
    const Bundle* b = scenes.registerBundle(0, two);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(scenes.bundle(0), b);
    EXPECT_THAT(scenes.bundleScenes(0), ElementsAre("Table 2"));
    EXPECT_TRUE(scenes.bundleScenes(1).empty());
    EXPECT_TRUE(scenes.hasScene("Table 2"));
    auto names = scenes.sceneNames();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_NE(std::find(names.begin(), names.end(), "Table 2"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Hub"), names.end());
    // Sprites are asked for without extension and come back as a full path. An unknown name gives
    // an empty path, not an error.
    EXPECT_EQ(scenes.spriteFile("table2_counter"), two / "sprites" / "table2_counter.png");
    EXPECT_TRUE(scenes.spriteFile("no_such_art").empty());
    EXPECT_TRUE(scenes.spriteFile("notes").empty()) << "a text file beside the art is no sprite";

    // Its scenes load by name, with the bundle's own prefabs.
    ASSERT_TRUE(scenes.loadScene("Table 2")) << scenes.lastError();
    EXPECT_NE(engine.find("Kitchen Two/Counter"), nullptr);
    Ref<GameObject> keeper = engine.find("Keeper Two");
    ASSERT_TRUE(scenes.loadScene("Hub"));
    EXPECT_TRUE(keeper) << "persistent, so it outlives its scene";

    scenes.unloadBundle(0);
    // The objects are checked after a full frame, by which time the destruction caused by
    // unloading has been carried out.
    engine.step(frame);
    EXPECT_FALSE(keeper) << "but not its bundle";
    EXPECT_TRUE(happened("destroy keeper two"));
    EXPECT_THAT(rootNames(), ElementsAre("Hub"));
    EXPECT_EQ(scenes.bundle(0), nullptr);
    EXPECT_TRUE(scenes.bundleScenes(0).empty());
    EXPECT_FALSE(scenes.loadScene("Table 2"));
    scenes.unloadBundle(0); // an empty slot is skipped
    scenes.unloadBundle(3);
}

TEST_F(SceneManagerTest, UnloadingABundleStopsItsPendingLoad) {
    ASSERT_TRUE(scenes.loadScene("Hub"));
    ASSERT_NE(scenes.registerBundle(1, fixtures() / "bundles" / "Restaurant Two"), nullptr);
    auto op = scenes.loadSceneAsync("Table 2");
    // One frame gets the load under way without finishing it. Unloading then fails the operation
    // at once, with no further step needed.
    engine.step(frame);
    scenes.unloadBundle(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_THAT(op->error(), HasSubstr("unloaded"));
    // Several more frames show that the stopped load does not resume and switch the scene later.
    for (int i = 0; i < 5; ++i) engine.step(frame);
    EXPECT_EQ(scenes.activeSceneName(), "Hub");
    EXPECT_FALSE(happened("awake kitchen two"));
}

TEST_F(SceneManagerTest, ABundleSceneReplacesTheGamesOfTheSameNameAndARegisteredSlotIsReplaced) {
    // Both the game and this bundle have a scene called Hub. The bundle's wins while it is
    // registered, which the root name "Bundled Hub" reveals.
    ASSERT_NE(scenes.registerBundle(2, fixtures() / "bundles" / "Menu Swap"), nullptr);
    ASSERT_TRUE(scenes.loadScene("Hub"));
    EXPECT_THAT(rootNames(), ElementsAre("Bundled Hub"));

    // Another bundle in the same slot unloads the first with its objects.
    ASSERT_NE(scenes.registerBundle(2, fixtures() / "bundles" / "Restaurant Two"), nullptr);
    engine.step(frame);
    EXPECT_TRUE(engine.roots().empty());
    EXPECT_THAT(scenes.bundleScenes(2), ElementsAre("Table 2"));
    // With the first bundle gone, the same name finds the game's own Hub again.
    ASSERT_TRUE(scenes.loadScene("Hub"));
    EXPECT_THAT(rootNames(), ElementsAre("Hub"));
}

TEST_F(SceneManagerTest, AFolderThatIsNoBundleIsRefused) {
    EXPECT_EQ(scenes.registerBundle(0, fixtures() / "bundles" / "Missing"), nullptr);
    EXPECT_THAT(recorder().logs.back(), HasSubstr("does not exist"));
    // This folder exists but has no "scenes" folder inside, so it fails a later check than the
    // missing one and logs a different reason. The slot stays empty after both refusals.
    EXPECT_EQ(scenes.registerBundle(0, fixtures() / "prefabs"), nullptr);
    EXPECT_THAT(recorder().logs.back(), HasSubstr("no \"scenes\" folder"));
    EXPECT_EQ(scenes.bundle(0), nullptr);
}

} // namespace
} // namespace qf
