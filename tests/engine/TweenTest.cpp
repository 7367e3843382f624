// Tweens: end values per kind, timing in game time, kills, pauses, loops, eases and re-entrant callbacks.
#include "support/EngineFixture.h"

#include "engine/Ease.h"
#include "engine/Tween.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Pointwise;
using ::testing::FloatNear;

using Log = std::vector<std::string>;

// Runs tweens by stepping the engine a counted number of frames, 60 to the second, and checks the
// values written and the exact frame on which each callback fires. A tween made in one frame first
// advances in the next, and tweens are updated in the order they were made; most expected numbers
// follow from those two rules. Table tests build a new EngineHarness for each row so that frame
// counts start from zero, while the others share the fixture's engine. Logged callbacks carry
// their frame number, which lets one comparison cover order and time.
class TweenTest : public EngineFixture {
protected:
    TweenManager& tweens() { return engine().tweens(); }
    uint64_t frameNow() { return engine().time().frameCount(); }
    // The returned callback copies the label but refers to the log, which has to outlive the
    // tween. The frame is read when the callback fires, so "fade" finishing on frame 31 logs
    // "fade31".
    std::function<void()> note(Log& log, const std::string& what) {
        return [this, &log, what] { log.push_back(what + std::to_string(frameNow())); };
    }
};

// Each kind runs 0.5 s (30 frames) from a known start; it must be halfway at frame 15 (linear)
// and exactly on its end value, with its callback, at frame 30.
struct KindCase {
    const char* name;
    // Runs before the tween is made, so that the start value is already in place.
    std::function<void(GameObject*)> setUp;
    std::function<TweenHandle(TweenManager&, GameObject*)> start;
    // Returns the values as floats, so that one loop can compare kinds that write one, two or four
    // numbers.
    std::function<std::vector<float>(GameObject*)> read;
    std::vector<float> half;
    std::vector<float> end;
};

std::vector<float> localScale(GameObject* o) { return {o->transform().localScale.x, o->transform().localScale.y}; }
std::vector<float> worldPos(GameObject* o) { return {o->transform().position().x, o->transform().position().y}; }
std::vector<float> localPos(GameObject* o) { return {o->transform().localPosition.x, o->transform().localPosition.y}; }
std::vector<float> colour(GameObject* o) {
    Color c = o->getComponent<Image>()->color;
    return {c.r, c.g, c.b, c.a};
}

TEST_F(TweenTest, EveryKindReachesItsEndValueExactly) {
    // The moved and turned parent tells local from world values. The object starts at 10 degrees
    // in the world, so turning to 70 passes 40 halfway, while its local angle, always 10 less,
    // reads 30 and then 60.
    auto underParent = [](GameObject* o) {
        o->parent()->transform().localPosition = {100.0f, 0.0f};
        o->parent()->transform().localRotation = 10.0f;
    };
    auto plain = [](GameObject*) {};
    // Halfway values are linear except for the jumps, which add height to the straight path: one
    // jump adds its full 50 there, two jumps have just landed and add nothing, leaving y 10 on the
    // way to 20. Filling from 0.5 towards 3 would be at 1.75 halfway, so the expected 1.0 shows
    // that the written value is limited and not the target, which would give 0.75.
    const KindCase cases[] = {
        {"uniform scale", plain, [](TweenManager& t, GameObject* o) { return t.scale(o->transform(), 2.0f, 0.5f); },
         localScale, {1.5f, 1.5f}, {2.0f, 2.0f}},
        {"per-axis scale", plain, [](TweenManager& t, GameObject* o) { return t.scale(o->transform(), Vec2{1.0f, 1.15f}, 0.5f); },
         localScale, {1.0f, 1.075f}, {1.0f, 1.15f}},
        {"world move under a moved parent", [](GameObject* o) { o->parent()->transform().localPosition = {100.0f, 0.0f}; },
         [](TweenManager& t, GameObject* o) { return t.move(o->transform(), {300.0f, 50.0f}, 0.5f); },
         worldPos, {200.0f, 25.0f}, {300.0f, 50.0f}},
        {"local move", underParent, [](TweenManager& t, GameObject* o) { return t.moveLocal(o->transform(), {10.0f, -20.0f}, 0.5f); },
         localPos, {5.0f, -10.0f}, {10.0f, -20.0f}},
        {"z rotation in world degrees", underParent, [](TweenManager& t, GameObject* o) { return t.rotate(o->transform(), 70.0f, 0.5f); },
         [](GameObject* o) { return std::vector<float>{o->transform().rotation(), o->transform().localRotation}; },
         {40.0f, 30.0f}, {70.0f, 60.0f}},
        {"one jump peaks halfway", plain, [](TweenManager& t, GameObject* o) { return t.jump(o->transform(), {100.0f, 0.0f}, 50.0f, 1, 0.5f); },
         worldPos, {50.0f, 50.0f}, {100.0f, 0.0f}},
        {"two jumps touch down halfway", plain, [](TweenManager& t, GameObject* o) { return t.jump(o->transform(), {100.0f, 20.0f}, 50.0f, 2, 0.5f); },
         worldPos, {50.0f, 10.0f}, {100.0f, 20.0f}},
        {"alpha fade", plain, [](TweenManager& t, GameObject* o) { return t.fade(*o->getComponent<Image>(), 0.0f, 0.5f); },
         colour, {1.0f, 1.0f, 1.0f, 0.5f}, {1.0f, 1.0f, 1.0f, 0.0f}},
        {"fill amount", [](GameObject* o) { o->getComponent<Image>()->setFillAmount(0.0f); },
         [](TweenManager& t, GameObject* o) { return t.fill(*o->getComponent<Image>(), 1.0f, 0.5f); },
         [](GameObject* o) { return std::vector<float>{o->getComponent<Image>()->fillAmount()}; }, {0.5f}, {1.0f}},
        {"fill amount stays within 0..1", [](GameObject* o) { o->getComponent<Image>()->setFillAmount(0.5f); },
         [](TweenManager& t, GameObject* o) { return t.fill(*o->getComponent<Image>(), 3.0f, 0.5f); },
         [](GameObject* o) { return std::vector<float>{o->getComponent<Image>()->fillAmount()}; }, {1.0f}, {1.0f}},
        {"colour", plain, [](TweenManager& t, GameObject* o) { return t.color(*o->getComponent<Image>(), {1.0f, 0.0f, 0.5f, 0.5f}, 0.5f); },
         colour, {1.0f, 0.5f, 0.75f, 0.75f}, {1.0f, 0.0f, 0.5f, 0.5f}},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate engine for each row keeps the callback frame at 30 whatever the earlier rows
        // did.
        EngineHarness hx;
        GameObject* parent = hx.make("parent");
        GameObject* o = hx.make("o", parent);
        o->addComponent<Image>();
        c.setUp(o);
        std::vector<uint64_t> done;
        TweenHandle h = c.start(hx.engine().tweens(), o).onComplete([&] { done.push_back(hx.engine().time().frameCount()); });
        EXPECT_TRUE(h.isActive());
        hx.step(15);
        EXPECT_THAT(c.read(o), Pointwise(FloatNear(1e-3f), c.half));
        // Stops on frame 29, the last one on which the callback must still be silent.
        hx.step(14);
        EXPECT_THAT(done, IsEmpty());
        hx.step();
        EXPECT_THAT(done, ElementsAre(30u));
        // The row's name selects the comparison: a world position goes through the parent and may
        // round, the other values must match exactly. Renaming a row can change how strictly it is
        // checked.
        if (std::string(c.name).starts_with("world"))
            EXPECT_THAT(c.read(o), Pointwise(FloatNear(1e-4f), c.end)); // through the parent's transform
        else
            EXPECT_EQ(c.read(o), c.end);
        EXPECT_FALSE(h.isActive()) << "a finished tween's handle reads dead";
        // Further frames would expose a callback that fires more than once.
        hx.step(5);
        EXPECT_EQ(done.size(), 1u);
    }
}

class Host : public Component {
public:
    // Lets a test run code from inside a frame, at the point where components update. It may be
    // left empty.
    std::function<void()> onUpdate;
    void update() override {
        if (onUpdate) onUpdate();
    }
};

TEST_F(TweenTest, TimeCountsFromTheFrameAfterCreationAndTheStartIsReadAfterTheDelay) {
    struct Case {
        const char* name;
        int madeOnFrame; // in an update hook; 0 is before the first frame
        float delay;
        uint64_t completesOn;
    };
    const Case cases[] = {
        {"made before the first frame", 0, 0.0f, 12},
        {"made in an update", 5, 0.0f, 17},
        {"with a delay", 0, 0.1f, 18},
        {"with a delay, made in an update", 5, 0.25f, 32},
    };
    // The 0.2 s tween lasts 12 frames, counted after the frame that made it and after the delay.
    // Made on frame 5 with a delay of 0.25 s, it ends on frame 5 + 15 + 12 = 32.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineHarness hx;
        GameObject* o = hx.make("o");
        Host* host = o->addComponent<Host>();
        uint64_t completed = 0;
        auto make = [&] {
            hx.engine().tweens().scale(o->transform(), 3.0f, 0.2f).setDelay(c.delay).onComplete([&] {
                completed = hx.engine().time().frameCount();
            });
        };
        // The first update already runs as frame 1, so the hook below would never match 0 and
        // these rows have to make their tween here.
        if (c.madeOnFrame == 0) make();
        host->onUpdate = [&] {
            if (static_cast<int>(hx.engine().time().frameCount()) == c.madeOnFrame) make();
        };
        // Until the delay is over the start value may still change; the tween starts from it.
        const int delayFrames = static_cast<int>(std::lround(c.delay * 60.0f));
        // The last frame after which the start value may still change. A delay of 0.1 s is 6
        // frames, so for a tween made before the first frame this is 5, one frame before the delay
        // runs out.
        const int beforeStart = c.madeOnFrame + (delayFrames > 0 ? delayFrames - 1 : 0);
        hx.step(beforeStart);
        EXPECT_EQ(o->transform().localScale, Vec2(1.0f, 1.0f));
        // Changed after creation but before the start is read. Halfway from 2 to 3 is 2.5; a start
        // read at creation would give 2.0 instead.
        o->transform().localScale = {2.0f, 2.0f};
        // Goes to six frames before the end, half of the tween's 12. In the row with only a delay
        // that is 18 - 6 - 5 = 7 more frames, up to frame 12.
        hx.step(static_cast<int>(c.completesOn) - 6 - beforeStart);
        EXPECT_FLOAT_EQ(o->transform().localScale.x, 2.5f) << "halfway from the value at the start";
        hx.step(5);
        EXPECT_EQ(completed, 0u);
        hx.step();
        EXPECT_EQ(completed, c.completesOn);
        EXPECT_EQ(o->transform().localScale, Vec2(3.0f, 3.0f));
    }
}

TEST_F(TweenTest, KillingByTargetWithOrWithoutCompleting) {
    GameObject* o = make("o");
    Image* image = o->addComponent<Image>();
    Log log;
    tweens().scale(o->transform(), 2.0f, 1.0f).onComplete(note(log, "scale"));
    tweens().moveLocal(o->transform(), {60.0f, 0.0f}, 1.0f).onComplete(note(log, "move"));
    TweenHandle fade = tweens().fade(*image, 0.0f, 1.0f).onComplete(note(log, "fade"));
    step(30);

    // Tweens are found by the address of their target. The transform and the image on one object
    // are separate targets, so the fade survives.
    EXPECT_EQ(tweens().kill(&o->transform()), 2) << "the transform's tweens only";
    EXPECT_FLOAT_EQ(o->transform().localScale.x, 1.5f) << "a plain kill leaves the value where it was";
    EXPECT_FALSE(tweens().isTweening(&o->transform()));
    EXPECT_TRUE(tweens().isTweening(image)) << "an image is a target of its own";
    EXPECT_TRUE(fade.isActive());
    // One more frame shows that the killed scale no longer moves, and makes the fade's callback
    // fire on frame 31.
    step();
    EXPECT_FLOAT_EQ(o->transform().localScale.x, 1.5f);

    // The callback runs inside this call, so the log can be checked without another step.
    EXPECT_EQ(tweens().kill(image, true), 1);
    EXPECT_EQ(image->color.a, 0.0f) << "completing jumps to the end";
    EXPECT_THAT(log, ElementsAre("fade31")) << "and fires the callback at once";
    EXPECT_FALSE(fade.isActive());
    EXPECT_EQ(tweens().kill(image, true), 0) << "nothing left to kill";

    // Through the handle.
    TweenHandle a = tweens().fill(*image, 0.0f, 1.0f).onComplete(note(log, "fill"));
    TweenHandle b = tweens().rotate(o->transform(), 90.0f, 1.0f).onComplete(note(log, "rotate"));
    // Three frames after 31, which gives the 34 in the log below.
    step(3);
    a.kill();
    // Completing writes the full 90 degrees although only 3 of 60 frames have passed. The plain
    // kill of a above it logs nothing.
    b.kill(true);
    a.kill(true); // dead already: nothing
    EXPECT_THAT(log, ElementsAre("fade31", "rotate34"));
    EXPECT_EQ(o->transform().localRotation, 90.0f);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

// The dialog pop: open is 1.2 then 1.0 over 0.2 s each; close is the same, then hides.
struct Dialog {
    // The callbacks below capture the Dialog itself, so it must stay in place until its tweens
    // have ended.
    Engine& engine;
    GameObject* parent;
    GameObject* dialog;

    // The second scale is made only when the first completes, so the two run one after the other:
    // 12 frames up to 1.2, then 12 back to 1.0.
    void open() {
        parent->setActive(true);
        dialog->setActive(true);
        engine.tweens().scale(dialog->transform(), 1.2f, 0.2f).onComplete([this] {
            engine.tweens().scale(dialog->transform(), 1.0f, 0.2f);
        });
    }
    void close() {
        // Running tweens of the opening are not killed here. Both pairs then write the same scale,
        // and the one made later has the last word in each frame.
        engine.tweens().scale(dialog->transform(), 1.2f, 0.2f).onComplete([this] {
            engine.tweens().scale(dialog->transform(), 1.0f, 0.2f).onComplete([this] {
                // Hiding waits for the innermost callback, so the dialog stays visible for the
                // whole pop.
                parent->setActive(false);
                dialog->setActive(false);
            });
        });
    }
};

TEST_F(TweenTest, AClosingStartedDuringTheOpeningEndsHidden) {
    // The opening grows until frame 12 and shrinks until frame 24. The chosen frames close it
    // before it has moved, in the middle of each half, and on either side of the points where one
    // tween hands over to the next.
    for (int closeOn : {0, 1, 6, 12, 13, 18, 23, 24}) {
        SCOPED_TRACE(closeOn);
        EngineHarness hx;
        GameObject* parent = hx.make("Canvas");
        Dialog d{hx.engine(), parent, hx.make("Dialog", parent)};
        parent->setActive(false);
        // A start other than 1.0 shows that the final scale comes from the tweens and not from a
        // value that was never changed.
        d.dialog->transform().localScale = {0.5f, 0.5f};
        d.open();
        hx.step(closeOn);
        // The closing always ends last because it was started last. Closed on frame 6, its shrink
        // ends on frame 30, while the one from the opening ends on 24.
        d.close();
        hx.step(60);
        EXPECT_FALSE(parent->activeSelf());
        EXPECT_FALSE(d.dialog->activeSelf());
        EXPECT_EQ(d.dialog->transform().localScale, Vec2(1.0f, 1.0f));
        EXPECT_EQ(hx.engine().tweens().activeCount(), 0u);
    }
    // Opening twice replays the pop and ends at 1.0, shown.
    GameObject* parent = make("Canvas");
    Dialog d{engine(), parent, make("Dialog", parent)};
    d.open();
    step(7);
    // Replays while the first pop is still growing, so tweens from both openings overlap on the
    // same scale.
    d.open();
    step(60);
    EXPECT_TRUE(d.dialog->activeInHierarchy());
    EXPECT_EQ(d.dialog->transform().localScale, Vec2(1.0f, 1.0f));
}

TEST_F(TweenTest, ZeroAndNegativeDurationsCompleteOnTheNextUpdate) {
    for (float duration : {0.0f, -1.0f}) {
        SCOPED_TRACE(duration);
        EngineHarness hx;
        GameObject* o = hx.make("o");
        Log log;
        auto at = [&](const char* what) {
            return [&log, &hx, what] { log.push_back(what + std::to_string(hx.engine().time().frameCount())); };
        };
        hx.engine().tweens().scale(o->transform(), 4.0f, duration).onComplete(at("now"));
        // Its delay of 0.1 s is 6 frames, so it fires on frame 6 and overwrites the 4.0 left by
        // the tween above it.
        hx.engine().tweens().scale(o->transform(), 5.0f, duration).setDelay(0.1f).onComplete(at("delayed"));
        EXPECT_THAT(log, IsEmpty()) << "never within the call that made it";
        EXPECT_EQ(o->transform().localScale.x, 1.0f);
        hx.step();
        EXPECT_THAT(log, ElementsAre("now1"));
        EXPECT_EQ(o->transform().localScale.x, 4.0f);
        hx.step(5);
        EXPECT_THAT(log, ElementsAre("now1", "delayed6"));
        EXPECT_EQ(o->transform().localScale.x, 5.0f);

        // Even while time stands still.
        hx.engine().time().setTimeScale(0.0f);
        hx.engine().tweens().fade(*o->addComponent<Image>(), 0.25f, duration).onComplete(at("frozen"));
        hx.step();
        EXPECT_THAT(log, ElementsAre("now1", "delayed6", "frozen7"));
    }
}

TEST_F(TweenTest, TweensOfDestroyedTargetsGoQuietly) {
    GameObject* o = make("o");
    GameObject* child = make("child", o);
    Image* image = child->addComponent<Image>();
    GameObject* other = make("other");
    Image* otherImage = other->addComponent<Image>();
    Log log;
    TweenHandle move = tweens().move(child->transform(), {50.0f, 0.0f}, 0.5f).onComplete(note(log, "move"));
    tweens().fade(*image, 0.0f, 0.5f).onComplete(note(log, "fade"));
    TweenHandle otherFade = tweens().fade(*otherImage, 0.0f, 0.5f).onComplete(note(log, "other fade"));
    tweens().fill(*otherImage, 0.0f, 0.5f).onComplete(note(log, "other fill"));
    step(10);
    // Destroying the parent takes the child along, and with it the transform and the image that
    // two of the tweens write to.
    engine().destroy(o);
    engine().destroy(otherImage); // the component alone
    // Well past frame 30, when all four tweens would have ended and logged.
    step(60);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(otherFade.isActive());
    EXPECT_EQ(tweens().activeCount(), 0u);
    // Handles to dropped tweens stay harmless.
    move.setEase(Ease::OutBounce).onComplete(note(log, "late")).kill(true);
    EXPECT_THAT(log, IsEmpty());
    // The object itself is still alive, but its tweens belonged to the destroyed image and its
    // transform never had any.
    EXPECT_FALSE(tweens().isTweening(&other->transform()));
}

TEST_F(TweenTest, ClearingFromACallbackStopsTheRestOfTheFrameAndKeepsWhatItMakes) {
    // Both calls must act alike when made from a callback while the manager is in the middle of
    // updating its tweens.
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "clearAll" : "killAll");
        EngineHarness hx;
        TweenManager& tw = hx.engine().tweens();
        GameObject* o = hx.make("o");
        Log log;
        auto at = [&](std::string what) {
            return [&log, &hx, what] { log.push_back(what + std::to_string(hx.engine().time().frameCount())); };
        };
        // Fires on frame 6, where the second scale is also due but comes later in the order. Both
        // it and the fade have to be dropped before their turn.
        tw.scale(o->transform(), 2.0f, 0.1f).onComplete([&] {
            log.push_back("first");
            if (clear)
                tw.clearAll();
            else
                tw.killAll();
            // Made after the clearing, so it must survive it. It counts from frame 7 and ends on
            // frame 12.
            tw.moveLocal(o->transform(), {10.0f, 0.0f}, 0.1f).onComplete(at("made in callback"));
        });
        tw.scale(o->transform(), 3.0f, 0.1f).onComplete(at("second"));
        tw.fade(*o->addComponent<Image>(), 0.0f, 1.0f).onComplete(at("third"));
        hx.step(6);
        EXPECT_THAT(log, ElementsAre("first"));
        EXPECT_EQ(o->transform().localScale.x, 2.0f) << "the second scale never wrote in that frame";
        // Only the move made in the callback is left.
        EXPECT_EQ(tw.activeCount(), 1u);
        hx.step(6);
        EXPECT_THAT(log, ElementsAre("first", "made in callback12"));
        EXPECT_EQ(o->transform().localPosition.x, 10.0f);
    }
}

TEST_F(TweenTest, CallbacksChangeThingsFromTheNextUpdate) {
    GameObject* o = make("o");
    Image* image = o->addComponent<Image>();
    Log log;
    // a ends on frame 6 and kills b, which would end in the same frame after it: b never fires.
    tweens().scale(o->transform(), 2.0f, 0.1f).onComplete([&] {
        log.push_back("a" + std::to_string(frameNow()));
        // The fade is still to be updated in this frame, so its alpha keeps the value from frame
        // 5, with five sixths of the way done.
        tweens().kill(image);
        tweens().scale(o->transform(), 4.0f, 0.1f).onComplete(note(log, "made by a"));
        // Must not affect tweens still waiting in this frame. The slow move covers 120 units in 60
        // frames, 2 a frame, so it reaches 12 on frame 6 and then goes on by 1 to reach 13.
        engine().time().setTimeScale(0.5f);
    });
    tweens().fade(*image, 0.0f, 0.1f).onComplete(note(log, "b"));
    TweenHandle slow = tweens().moveLocal(o->transform(), {120.0f, 0.0f}, 1.0f);
    step(6);
    EXPECT_THAT(log, ElementsAre("a6"));
    EXPECT_FLOAT_EQ(image->color.a, 1.0f - 5.0f / 6.0f) << "b stopped where frame 5 left it";
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 12.0f) << "the slow move had its full step in frame 6";
    step();
    EXPECT_FLOAT_EQ(o->transform().localPosition.x, 13.0f) << "half steps from the next frame";
    // Reaches frame 18. At half speed the 6 frames of a 0.1 s tween take 12, counted from frame 7.
    step(11);
    EXPECT_THAT(log, ElementsAre("a6", "made by a18")) << "0.1 s at half speed from frame 7";
    EXPECT_TRUE(slow.isActive());
}

TEST_F(TweenTest, LaterTweensOnOneTargetWriteLast) {
    GameObject* o = make("o");
    // Made first, so it is updated first, and the shorter tween below overwrites its value in each
    // frame they share.
    tweens().scale(o->transform(), 2.0f, 1.0f);
    tweens().scale(o->transform(), 3.0f, 0.5f);
    step(15);
    // The later one read its start in frame 1, after the earlier one's first step.
    const float laterFrom = 1.0f + 1.0f / 60.0f;
    EXPECT_FLOAT_EQ(o->transform().localScale.x, laterFrom + (3.0f - laterFrom) * 0.5f) << "the later tween's value";
    // On frame 30 the shorter tween ends exactly on its target and stops writing.
    step(15);
    EXPECT_EQ(o->transform().localScale.x, 3.0f);
    // Frame 45 of 60 for the earlier tween, which kept its own progress while overwritten: 1 +
    // 45/60 = 1.75.
    step(15);
    EXPECT_FLOAT_EQ(o->transform().localScale.x, 1.75f) << "then the earlier one writes alone again";
    step(15);
    EXPECT_EQ(o->transform().localScale.x, 2.0f);
}

TEST_F(TweenTest, PauseAndResumeByTarget) {
    GameObject* o = make("o");
    Image* image = o->addComponent<Image>();
    Log log;
    tweens().moveLocal(o->transform(), {30.0f, 0.0f}, 0.5f).onComplete(note(log, "move"));
    tweens().fade(*image, 0.0f, 0.5f).onComplete(note(log, "fade"));
    // Pause and resume return how many tweens they changed, which is zero here because nothing is
    // paused yet.
    EXPECT_EQ(tweens().resume(image), 0) << "resume without a pause does nothing";
    step(10);
    EXPECT_EQ(tweens().pause(&o->transform()), 1);
    EXPECT_EQ(tweens().pause(&o->transform()), 0) << "already paused";
    // The move covers one unit a frame, so it has to stay at 10 for these 20 frames while the fade
    // ends on frame 30.
    step(20);
    EXPECT_EQ(o->transform().localPosition.x, 10.0f);
    EXPECT_THAT(log, ElementsAre("fade30")) << "the image's tween ran on";
    // Ten of its 30 frames are done, so resuming after frame 30 leaves 20 more and the callback
    // fires on frame 50.
    EXPECT_EQ(tweens().resume(&o->transform()), 1);
    step(20);
    EXPECT_THAT(log, ElementsAre("fade30", "move50")) << "from where it was paused";
    EXPECT_EQ(o->transform().localPosition.x, 30.0f);

    // A paused tween still completes when killed with completion.
    tweens().moveLocal(o->transform(), {0.0f, 0.0f}, 0.5f).onComplete(note(log, "back"));
    tweens().pause(&o->transform());
    tweens().kill(&o->transform(), true);
    EXPECT_THAT(log, ElementsAre("fade30", "move50", "back50"));
    EXPECT_EQ(o->transform().localPosition.x, 0.0f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        // Frame 9 is halfway through the second loop. Both loop types read 30 there, one going out
        // again and one coming back, so the end value is what tells them apart.
        float at3, at9; // local x at frames 3 and 9; each loop is 6 frames from 0 to 60
        uint64_t completesOn; // 0: never
        float end;
    };
    const Case cases[] = {
        {"one loop", 1, LoopType::Restart, 30.0f, 60.0f, 6, 60.0f},
        {"three restarts", 3, LoopType::Restart, 30.0f, 30.0f, 18, 60.0f},
        {"yoyo twice ends at the start", 2, LoopType::Yoyo, 30.0f, 30.0f, 12, 0.0f},
        {"yoyo three times ends at the end", 3, LoopType::Yoyo, 30.0f, 30.0f, 18, 60.0f},
        {"for ever", -1, LoopType::Yoyo, 30.0f, 30.0f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineHarness hx;
        GameObject* o = hx.make("o");
        uint64_t completed = 0;
        TweenHandle h = hx.engine().tweens().moveLocal(o->transform(), {60.0f, 0.0f}, 0.1f).setLoops(c.loops, c.type).onComplete([&] {
            completed = hx.engine().time().frameCount();
        });
        hx.step(3);
        EXPECT_FLOAT_EQ(o->transform().localPosition.x, c.at3);
        hx.step(6);
        EXPECT_FLOAT_EQ(o->transform().localPosition.x, c.at9);
        // Brings the count to 609 frames, far beyond the longest finite row, so an extra loop or a
        // late callback would show.
        hx.step(600);
        EXPECT_EQ(completed, c.completesOn);
        if (c.completesOn) {
            EXPECT_EQ(o->transform().localPosition.x, c.end);
        } else {
            EXPECT_TRUE(h.isActive());
            // An endless tween has no last loop to jump to; completing it puts the object on the
            // target value, 60, whichever way it was moving.
            h.kill(true);
            EXPECT_EQ(completed, 609u) << "completing an endless loop fires its callback";
            EXPECT_EQ(o->transform().localPosition.x, 60.0f);
        }
    }
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Relies on InOutBounce being the last enumerator and on the values running without gaps from
    // 0. An ease added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(easeName(e));
        EXPECT_EQ(evaluateEase(e, 0.0f), 0.0f);
        EXPECT_EQ(evaluateEase(e, 1.0f), 1.0f);
        EXPECT_EQ(evaluateEase(e, -0.5f), 0.0f) << "clamped";
        EXPECT_EQ(evaluateEase(e, 1.5f), 1.0f);
        // Close to the ends the curve is close to the end values (no jumps).
        EXPECT_NEAR(evaluateEase(e, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(evaluateEase(e, 1.0f - 1e-6f), 1.0f, 0.01f);

        EngineHarness hx;
        GameObject* o = hx.make("o");
        // Neither 0.3 nor -7.1 can be held exactly in a float, so the exact comparison fails if
        // the end is reached by adding up steps with rounding.
        hx.engine().tweens().moveLocal(o->transform(), {0.3f, -7.1f}, 0.3f).setEase(e);
        hx.step(18);
        EXPECT_EQ(o->transform().localPosition, Vec2(0.3f, -7.1f));
    }
    struct Known {
        Ease ease;
        float t, value;
    };
    // The values can be worked out by hand: InQuad at 0.5 is 0.5 squared, 0.25. The bounces build
    // on each other: InBounce at 0.5 is 1 - 0.765625 = 0.234375, and InOutBounce at 0.25 is half
    // of that. Back and elastic curves may leave 0 to 1 in between, so only the input is limited,
    // not the result.
    const Known known[] = {
        {Ease::Linear, 0.25f, 0.25f},     {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},     {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InSine, 0.5f, 0.29289322f}, {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InOutSine, 0.25f, 0.14644661f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f}, {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutElastic, 0.1f, 1.25f},  {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const Known& k : known) {
        SCOPED_TRACE(easeName(k.ease));
        EXPECT_NEAR(evaluateEase(k.ease, k.t), k.value, 1e-5f);
    }
}

TEST_F(TweenTest, ScaledByDefaultUnscaledOnRequestAndRunningWhileHidden) {
    GameObject* o = make("o");
    GameObject* hidden = make("hidden");
    hidden->setActive(false);
    // With scaled time stopped, only the tweens that asked for unscaled time with setUpdate can
    // move.
    engine().time().setTimeScale(0.0f);
    TweenHandle scaled = tweens().moveLocal(o->transform(), {60.0f, 0.0f}, 0.5f);
    tweens().scale(o->transform(), 2.0f, 0.5f).setUpdate(true);
    Log log;
    tweens().moveLocal(hidden->transform(), {10.0f, 0.0f}, 0.5f).setUpdate(true).onComplete(note(log, "hidden"));
    step(30);
    EXPECT_EQ(o->transform().localPosition.x, 0.0f);
    EXPECT_EQ(o->transform().localScale.x, 2.0f);
    EXPECT_THAT(log, ElementsAre("hidden30")) << "a hidden object's tween keeps running";
    EXPECT_TRUE(scaled.isActive());
    // The scaled move made no progress while time stood still, so it needs all of its 30 frames
    // from here.
    engine().time().setTimeScale(1.0f);
    step(30);
    EXPECT_EQ(o->transform().localPosition.x, 60.0f);
}

TEST_F(TweenTest, CapacityOnlyGrows) {
    tweens().setCapacity(10000, 5000);
    EXPECT_GE(tweens().capacity(), 10000u);
    // A smaller request must not give back room already reserved.
    tweens().reserve(10);
    EXPECT_GE(tweens().capacity(), 10000u);
    std::vector<GameObject*> objects;
    for (int i = 0; i < 100; ++i) objects.push_back(make("o" + std::to_string(i)));
    // One tween more than was reserved, so the manager has to grow. They are spread over 100
    // objects, about 100 for each target.
    for (int i = 0; i < 10001; ++i) tweens().moveLocal(objects[static_cast<size_t>(i % 100)]->transform(), {1.0f, 0.0f}, 1.0f);
    EXPECT_EQ(tweens().activeCount(), 10001u);
    EXPECT_GE(tweens().capacity(), 10001u);
    step(60);
    EXPECT_EQ(tweens().activeCount(), 0u);
    tweens().clearAll();
    EXPECT_GE(tweens().capacity(), 10001u) << "clearing keeps the room";
}

TEST_F(TweenTest, ChurnKeepsEveryTargetsTweensInStep) {
    // Tweens made, killed, completed and finished at random over many targets, checked against
    // a plain count of what should be running and of the callbacks that should have fired.
    std::vector<GameObject*> objects;
    for (int i = 0; i < 12; ++i) objects.push_back(make("o" + std::to_string(i)));
    struct Made {
        TweenHandle handle;
        size_t target;
        // Zero means the tween is no longer running. Frames count from 1, so no running tween can
        // hold that value.
        int64_t endsOn; // frame
    };
    std::vector<Made> made;
    int fired = 0, expectedFired = 0;
    // A fixed seed gives the same sequence on every run, so a failure at some frame can be
    // repeated.
    uint32_t seed = 12345;
    auto next = [&](uint32_t n) {
        // A linear congruential step modulo 2 to the 32. Its lowest bits repeat after short
        // periods, so 8 of them are shifted out before the remainder is taken. n must not be zero.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int f = 1; f <= 400; ++f) {
        for (int k = 0, n = static_cast<int>(next(6)); k < n; ++k) {
            size_t target = next(12);
            int frames = static_cast<int>(next(30));
            TweenHandle h = tweens().moveLocal(objects[target]->transform(), {1.0f, 0.0f}, static_cast<float>(frames) / 60.0f)
                                .onComplete([&] { ++fired; });
            // The engine is still on frame f - 1 here. In round 10 a tween of 3 frames ends on 9 +
            // 3 = 12, and one of 0 frames still needs the next update and ends on 10.
            made.push_back({h, target, static_cast<int64_t>(frameNow()) + std::max(frames, 1)});
        }
        switch (next(4)) {
        case 0: {
            size_t target = next(12);
            bool complete = next(2) == 0;
            // The expectation is worked out before the kill, because afterwards the handles read
            // dead and would no longer show which tweens were affected.
            for (Made& m : made)
                if (m.target == target && m.handle.isActive()) {
                    if (complete) ++expectedFired;
                    // Clearing the frame keeps the check after the step from counting the same
                    // callback a second time.
                    m.endsOn = 0;
                }
            tweens().kill(&objects[target]->transform(), complete);
            break;
        }
        case 1:
            if (!made.empty()) {
                // May pick a tween that has already ended, which also covers killing through a
                // dead handle. Its frame is zero by then, so the count stays right.
                Made& m = made[next(static_cast<uint32_t>(made.size()))];
                m.handle.kill();
                m.endsOn = 0;
            }
            break;
        default: break;
        }
        step();
        // Each round takes one step, so f equals the engine's frame number. A further step
        // anywhere in this test would put the two out of line.
        for (Made& m : made)
            if (m.endsOn == f) {
                ++expectedFired;
                m.endsOn = 0;
            }
        ASSERT_EQ(fired, expectedFired) << "frame " << f;
        size_t running = 0;
        std::vector<int> perTarget(12, 0);
        for (const Made& m : made) {
            // The handle must agree with the plain count in both directions: alive until the
            // expected frame and dead from then on.
            ASSERT_EQ(m.handle.isActive(), m.endsOn != 0) << "frame " << f;
            if (m.endsOn != 0) {
                ++running;
                ++perTarget[m.target];
            }
        }
        ASSERT_EQ(tweens().activeCount(), running);
        // Also asks about targets with no running tween, so a stale entry left behind by a kill
        // would be noticed.
        for (size_t t = 0; t < 12; ++t) ASSERT_EQ(tweens().isTweening(&objects[t]->transform()), perTarget[t] > 0);
    }
}

TEST_F(TweenTest, AFailingCallbackIsLoggedAndTheFrameGoesOn) {
    GameObject* o = make("Stove");
    Log log;
    tweens().scale(o->transform(), 2.0f, 0.1f).onComplete([] { throw std::runtime_error("burnt"); });
    // Due on the same frame as the failing callback and after it, so its log entry shows that the
    // exception did not end the update.
    tweens().moveLocal(o->transform(), {5.0f, 0.0f}, 0.1f).onComplete(note(log, "next"));
    step(6);
    EXPECT_THAT(log, ElementsAre("next6"));
    ASSERT_EQ(recording()->logs.size(), 1u);
    // The message names the object whose tween failed as well as the exception's text, so the
    // source can be found from the log.
    EXPECT_THAT(recording()->logs[0], HasSubstr("\"Stove\""));
    EXPECT_THAT(recording()->logs[0], HasSubstr("burnt"));
}

} // namespace
} // namespace qf::test
