// Delayed calls by name: timing in game time, cancelling, and what happens with the owner.
#include "support/EngineFixture.h"

#include "engine/Routine.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Covers the delayed calls that a component inherits, so Host itself needs no code. A test queues
// callbacks by name with a delay, steps the engine and reads a log whose entries end with the
// frame in which each callback ran. A default step is 1/60 second, so a delay of 0.1 comes due
// after 6 frames and 0.5 after 30, and one string checks both order and timing.
class Host : public Component {};

using Log = std::vector<std::string>;

class DelayedCallTest : public EngineFixture {
protected:
    Host* host(const std::string& name = "host") { return make(name)->addComponent<Host>(); }
    // The frame number is read when the callback runs, not when it is made. The log is held by
    // reference, so it must outlive the pending calls.
    std::function<void()> note(Log& log, const std::string& what) {
        return [this, &log, what] { log.push_back(what + std::to_string(engine().time().frameCount())); };
    }
};

TEST_F(DelayedCallTest, FiresOnTheFirstFrameItsDelayHasPassedInGameTime) {
    struct Case {
        const char* name;
        float timeScale;
        float delay;
        int madeOnFrame; // frames run before the call is made
        // Frame count at which the call must run; 0 stands for never.
        uint64_t firesOn;
        bool unscaled = false;
    };
    // The expected frame is madeOnFrame plus the delay in frames, as in 7 + 60 = 67. At half speed
    // 0.5 game seconds take a full real second, hence 60, while an unscaled call ignores the
    // scale: 5 + 60 = 65.
    const Case cases[] = {
        {"one second", 1.0f, 1.0f, 0, 60},
        {"made during play", 1.0f, 1.0f, 7, 67},
        {"zero waits for the next frame", 1.0f, 0.0f, 3, 4},
        {"negative counts as zero", 1.0f, -5.0f, 0, 1},
        {"half speed", 0.5f, 0.5f, 0, 60},
        {"frozen time never fires", 0.0f, 0.5f, 0, 0},
        {"unscaled while frozen", 0.0f, 0.5f, 0, 30, true},
        {"unscaled at half speed", 0.5f, 1.0f, 5, 65, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each case starts counting frames at 0, so cases cannot shift one
        // another's numbers.
        EngineHarness hx;
        hx.engine().time().setTimeScale(c.timeScale);
        Host* h = hx.make("h")->addComponent<Host>();
        hx.step(c.madeOnFrame);
        uint64_t firedOn = 0;
        int fired = 0;
        auto fire = [&] {
            firedOn = hx.engine().time().frameCount();
            ++fired;
        };
        if (c.unscaled) h->invokeUnscaled("go", c.delay, fire);
        else h->invoke("go", c.delay, fire);
        EXPECT_TRUE(h->isInvoking("go"));
        // Runs far past the latest expected frame, 67, so a call that fired twice would show in
        // the count.
        hx.step(200);
        EXPECT_EQ(firedOn, c.firesOn);
        EXPECT_EQ(fired, c.firesOn ? 1 : 0);
        EXPECT_EQ(h->isInvoking("go"), c.firesOn == 0);
    }
}

TEST_F(DelayedCallTest, CancellingByNameOrAllIsPerComponent) {
    Log log;
    Host* a = host("a");
    Host* b = host("b");
    a->invoke("show", 0.5f, note(log, "a.show"));
    a->invoke("show", 0.7f, note(log, "a.show again")); // several may wait under one name
    a->invoke("hide", 0.5f, note(log, "a.hide"));
    b->invoke("show", 0.5f, note(log, "b.show"));
    // Must remove both calls named show: if the second were left, it would be logged at frame 42
    // (0.7 x 60).
    a->cancelInvoke("show");
    EXPECT_FALSE(a->isInvoking("show"));
    EXPECT_TRUE(a->isInvoking("hide"));
    EXPECT_TRUE(b->isInvoking("show")) << "the same name on another component is its own";
    a->cancelInvoke("nothing by that name");
    step(60);
    EXPECT_THAT(log, ElementsAre("a.hide30", "b.show30"));

    log.clear();
    a->invoke("x", 0.1f, note(log, "a.x"));
    a->invoke("y", 0.1f, note(log, "a.y"));
    b->invoke("x", 0.1f, note(log, "b.x"));
    a->cancelInvoke();
    // Frame 60 is already reached and 0.1 seconds add 6, so b's call lands on 66.
    step(10);
    EXPECT_THAT(log, ElementsAre("b.x66"));
}

TEST_F(DelayedCallTest, DueCallsFireEarliestFirstThenInTheOrderMade) {
    Log log;
    Host* a = host("a");
    Host* b = host("b");
    a->invoke("late", 0.05f, note(log, "late"));
    b->invoke("early", 0.02f, note(log, "early"));
    a->invoke("tie", 0.02f, note(log, "tie"));
    engine().step(0.1); // one long frame makes all three due at once
    EXPECT_THAT(log, ElementsAre("early1", "tie1", "late1"));
}

TEST_F(DelayedCallTest, CallbacksMayRescheduleAndCancel) {
    Log log;
    Host* h = host();
    int ticks = 0;
    std::function<void()> tick = [&] {
        log.push_back("tick" + std::to_string(engine().time().frameCount()));
        EXPECT_FALSE(h->isInvoking("tick")) << "a firing call no longer waits";
        if (++ticks < 3) h->invoke("tick", 0.0f, tick); // made in a callback: fires next frame at the soonest
    };
    h->invoke("tick", 0.0f, tick);
    // Due in the same frame as victim but made before it, so the cancel arrives while that frame's
    // calls are being fired and must still take effect.
    h->invoke("spoiler", 0.0f, [&] { h->cancelInvoke("victim"); });
    h->invoke("victim", 0.0f, note(log, "victim"));
    step(5);
    EXPECT_THAT(log, ElementsAre("tick1", "tick2", "tick3")) << "cancelled by an earlier call of the same frame";
}

TEST_F(DelayedCallTest, CallsOutliveDisablingAndHidingButNotDestruction) {
    Log log;
    GameObject* o = make("o");
    Host* h = o->addComponent<Host>();
    h->invoke("disabled", 0.1f, note(log, "disabled"));
    h->setEnabled(false);
    step(6);
    h->setEnabled(true);
    o->setActive(false);
    h->invoke("hidden", 0.1f, note(log, "hidden"));
    step(6);
    o->setActive(true);
    h->invoke("destroyed", 0.1f, note(log, "destroyed"));
    Host* sibling = o->addComponent<Host>();
    sibling->invoke("sibling", 0.1f, note(log, "sibling"));
    // Destroys the component and leaves its object, so the sibling's call on that object must
    // still run, at 12 + 6 = 18.
    engine().destroy(h);
    step(12);
    EXPECT_THAT(log, ElementsAre("disabled6", "hidden12", "sibling18"));
    // The destroyed host's call must be removed, not merely skipped, or the count would not reach
    // 0.
    EXPECT_EQ(engine().routines().delayedCalls().pendingCount(), 0u);
}

TEST_F(DelayedCallTest, AFailingCallIsLoggedAndTheOthersStillFire) {
    Log log;
    Host* h = host("Menu");
    // Made before good, so the exception is thrown while good is still waiting in the same frame.
    h->invoke("bad", 0.0f, [] { throw std::runtime_error("no banner"); });
    h->invoke("good", 0.0f, note(log, "good"));
    step();
    EXPECT_THAT(log, ElementsAre("good1"));
    ASSERT_EQ(recording()->logs.size(), 1u);
    EXPECT_THAT(recording()->logs[0], HasSubstr("\"bad\""));
    EXPECT_THAT(recording()->logs[0], HasSubstr("no banner"));
}

} // namespace
} // namespace qf::test
