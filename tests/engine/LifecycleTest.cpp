// Order of lifecycle hooks: scene awakes, starts, updates, (de)activation and single instances.
#include "support/EngineFixture.h"
#include "support/Probe.h"

#include "engine/ComponentRegistry.h"

#include <functional>

namespace qf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The log outlives the engine, whose teardown still writes to it.
struct LogHolder {
    HookLog log;
};

// LogHolder is listed before EngineFixture because bases are built in that order and destroyed in
// reverse. Swapping them would destroy the log while the engine's teardown still writes hooks to
// it.
class LifecycleTest : public LogHolder, public EngineFixture {
protected:
    // The label becomes the prefix of each entry, so label "a" logs "a.awake", "a.enable" and so
    // on. The probe writes into the fixture's log, which lets one list show the order across
    // several objects.
    Probe* probe(GameObject* o, const std::string& label) { return o->addComponent<Probe>(log, label); }
};

TEST_F(LifecycleTest, SceneLoadRunsEveryAwakeBeforeAnyStart) {
    // The hold stands in for a scene load: objects are built and given components while no hook
    // runs, and the release then wakes them together.
    engine().holdAwake();
    GameObject* root = make("root");
    probe(root, "a");
    GameObject* child = make("child", root);
    probe(child, "b");
    GameObject* other = make("other");
    probe(other, "c");
    GameObject* hidden = make("hidden");
    hidden->setActive(false);
    probe(hidden, "h");
    EXPECT_THAT(log, IsEmpty()) << "nothing wakes while the hold lasts";
    engine().releaseAwake();
    step();

    // The start values lose to any real index, so the first pass of the loop replaces both. After
    // three passes lastAwake is the latest awake and firstStart the earliest start, and one
    // comparison covers each pair.
    int lastAwake = -1, firstStart = 1 << 30;
    for (const char* l : {"a", "b", "c"}) {
        std::string p = l;
        int awake = indexOf(log, p + ".awake"), enable = indexOf(log, p + ".enable");
        int start = indexOf(log, p + ".start"), update = indexOf(log, p + ".update");
        // indexOf gives -1 for a missing entry, and -1 would pass the "less than" check that
        // follows. This assertion rules that out first.
        ASSERT_GE(awake, 0) << p;
        EXPECT_LT(awake, enable) << p;
        EXPECT_LT(enable, start) << p;
        EXPECT_LT(start, update) << p;
        lastAwake = std::max(lastAwake, awake);
        firstStart = std::min(firstStart, start);
    }
    EXPECT_LT(lastAwake, firstStart);
    EXPECT_EQ(indexOf(log, "h.awake"), -1) << "an inactive object does not wake";
    // c was created last among the active objects, so its update has to be the final entry of the
    // frame.
    EXPECT_EQ(indexOf(log, "c.update"), static_cast<int>(log.size()) - 1) << "updates in creation order";
}

// Holds are counted: two holds need two releases, and the first release must leave the log empty.
TEST_F(LifecycleTest, NestedHoldsWakeOnlyAtTheOuterRelease) {
    engine().holdAwake();
    engine().holdAwake();
    probe(make("a"), "a");
    engine().releaseAwake();
    EXPECT_THAT(log, IsEmpty());
    engine().releaseAwake();
    EXPECT_THAT(log, ElementsAre("a.awake", "a.enable"));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    probe(make("a"), "a");
    EXPECT_THAT(log, ElementsAre("a.awake", "a.enable")) << "outside a scene load, awake runs on adding";
    // Three frames give one start and three updates. The start belongs to the first of these
    // frames, just before that frame's update.
    step(3);
    EXPECT_THAT(log, ElementsAre("a.awake", "a.enable", "a.start", "a.update", "a.update", "a.update"));
}

// Each case acts on a parent P (probe "p") with a child C (probe "c") that have run a frame.
struct ActivationCase {
    // The name becomes part of the generated test name, so it must be unique and hold just
    // letters, digits or underscores.
    const char* name;
    std::function<void(GameObject* p, GameObject* c, Probe* pp, Probe* cp)> act;
    // The exact entries that act causes, in order. Hooks logged before act are cleared and no
    // frame runs after it, so these are the hooks that fire inside the calls themselves.
    std::vector<std::string> expected;
};

class ActivationTest : public LifecycleTest, public ::testing::WithParamInterface<ActivationCase> {};

TEST_P(ActivationTest, Hooks) {
    GameObject* p = make("P");
    GameObject* c = make("C", p);
    Probe* pp = probe(p, "p");
    Probe* cp = probe(c, "c");
    // This frame gets start and the first update out of the way, so that each case begins with two
    // running, enabled probes.
    step();
    log.clear();
    GetParam().act(p, c, pp, cp);
    EXPECT_THAT(log, ElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, ActivationTest,
    ::testing::Values(
        ActivationCase{"DeactivateDisablesTheSubtree", [](auto* p, auto*, auto*, auto*) { p->setActive(false); },
                       {"p.disable", "c.disable"}},
        ActivationCase{"ReactivateEnablesWithoutNewAwakeOrStart",
                       [](auto* p, auto*, auto*, auto*) {
                           // The parent's hook comes before the child's in both directions. The
                           // child's own active flag is untouched, which is why it comes back with
                           // the parent.
                           p->setActive(false);
                           p->setActive(true);
                       },
                       {"p.disable", "c.disable", "p.enable", "c.enable"}},
        ActivationCase{"SettingTheSameStateTwiceIsQuiet",
                       [](auto* p, auto*, auto*, auto*) {
                           // The object is already active, so this call logs nothing. Of the three
                           // calls just the second changes the state, hence a single pair of
                           // disable entries.
                           p->setActive(true);
                           p->setActive(false);
                           p->setActive(false);
                       },
                       {"p.disable", "c.disable"}},
        ActivationCase{"AnInactiveChildHearsNothingFromItsParent",
                       [](auto* p, auto* c, auto*, auto*) {
                           // The child is off by its own flag before the parent changes. Turning
                           // the parent off and on must neither disable it a second time nor
                           // enable it.
                           c->setActive(false);
                           p->setActive(false);
                           p->setActive(true);
                       },
                       {"c.disable", "p.disable", "p.enable"}},
        ActivationCase{"DisablingAComponentOnlyTouchesThatComponent",
                       [](auto*, auto*, auto* pp, auto*) {
                           pp->setEnabled(false);
                           pp->setEnabled(true);
                       },
                       {"p.disable", "p.enable"}},
        ActivationCase{"ADisabledComponentStaysQuietThroughActivation",
                       [](auto* p, auto*, auto* pp, auto*) {
                           // The component's own flag outlasts the object's activation: p logs its
                           // disable here and then stays silent, while c, still enabled, follows
                           // the parent down and up.
                           pp->setEnabled(false);
                           p->setActive(false);
                           p->setActive(true);
                       },
                       {"p.disable", "c.disable", "c.enable"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStartsNextFrame) {
    GameObject* o = make("o");
    // The object is made inactive before the probe is added, because adding to an active object
    // would wake the probe at once.
    o->setActive(false);
    Probe* p = probe(o, "o");
    step(2);
    EXPECT_THAT(log, IsEmpty());
    // Activation runs awake and enable inside the call. Start waits for the next frame, where it
    // comes just before the first update.
    o->setActive(true);
    EXPECT_THAT(log, ElementsAre("o.awake", "o.enable"));
    step();
    EXPECT_THAT(log, ElementsAre("o.awake", "o.enable", "o.start", "o.update"));
    (void)p;
}

TEST_F(LifecycleTest, NoUpdatesWhileInactiveOrDisabled) {
    GameObject* o = make("o");
    Probe* p = probe(o, "o");
    step();
    log.clear();
    // Two different switches are tried in turn, object activity and then the component flag. The
    // three expected entries come from the switches themselves, and neither pair of frames adds an
    // update.
    o->setActive(false);
    step(2);
    o->setActive(true);
    p->setEnabled(false);
    step(2);
    EXPECT_THAT(log, ElementsAre("o.disable", "o.enable", "o.disable"));
}

// Adds a probe to its own object during a hook, once.
class Spawner : public Probe {
public:
    using Probe::Probe;
    // Picks the hook that spawns. The test sets it after addComponent has returned, which is early
    // enough because it is first read in start, during the next frame.
    bool inUpdate = true;
    bool done = false;
    void start() override {
        // The base hook logs first, so "s.start" stands ahead of the "new.awake" that the spawn
        // causes.
        Probe::start();
        if (!inUpdate) spawn();
    }
    void update() override {
        Probe::update();
        if (inUpdate) spawn();
    }
    void spawn() {
        // update runs each frame, so without this flag a new probe would be added every time.
        if (done) return;
        done = true;
        gameObject()->addComponent<Probe>(*log, "new");
    }
};

TEST_F(LifecycleTest, ComponentsAddedDuringAFrameStartNextFrame) {
    for (bool inUpdate : {true, false}) {
        SCOPED_TRACE(inUpdate ? "added in update" : "added in start");
        log.clear();
        GameObject* o = make("o");
        o->addComponent<Spawner>(log, "s")->inUpdate = inUpdate;
        step();
        // In both cases the new probe wakes at once but gets no start or update in this frame.
        // When it is added in start, that holds even though the update of "s" is still to come.
        if (inUpdate)
            EXPECT_THAT(log, ElementsAre("s.awake", "s.enable", "s.start", "s.update", "new.awake", "new.enable"));
        else
            EXPECT_THAT(log, ElementsAre("s.awake", "s.enable", "s.start", "new.awake", "new.enable", "s.update"));
        log.clear();
        step();
        // Starts run before updates across components: the newcomer's start precedes the update of
        // the older "s", and its own update follows in creation order.
        EXPECT_THAT(log, ElementsAre("new.start", "s.update", "new.update"));
        // Removes the object before the second pass, whose exact log would otherwise also contain
        // this object's updates.
        engine().destroy(o);
        step();
    }
}

TEST_F(LifecycleTest, DestroyRunsDisableThenDestroyAtTheEndOfTheFrame) {
    GameObject* o = make("o");
    probe(o, "a");
    probe(make("child", o), "b");
    step();
    log.clear();
    engine().destroy(o);
    EXPECT_THAT(log, IsEmpty()) << "not before the frame ends";
    step();
    // The object still gets its update in the frame in which it is destroyed. Teardown then goes
    // in two rounds over the subtree, first the disables and then the destroys, parent before
    // child in each.
    EXPECT_THAT(log, ElementsAre("a.update", "b.update", "a.disable", "b.disable", "a.destroy", "b.destroy"));
}

TEST_F(LifecycleTest, NeverWokenComponentGetsNoDestroyHook) {
    GameObject* o = make("o");
    o->setActive(false);
    probe(o, "a");
    engine().destroy(o);
    step();
    EXPECT_THAT(log, IsEmpty());
    // The silent log alone could mean that nothing happened, so this checks that the object itself
    // is gone.
    EXPECT_TRUE(engine().roots().empty());
}

TEST_F(LifecycleTest, PersistentRootsSurviveClearScene) {
    GameObject* keep = make("keep");
    keep->setPersistent(true);
    // The probe sits on a child that is not marked itself, to show that persistence of the root
    // covers its subtree.
    probe(make("kid", keep), "kid");
    GameObject* gone = make("gone");
    probe(gone, "gone");
    // A Ref turns false once its object is destroyed, so it can be tested after clearScene, when
    // the raw pointer gone must no longer be used.
    Ref<GameObject> keepRef(keep), goneRef(gone);
    step();
    log.clear();
    engine().clearScene();
    EXPECT_THAT(log, ElementsAre("gone.disable", "gone.destroy")) << "a scene change destroys at once";
    EXPECT_TRUE(keepRef);
    EXPECT_FALSE(goneRef);
    ASSERT_EQ(engine().roots().size(), 1u);
    EXPECT_EQ(keep->childCount(), 1);
    log.clear();
    step();
    EXPECT_THAT(log, ElementsAre("kid.update"));
}

// A single service: the first copy keeps itself for the run, a later copy destroys itself.
class Service : public Probe {
    QF_COMPONENT(Service)
public:
    using Probe::Probe;
    // Static, so it is shared by every engine in the process and outlives each of them. onDestroy
    // has to clear it, or a later test would compare against a dangling pointer.
    static inline Service* instance = nullptr;
    void awake() override {
        Probe::awake();
        if (instance && instance != this) {
            // destroy takes effect at the end of a frame, so this copy lives on for a while after
            // returning. The return keeps it from taking over instance or becoming persistent.
            engine().destroy(gameObject());
            return;
        }
        instance = this;
        gameObject()->setPersistent(true);
    }
    void onDestroy() override {
        Probe::onDestroy();
        // The check matters for a rejected copy: its onDestroy runs while the first service is
        // still registered and must not clear that registration.
        if (instance == this) instance = nullptr;
    }
};

TEST_F(LifecycleTest, SecondSingleInstanceDestroysItselfWithoutStarting) {
    GameObject* first = make("first");
    first->addComponent<Service>(log, "first");
    step();
    // The next scene brings its own copy.
    engine().clearScene();
    engine().holdAwake();
    GameObject* second = make("second");
    second->addComponent<Service>(log, "second");
    engine().releaseAwake();
    Ref<GameObject> secondRef(second);
    // Drops the hooks logged while the second copy woke, so the list below holds one frame: the
    // first service updates and the copy is torn down.
    log.clear();
    step();
    EXPECT_EQ(Service::instance->gameObject(), first);
    EXPECT_FALSE(secondRef);
    EXPECT_THAT(log, ElementsAre("first.update", "second.disable", "second.destroy"))
        << "the copy neither starts nor updates";
    ASSERT_EQ(engine().roots().size(), 1u);
    EXPECT_EQ(engine().roots()[0].get(), first);
}

TEST_F(LifecycleTest, ServiceInstanceClearsWhenTheEngineGoes) {
    {
        // A second engine with a shorter life than the fixture's. The service in it is persistent,
        // yet it must receive onDestroy when its engine ends.
        EngineHarness other;
        other.make("svc")->addComponent<Service>();
        EXPECT_NE(Service::instance, nullptr);
    }
    EXPECT_EQ(Service::instance, nullptr);
}

TEST_F(LifecycleTest, PauseAndQuitReachWokenComponents) {
    struct App : Component {
        std::vector<std::string>* log;
        explicit App(std::vector<std::string>& l) : log(&l) {}
        void onApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
        void onApplicationQuit() override { log->push_back("quit"); }
    };
    make("a")->addComponent<App>(log);
    GameObject* hidden = make("b");
    hidden->setActive(false);
    // Added to an inactive object, this copy never wakes. Each event is therefore logged once and
    // not twice.
    hidden->addComponent<App>(log);
    engine().applicationPause(true);
    engine().applicationPause(false);
    engine().applicationQuit();
    EXPECT_THAT(log, ElementsAre("pause", "resume", "quit"));
}

} // namespace
} // namespace qf::test
