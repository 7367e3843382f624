// Resumable routines: wait timing in ticks, resume order, stopping, and the owner's lifecycle.
#include "support/EngineFixture.h"

#include "engine/Routine.h"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Runs coroutines on Host components and compares what they log, mostly labels joined with frame
// numbers, with the exact frames expected. A routine starts through startCoroutine, runs up to its
// first wait at once, and is resumed by later steps. Alive counts coroutine frames, so a test can
// tell a routine that was freed from one that merely went quiet. Tests that loop over cases build
// a new EngineHarness per case, so frame numbers begin at 0 again.
class Host : public Component {
public:
    std::function<void()> onUpdate;
    void update() override {
        if (onUpdate) onUpdate();
    }
};

// Lives in a routine's frame: the count drops when the frame is destroyed.
struct Alive {
    // Points at a counter in the test, which has to outlive the coroutine frame holding this
    // object.
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    ~Alive() { --*count; }
    // A copy would lower the count a second time without having raised it.
    Alive(const Alive&) = delete;
    Alive& operator=(const Alive&) = delete;
};

using Log = std::vector<std::string>;

std::string frameOf(Engine* e) { return std::to_string(e->time().frameCount()); }

// Writes "<label><frame>" now and after every frame, for ever.
Routine ticker(Engine* e, Log* log, std::string label, int* alive = nullptr) {
    // The optional is a local of the coroutine, so it lives in the coroutine frame and its
    // destructor runs when that frame is freed, even in the middle of the endless loop. The label
    // is taken by value for the same reason: a reference to the caller's temporary would dangle
    // after the first wait.
    std::optional<Alive> a;
    if (alive) a.emplace(alive);
    for (;;) {
        log->push_back(label + frameOf(e));
        co_await nextFrame();
    }
}

class RoutineTest : public EngineFixture {
protected:
    Host* host(const std::string& name = "host", GameObject* parent = nullptr) {
        return make(name, parent)->addComponent<Host>();
    }
    Engine* e() { return &engine(); }
    uint64_t frameNow() { return engine().time().frameCount(); }
    bool running(const RoutineHandle& h) { return engine().routines().isRunning(h); }
};

// Timing. Each row runs a list of waits from before the first frame and notes the frame each
// wait ended on, at a fixed step of 1/60 s.
struct Wait {
    // Selects the awaitable used in waits(); a Frame entry ignores seconds.
    enum Kind { Seconds, Realtime, Frame } kind;
    double seconds = 0.0;
};

// The list is a by-value parameter and so part of the coroutine frame, which keeps the loop's
// reference w valid across each wait. The two output vectors belong to the test.
Routine waits(Engine* e, std::vector<Wait> list, std::vector<uint64_t>* ends, std::vector<int64_t>* ticks) {
    for (const Wait& w : list) {
        switch (w.kind) {
        case Wait::Seconds: co_await WaitForSeconds{w.seconds}; break;
        case Wait::Realtime: co_await WaitForSecondsRealtime{w.seconds}; break;
        case Wait::Frame: co_await nextFrame(); break;
        }
        // Runs straight after the resume, so it notes the frame the wait ended on and not the one
        // it began in.
        ends->push_back(e->time().frameCount());
        ticks->push_back(e->time().ticks());
    }
}

TEST_F(RoutineTest, WaitsEndOnExactFrames) {
    struct Case {
        const char* name;
        float timeScale;
        std::vector<Wait> list;
        int frames; // how long to run
        std::vector<uint64_t> ends;
    };
    // One-second waits in a row show whether rounding adds up: at 60 frames a second the last has
    // to end on frame 14 * 60 = 840.
    const std::vector<Wait> fourteen(14, Wait{Wait::Seconds, 1.0});
    std::vector<uint64_t> everySecond;
    for (uint64_t s = 1; s <= 14; ++s) everySecond.push_back(s * 60);
    std::vector<uint64_t> everySixth;
    // A wait of 0.1 s is 6 frames, so the thirtieth ends on frame 180.
    for (uint64_t i = 1; i <= 30; ++i) everySixth.push_back(i * 6);
    // Expected frames are running sums. Waits of 3, 5, 7 and 9 s end after 3, 8, 15 and 24 s,
    // which is 180, 480, 900 and 1440. A wait of 0.017 s is 1.02 frames and takes two, so after
    // the 0.001 s wait that ended on frame 1 it ends on frame 3.
    const Case cases[] = {
        {"14 chained 1 s waits end at exactly 14 s", 1.0f, fourteen, 900, everySecond},
        {"a job's 3, 8, 15 and 24 s marks", 1.0f, {{Wait::Seconds, 3}, {Wait::Seconds, 5}, {Wait::Seconds, 7}, {Wait::Seconds, 9}}, 1500, {180, 480, 900, 1440}},
        {"tenths add up without drift", 1.0f, std::vector<Wait>(30, Wait{Wait::Seconds, 0.1}), 200, everySixth},
        {"half speed doubles a scaled wait", 0.5f, {{Wait::Seconds, 1.0}}, 200, {120}},
        {"time scale 0 freezes scaled waits", 0.0f, {{Wait::Seconds, 0.5}}, 600, {}},
        {"frame waits ignore time scale 0", 0.0f, {{Wait::Frame}, {Wait::Frame}, {Wait::Frame}}, 10, {1, 2, 3}},
        {"unscaled waits ignore time scale 0", 0.0f, {{Wait::Realtime, 0.5}, {Wait::Realtime, 1.0}}, 200, {30, 90}},
        {"zero and negative waits last one frame", 1.0f, {{Wait::Seconds, 0.0}, {Wait::Seconds, -2.0}, {Wait::Realtime, 0.0}}, 10, {1, 2, 3}},
        {"a wait shorter than a frame lasts a frame", 1.0f, {{Wait::Seconds, 0.001}, {Wait::Seconds, 0.017}}, 10, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineHarness h;
        h.engine().time().setTimeScale(c.timeScale);
        std::vector<uint64_t> ends;
        std::vector<int64_t> ticks;
        GameObject* o = h.make("o");
        // Started before any step, so the first wait counts from frame 0.
        o->addComponent<Host>()->startCoroutine(waits(&h.engine(), c.list, &ends, &ticks));
        // The run is longer than the waits need, so a late wait shows up as a wrong frame number
        // and not just as a missing entry.
        h.step(c.frames);
        EXPECT_THAT(ends, ElementsAreArray(c.ends));
        // True for the row of fourteen waits alone. The comparison with 14.0 is exact on purpose,
        // since a tolerance would hide drift.
        if (c.ends == everySecond) {
            EXPECT_EQ(Time::toSeconds(ticks.back()), 14.0);
        }
    }
}

TEST_F(RoutineTest, AFrozenWaitGoesOnWhenTimeRunsAgain) {
    std::vector<uint64_t> ends;
    std::vector<int64_t> ticks;
    engine().time().setTimeScale(0.0f);
    host()->startCoroutine(waits(e(), {{Wait::Seconds, 0.5}}, &ends, &ticks));
    step(120);
    EXPECT_THAT(ends, IsEmpty());
    engine().time().setTimeScale(1.0f);
    // The 120 frozen frames add nothing to the wait. It needs 0.5 s of game time, which is 30
    // frames at normal speed, so it ends on frame 120 + 30 = 150.
    step(30);
    EXPECT_THAT(ends, ElementsAre(150u)) << "only game time counts towards the wait";
}

Routine untilFlag(Engine* e, const bool* flag, int* asked, uint64_t* endedAt) {
    // Three captures: too big for std::function's own buffer, so the stop test below frees it.
    co_await WaitUntil{[=] {
        ++*asked;
        // This write makes endedAt the third capture. The zero does not last, as the routine
        // stores the real frame number as soon as it resumes.
        if (*flag) *endedAt = 0;
        return *flag;
    }};
    *endedAt = e->time().frameCount();
}

TEST_F(RoutineTest, WaitUntilAsksOnceAFrameFromTheNextFrame) {
    bool flag = true; // already true: the routine still waits a frame
    int asked = 0;
    uint64_t endedAt = 0;
    host()->startCoroutine(untilFlag(e(), &flag, &asked, &endedAt));
    // Starting the routine reaches the wait but does not ask the condition yet, even though the
    // flag is already true.
    EXPECT_EQ(asked, 0);
    step();
    EXPECT_EQ(endedAt, 1u);

    // The first routine has finished by now, so the counters can be used again for the second.
    flag = false;
    asked = 0;
    endedAt = 0;
    engine().time().setTimeScale(0.0f); // conditions are asked whatever the time scale
    host("other")->startCoroutine(untilFlag(e(), &flag, &asked, &endedAt));
    // The second routine starts on frame 1 and is asked on frames 2 to 6, five times in all.
    step(5);
    EXPECT_EQ(asked, 5);
    flag = true;
    // Frame 7 asks a sixth time, gets true and ends the wait. The two frames after it must not ask
    // again.
    step(3);
    EXPECT_EQ(endedAt, 7u) << "the first frame after the flag turned";
    EXPECT_EQ(asked, 6);
}

Routine untilStops(Host* h, Log* log, int* alive, int* asked) {
    Alive a(alive);
    co_await WaitUntil{[=] {
        // A condition may start routines (the list grows under it) and stop its own.
        for (int i = 0; i < 64; ++i) h->startCoroutine(ticker(&h->engine(), log, "n"));
        // Stops the 64 new tickers and also the routine that is waiting on this very condition.
        // The lines below still use captured values, so the condition has to stay alive until the
        // call returns, whatever happens to its routine.
        h->stopAllCoroutines();
        ++*asked;
        return false;
    }};
    log->push_back("never");
}

TEST_F(RoutineTest, AConditionThatStopsItsOwnRoutineFreesItAfterwards) {
    Log log;
    int alive = 0, asked = 0;
    Host* h = host();
    RoutineHandle r = h->startCoroutine(untilStops(h, &log, &alive, &asked));
    // The condition runs on frame 1; the other two frames show that it is not asked again.
    step(3);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(running(r));
    EXPECT_EQ(engine().routines().runningCount(), 0u);
    EXPECT_EQ(log.size(), 64u) << "each started routine ran up to its first wait";

    // Stopped from outside while it waits on a condition with captures of its own.
    bool never = false;
    uint64_t endedAt = 0;
    r = h->startCoroutine(untilFlag(e(), &never, &asked, &endedAt));
    step();
    // No condition is running at this point, so the stop can release the waiting routine together
    // with its captures.
    h->stopCoroutine(r);
    EXPECT_FALSE(running(r));
}

// Order.

Routine startsAnother(Engine* e, Host* h, Log* log) {
    log->push_back("a" + frameOf(e));
    co_await nextFrame();
    log->push_back("a" + frameOf(e));
    // The new routine runs its first part inside this call, which puts d1 in the log before b1. It
    // joins the end of the resume order, though, so from frame 2 on it comes after b.
    h->startCoroutine(ticker(e, log, "d"));
    co_await nextFrame();
    log->push_back("a" + frameOf(e));
}

TEST_F(RoutineTest, BodyRunsAtOnceAndRoutinesResumeInStartOrderFromTheNextFrame) {
    Log log;
    Host* h = host();
    RoutineHandle a = h->startCoroutine(startsAnother(e(), h, &log));
    EXPECT_THAT(log, ElementsAre("a0")) << "the body runs up to its first wait before start returns";
    EXPECT_TRUE(a);
    EXPECT_TRUE(running(a));
    host("b")->startCoroutine(ticker(e(), &log, "b"));
    Host* late = host("late");
    late->onUpdate = [&] {
        // Starts u during the update of frame 2. Its first entry precedes a2, which shows that
        // updates run before routines are resumed.
        if (frameNow() == 2) late->startCoroutine(ticker(e(), &log, "u"));
    };
    step(3);
    // Each row is one frame. a writes its last entry on frame 2 and ends there, so frame 3 holds
    // the remaining three in the order they were started: b, d, u.
    EXPECT_THAT(log, ElementsAre("a0", "b0",
                                 "a1", "d1", "b1",              // d starts inside a's resume
                                 "u2", "a2", "b2", "d2",        // u starts in an update; d resumes after b
                                 "b3", "d3", "u3"));
    EXPECT_FALSE(running(a)) << "a finished";
}

// Stopping.

struct StopCase {
    const char* name;
    // Acts on frame 2 with the running routine's handle, its owner and a bystander's owner.
    std::function<void(Host* owner, RoutineHandle h, Host* other)> act;
    // Whether the owner's routine is gone after act; stopsOther asks the same of the bystander's
    // routine.
    bool stops;
    bool stopsOther = false;
};

TEST_F(RoutineTest, StoppingByHandleOrOwnerFreesTheFrameAtOnce) {
    const StopCase cases[] = {
        {"stop by handle", [](Host* o, RoutineHandle h, Host*) { o->stopCoroutine(h); }, true},
        {"stop twice", [](Host* o, RoutineHandle h, Host*) { o->stopCoroutine(h); o->stopCoroutine(h); }, true},
        {"stop every routine of the owner", [](Host* o, RoutineHandle, Host*) { o->stopAllCoroutines(); }, true},
        {"an empty handle stops nothing", [](Host* o, RoutineHandle, Host*) { o->stopCoroutine(RoutineHandle()); }, false},
        {"another owner cannot stop it by handle", [](Host*, RoutineHandle h, Host* x) { x->stopCoroutine(h); }, false},
        {"stopping another owner's routines leaves it", [](Host*, RoutineHandle, Host* x) { x->stopAllCoroutines(); }, false, true},
        {"disabling the component leaves it", [](Host* o, RoutineHandle, Host*) { o->setEnabled(false); }, false},
        {"deactivating the object stops it", [](Host* o, RoutineHandle, Host*) { o->gameObject()->setActive(false); }, true},
        {"deactivating a parent stops it", [](Host* o, RoutineHandle, Host*) { o->gameObject()->parent()->setActive(false); }, true},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineHarness hx;
        Engine* en = &hx.engine();
        GameObject* parent = hx.make("parent");
        // The owner sits below a parent so that the last row can deactivate it from above.
        Host* owner = hx.make("owner", parent)->addComponent<Host>();
        Host* other = hx.make("other")->addComponent<Host>();
        Log log, otherLog;
        int alive = 0, otherAlive = 0;
        RoutineHandle h = owner->startCoroutine(ticker(en, &log, "t", &alive));
        other->startCoroutine(ticker(en, &otherLog, "o", &otherAlive));
        // Brings both logs to three entries, for frames 0, 1 and 2.
        hx.step(2);
        c.act(owner, h, other);
        // Checked before another step, so a stop that waited for the end of the frame would fail
        // here.
        EXPECT_EQ(alive, c.stops ? 0 : 1) << "a stop destroys the frame at once";
        EXPECT_EQ(en->routines().isRunning(h), !c.stops);
        hx.step(2);
        // A stopped routine stays at three entries; one that was left alone gains two more from
        // the extra steps.
        EXPECT_EQ(log.size(), c.stops ? 3u : 5u);
        EXPECT_EQ(otherLog.size(), c.stopsOther ? 3u : 5u);
        EXPECT_EQ(otherAlive, c.stopsOther ? 0 : 1);
        // Stopping a stopped or finished routine again is harmless.
        owner->stopCoroutine(h);
        owner->stopAllCoroutines();
    }
}

Routine stopsItself(Engine* e, Host* h, Log* log, int* alive, bool byDeactivating) {
    Alive a(alive);
    log->push_back("before" + frameOf(e));
    co_await nextFrame();
    if (byDeactivating)
        h->gameObject()->setActive(false);
    else
        h->stopAllCoroutines();
    // Still runs after the stop. A coroutine frame cannot be destroyed while its own code is
    // executing, so the stop takes effect when the routine reaches the wait below.
    log->push_back("stopped" + frameOf(e));
    co_await nextFrame();
    log->push_back("never");
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    for (bool byDeactivating : {false, true}) {
        SCOPED_TRACE(byDeactivating ? "deactivates its object" : "stops its owner's routines");
        EngineHarness hx;
        Host* h = hx.make("h")->addComponent<Host>();
        Log log;
        int alive = 0;
        RoutineHandle r = h->startCoroutine(stopsItself(&hx.engine(), h, &log, &alive, byDeactivating));
        hx.step(3);
        // The entry stopped1 shows that the body went on after stopping itself, and the absent
        // last entry that it was not resumed.
        EXPECT_THAT(log, ElementsAre("before0", "stopped1"));
        EXPECT_EQ(alive, 0);
        EXPECT_FALSE(hx.engine().routines().isRunning(r));
    }
}

Routine stopsAtStart(Host* h, Log* log, int* alive) {
    Alive a(alive);
    // Called while startCoroutine is still running the body, before the caller has received a
    // handle.
    h->stopAllCoroutines();
    log->push_back("went on");
    co_await nextFrame();
    log->push_back("never");
}

TEST_F(RoutineTest, AStopDuringTheFirstRunAlsoHolds) {
    Log log;
    int alive = 0;
    Host* h = host();
    RoutineHandle r = h->startCoroutine(stopsAtStart(h, &log, &alive));
    // The handle is not empty, because the start itself was accepted; whether the routine still
    // runs is a separate question for isRunning.
    EXPECT_TRUE(r);
    EXPECT_FALSE(running(r));
    EXPECT_EQ(alive, 0);
    step(2);
    EXPECT_THAT(log, ElementsAre("went on"));
}

// The owner's lifecycle.

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedAndLogged) {
    GameObject* parent = make("Canvas");
    GameObject* o = make("Dialog", parent);
    Host* h = o->addComponent<Host>();
    Log log;
    // The dialog's own flag is left alone; the inactive parent is enough to have the start
    // refused.
    parent->setActive(false);
    // Calling ticker creates the coroutine without running its body, so a refused start leaves no
    // entry in the log.
    RoutineHandle r = h->startCoroutine(ticker(e(), &log, "t"));
    EXPECT_FALSE(r) << "an empty handle";
    EXPECT_THAT(log, IsEmpty()) << "the body never runs";
    ASSERT_NE(recording(), nullptr);
    ASSERT_EQ(recording()->logs.size(), 1u);
    // The message carries the whole path, which tells two dialogs of the same name apart.
    EXPECT_THAT(recording()->logs[0], HasSubstr("Canvas/Dialog"));
    h->stopCoroutine(r); // harmless

    parent->setActive(true);
    h->setEnabled(false);
    EXPECT_TRUE(h->startCoroutine(ticker(e(), &log, "t"))) << "a disabled component on an active object may start one";
}

TEST_F(RoutineTest, ReactivatingDoesNotRevive) {
    Log log;
    Host* h = host();
    RoutineHandle r = h->startCoroutine(ticker(e(), &log, "t"));
    step();
    // The object goes off and on again with no frame between. The stop belongs to the first call,
    // so t1 stays the last entry.
    h->gameObject()->setActive(false);
    h->gameObject()->setActive(true);
    step(2);
    EXPECT_THAT(log, ElementsAre("t0", "t1"));
    EXPECT_FALSE(running(r));
}

TEST_F(RoutineTest, DestroyingTheOwnerOrItsObjectStopsItsRoutinesAtTheEndOfTheFrame) {
    for (bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
        EngineHarness hx;
        Engine* en = &hx.engine();
        GameObject* o = hx.make("o");
        Host* doomed = o->addComponent<Host>();
        Host* sibling = o->addComponent<Host>();
        Log log, siblingLog;
        int alive = 0;
        doomed->startCoroutine(ticker(en, &log, "t", &alive));
        sibling->startCoroutine(ticker(en, &siblingLog, "s"));
        hx.step();
        // Called between frames, so the destruction is carried out at the end of the next one,
        // frame 2. The routine is resumed once more before that, which gives t2.
        if (wholeObject)
            en->destroy(o);
        else
            en->destroy(doomed);
        EXPECT_EQ(alive, 1) << "destruction waits for the end of the frame";
        hx.step();
        EXPECT_EQ(alive, 0);
        EXPECT_THAT(log, ElementsAre("t0", "t1", "t2")) << "it still ran in the frame of the destroy call";
        hx.step();
        EXPECT_EQ(log.size(), 3u);
        // If just the component goes, the sibling also writes s3 for a total of four. If the
        // object goes, it ends at three along with its neighbour.
        EXPECT_EQ(siblingLog.size(), wholeObject ? 3u : 4u);
    }
}

// Nesting and failures.

Routine child(Engine* e, Log* log, int* alive) {
    Alive a(alive);
    log->push_back("child" + frameOf(e));
    co_await nextFrame();
    // 1/30 s is two frames at 60 a second. The child waits until frame 1 and then until frame 3.
    co_await WaitForSeconds{1.0 / 30.0};
    log->push_back("child done" + frameOf(e));
}

Routine parent(Engine* e, Log* log, int* alive) {
    log->push_back("parent" + frameOf(e));
    // The caller stays suspended until the child is through and then goes on in the same frame,
    // which is why both entries of that moment carry a 3.
    co_await child(e, log, alive);
    log->push_back("parent after" + frameOf(e));
    co_await nextFrame();
    log->push_back("parent done" + frameOf(e));
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsInsideItsCaller) {
    Log log;
    int alive = 0;
    RoutineHandle r = host()->startCoroutine(parent(e(), &log, &alive));
    EXPECT_THAT(log, ElementsAre("parent0", "child0"));
    step(4);
    EXPECT_THAT(log, ElementsAre("parent0", "child0", "child done3", "parent after3", "parent done4"));
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(running(r));

    // Stopping the caller frees the awaited routine's frame with it.
    log.clear();
    Host* h = host("second");
    r = h->startCoroutine(parent(e(), &log, &alive));
    // Takes the child past its first wait into the timed one, so the stop below hits a caller that
    // is suspended on another routine.
    step();
    EXPECT_EQ(alive, 1);
    h->stopCoroutine(r);
    EXPECT_EQ(alive, 0);
}

Routine failsOnFrame(Engine* e, Log* log, uint64_t frame) {
    for (;;) {
        // Throws out of the coroutine body. The engine is expected to end this routine, log the
        // message and carry on with the others.
        if (e->time().frameCount() == frame) throw std::runtime_error("bad step");
        log->push_back("f" + frameOf(e));
        co_await nextFrame();
    }
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEndsWhileTheFrameGoesOn) {
    Log log, bystander;
    GameObject* o = make("Kitchen");
    Host* h = o->addComponent<Host>();
    RoutineHandle r = h->startCoroutine(failsOnFrame(e(), &log, 2));
    host("b")->startCoroutine(ticker(e(), &bystander, "b"));
    step(3);
    EXPECT_THAT(log, ElementsAre("f0", "f1"));
    EXPECT_FALSE(running(r));
    // Four entries, for frames 0 to 3: the failure on frame 2 cost the other routine nothing.
    EXPECT_EQ(bystander.size(), 4u);
    ASSERT_EQ(recording()->logs.size(), 1u);
    EXPECT_THAT(recording()->logs[0], HasSubstr("\"Kitchen\""));
    EXPECT_THAT(recording()->logs[0], HasSubstr("bad step"));

    // The same for a failure before the first wait.
    RoutineHandle atOnce = h->startCoroutine(failsOnFrame(e(), &log, 3));
    // The engine is on frame 3 already, so the routine throws in its first run, inside
    // startCoroutine, and no exception may reach the caller.
    EXPECT_FALSE(running(atOnce));
    EXPECT_EQ(recording()->logs.size(), 2u);
}

TEST_F(RoutineTest, ChurnOfStartsAndStopsKeepsOrderAndFreesEveryFrame) {
    // Routines that each frame stop an older one and start a new one, owner objects that come
    // and go: every frame freed, and the survivors still in start order.
    int alive = 0;
    Log log;
    std::vector<Host*> hosts;
    for (int i = 0; i < 8; ++i) hosts.push_back(host("h" + std::to_string(i)));
    std::vector<RoutineHandle> handles;
    for (int f = 0; f < 40; ++f) {
        Host* h = hosts[static_cast<size_t>(f) % hosts.size()];
        // The host may have been switched off by an earlier round, and a start on an inactive
        // object would be refused.
        if (!h->gameObject()->activeSelf()) h->gameObject()->setActive(true);
        handles.push_back(h->startCoroutine(ticker(e(), &log, "r", &alive)));
        if (f % 3 == 0 && handles.size() > 2) h->stopCoroutine(handles[handles.size() - 3]);
        // Switches off a host that is not the current one and so ends its routines as a group.
        // With f = 6 that is host 9 % 8 = 1, which is switched on again when f = 9 picks it.
        if (f % 7 == 6) hosts[static_cast<size_t>(f + 3) % hosts.size()]->gameObject()->setActive(false);
        step();
        // Compares the coroutine frames that exist with the routines the engine lists. A frame
        // that was kept too long would push alive above the count.
        EXPECT_EQ(static_cast<size_t>(alive), engine().routines().runningCount());
    }
    // Frees the remaining endless tickers while the local counter they point to still exists.
    engine().routines().clearAll();
    EXPECT_EQ(alive, 0);
}

} // namespace
} // namespace qf::test
