// Widgets and services as data: image, text, animations, effects, audio, curves and form widgets.
#include "support/EngineFixture.h"

#include "engine/Animation.h"
#include "engine/AnimationCurve.h"
#include "engine/AudioSource.h"
#include "engine/Dropdown.h"
#include "engine/InputField.h"
#include "engine/ParticleEffect.h"
#include "engine/Scrollbar.h"
#include "engine/SpriteLibrary.h"
#include "engine/Text.h"
#include "engine/Trail.h"
#include "engine/VerticalLayoutGroup.h"

#include <cmath>
#include <limits>

namespace qf::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WidgetTest : public EngineFixture {};

// The loop writes to one image throughout, so each case also overwrites a value left by the case
// before it.
TEST_F(WidgetTest, FillAmountIsClampedOnEveryWrite) {
    auto* img = make("bar")->addComponent<Image>();
    EXPECT_EQ(img->fillAmount(), 1.0f);
    struct Case {
        float in, out;
    };
    // NaN compares false with both bounds, so std::clamp would hand it back unchanged; the last
    // case pins it to 0 instead. Infinity, like any value above 1, becomes 1.
    for (Case c : {Case{0.25f, 0.25f}, Case{-0.5f, 0.0f}, Case{1.5f, 1.0f}, Case{1.0f, 1.0f},
                   Case{std::numeric_limits<float>::infinity(), 1.0f}, Case{std::nanf(""), 0.0f}}) {
        img->setFillAmount(c.in);
        EXPECT_EQ(img->fillAmount(), c.out) << c.in;
    }
}

TEST_F(WidgetTest, NativeSizeComesFromTheArtAndSurvivesRenames) {
    GameObject* o = make("icon");
    auto* img = o->addComponent<Image>();
    img->setNativeSize();
    EXPECT_EQ(o->size, (Vec2{100, 100})) << "no sprite: unchanged";
    // Having a sprite is not enough: until an art size is registered for this path, setNativeSize
    // leaves the object as it is.
    img->sprite = engine().sprites().get("icons/octopus");
    img->setNativeSize();
    EXPECT_EQ(o->size, (Vec2{100, 100})) << "unknown art size: unchanged";
    // The size is registered after the image already holds the sprite, and the sprite is renamed
    // after that. Both must still lead to 64 by 48, so the size lookup cannot depend on the
    // sprite's current name.
    engine().sprites().setArtSize("icons/octopus", {64, 48});
    img->sprite->name = "Octopus_"; // the catalogue renames icons to item keys
    img->setNativeSize();
    EXPECT_EQ(o->size, (Vec2{64, 48}));
    // Looking the path up again shows the name written through the image, so a rename is seen by
    // everyone who gets that path.
    EXPECT_EQ(engine().sprites().get("icons/octopus")->name, "Octopus_") << "one shared asset";
}

TEST_F(WidgetTest, ImageEnabledFlagIsSeparateFromTheObject) {
    GameObject* o = make("o");
    auto* img = o->addComponent<Image>();
    img->setEnabled(false);
    EXPECT_TRUE(o->activeSelf());
    // isActiveAndEnabled needs both flags. First the component is off on an active object, then
    // the component is on under an inactive object, and either one alone makes it false.
    EXPECT_FALSE(img->isActiveAndEnabled());
    img->setEnabled(true);
    o->setActive(false);
    EXPECT_TRUE(img->enabled());
    EXPECT_FALSE(img->isActiveAndEnabled());
}

// Gives each test a figure with two clips chosen for their edges: a 0.5 s clip that does not loop,
// with events at its middle and exactly at its end, and a 1 s looping clip with an event at time
// 0. The handlers only log, so a test checks playback by reading the order and number of names in
// the log.
class AnimationTest : public EngineFixture {
protected:
    Animation* anim = nullptr;
    // Names of fired events in firing order.
    std::vector<std::string> events;
    void SetUp() override {
        anim = make("figure")->addComponent<Animation>();
        anim->addClip("Click Item", 0.5f);
        anim->addClip("Walk", 1.0f, true);
        anim->addEvent("Click Item", 0.25f, "ButtonPopSound");
        anim->addEvent("Click Item", 0.5f, "atEnd");
        anim->addEvent("Walk", 0.0f, "step");
        // fn is captured by value because the lambdas run long after the loop variable is gone;
        // the pointer itself stays valid because it points at a string literal.
        for (const char* fn : {"ButtonPopSound", "atEnd", "step"}) anim->setEventHandler(fn, [this, fn] { events.push_back(fn); });
    }
};

TEST_F(AnimationTest, PlaysByNameForItsLengthAndFiresEvents) {
    EXPECT_FALSE(anim->play("Missing"));
    EXPECT_FALSE(anim->isPlaying());
    ASSERT_TRUE(anim->play("Click Item"));
    EXPECT_TRUE(anim->isPlaying("Click Item"));
    EXPECT_FALSE(anim->isPlaying("Walk"));
    stepSeconds(0.25);
    EXPECT_THAT(events, ElementsAre("ButtonPopSound"));
    EXPECT_TRUE(anim->isPlaying());
    // This brings the clip to exactly 0.5 s, where the last event and the end of the clip
    // coincide. The event has to fire before playback ends, or "atEnd" would be lost.
    stepSeconds(0.25);
    EXPECT_THAT(events, ElementsAre("ButtonPopSound", "atEnd"));
    EXPECT_FALSE(anim->isPlaying()) << "a clip that does not loop ends at its length";
    // Further frames after the end must not fire anything again.
    step(30);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(AnimationTest, LoopingClipFiresItsEventsEveryPassUntilStopped) {
    anim->play("Walk");
    // Passes begin at 0, 1 and 2 s, so 2.5 s holds three starts. The event at time 0 must fire
    // both on the first start and on each wrap.
    stepSeconds(2.5);
    EXPECT_THAT(events, ElementsAre("step", "step", "step")) << "at 0, 1 and 2 s";
    EXPECT_TRUE(anim->isPlaying("Walk"));
    anim->stop();
    step(60);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, PlayAgainRestartsAndAnotherClipReplaces) {
    anim->play("Click Item");
    stepSeconds(0.2);
    anim->play("Click Item");
    // Without a restart the clip would now stand at 0.4 s, past the event at 0.25 s. The second
    // play puts it back to 0, so it has only reached 0.2 s.
    stepSeconds(0.2);
    EXPECT_THAT(events, IsEmpty()) << "restarted before the event";
    // No stop is needed first: playing another clip replaces the current one, and one frame is
    // enough to fire the new clip's event at time 0.
    anim->play("Walk");
    step();
    EXPECT_THAT(events, ElementsAre("step"));
    EXPECT_EQ(anim->current(), "Walk");
}

TEST_F(AnimationTest, FollowsScaledTimeUnlessToldOtherwise) {
    // At scale 0 frames still run but scaled time stands still, so the clip stays playing at its
    // start and reaches no event.
    engine().time().setTimeScale(0.0f);
    anim->play("Click Item");
    step(60);
    EXPECT_TRUE(anim->isPlaying());
    EXPECT_THAT(events, IsEmpty());
    // The switch acts on a clip that is already playing. It has made no progress so far, so 0.5 s
    // of unscaled time is exactly what it needs to end.
    anim->unscaledTime = true;
    stepSeconds(0.5);
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, EventsReachReceiverComponentsAndHandlersMayStop) {
    // A component on the same object gets events through this interface, even though the fixture
    // has also set a handler for the same name.
    struct Miscl : Component, AnimationEventReceiver {
        std::vector<std::string> got;
        void onAnimationEvent(const std::string& fn) override {
            got.push_back(fn);
            // Stops the animation from inside its own event callback, so the code that fires
            // events must cope with playback ending under it and fire nothing more from that clip.
            if (fn == "ButtonPopSound") getComponent<Animation>()->stop();
        }
    };
    auto* rec = anim->gameObject()->addComponent<Miscl>();
    anim->play("Click Item");
    // Long enough to cover both events, at 0.25 and 0.5 s, so the missing "atEnd" is due to the
    // stop and not to a short run.
    stepSeconds(0.5);
    EXPECT_THAT(rec->got, ElementsAre("ButtonPopSound")) << "the stop cut the clip before its end";
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, IntParametersDefaultToZero) {
    // A parameter that was never set reads as 0 and needs no declaration beforehand.
    EXPECT_EQ(anim->getInteger("Customer State"), 0);
    anim->setInteger("Customer State", 2);
    EXPECT_EQ(anim->getInteger("Customer State"), 2);
    anim->setBool("walking", true);
    EXPECT_TRUE(anim->getBool("walking"));
}

TEST_F(AnimationTest, PlayWithoutNameAndPlayAutomatically) {
    EXPECT_TRUE(anim->play());
    EXPECT_EQ(anim->current(), "Click Item") << "the first clip when no default is named";
    anim->stop();
    anim->defaultClip = "Walk";
    anim->playAutomatically = true;
    // The object was active before playAutomatically was set, so it is hidden and shown again to
    // give the activation on which the default clip starts.
    anim->gameObject()->setActive(false);
    anim->gameObject()->setActive(true);
    EXPECT_TRUE(anim->isPlaying("Walk"));
}

TEST_F(AnimationTest, ClipsAndEventsCopyWithTheObject) {
    GameObject* copy = engine().instantiate(*anim->gameObject());
    auto* a = copy->getComponent<Animation>();
    // An ASSERT, because the lines below dereference the pointer.
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->clips().size(), 2u);
    EXPECT_EQ(a->clip("Click Item")->events.size(), 2u);
    EXPECT_TRUE(a->clip("Walk")->loop);
    EXPECT_FLOAT_EQ(a->clip("Click Item")->events[0].time, 0.25f);
}

TEST_F(WidgetTest, ParticleEffectPlaysWhileActive) {
    GameObject* o = make("sparkle");
    o->setActive(false);
    auto* fx = o->addComponent<ParticleEffect>();
    fx->playOnAwake = false;
    fx->loop = false;
    fx->duration = 0.5f;
    fx->play();
    EXPECT_FALSE(fx->isPlaying()) << "refused on an inactive object";
    // playOnAwake is off, so showing starts nothing; this also proves that the refused play was
    // not kept for later.
    o->setActive(true);
    EXPECT_FALSE(fx->isPlaying());
    fx->play();
    EXPECT_TRUE(fx->isPlaying());
    stepSeconds(0.5);
    EXPECT_FALSE(fx->isPlaying()) << "ends after its duration";
    fx->loop = true;
    fx->play();
    // Six times the duration, so only looping can keep the effect playing.
    stepSeconds(3);
    EXPECT_TRUE(fx->isPlaying());
    // Hiding ends even a looping effect, and with playOnAwake off showing it again does not resume
    // it.
    o->setActive(false);
    o->setActive(true);
    EXPECT_FALSE(fx->isPlaying()) << "hiding stops it";
    fx->playOnAwake = true;
    o->setActive(false);
    o->setActive(true);
    EXPECT_TRUE(fx->isPlaying()) << "playOnAwake starts it on showing";
    fx->stop();
    EXPECT_FALSE(fx->isPlaying());
}

TEST_F(WidgetTest, AOneShotEffectCanHideItsObjectWhenPlayed) {
    GameObject* o = make("unlock sparkle");
    o->setActive(false);
    auto* fx = o->addComponent<ParticleEffect>();
    fx->loop = false;
    fx->duration = 1.0f;
    fx->deactivateWhenDone = true;
    // No play call is made: playOnAwake is left at its default, and showing the object starts the
    // effect.
    o->setActive(true);
    stepSeconds(0.9);
    EXPECT_TRUE(o->activeSelf());
    // The total is now 1.1 s against a duration of 1 s, so the effect has ended and hidden its own
    // object.
    stepSeconds(0.2);
    EXPECT_FALSE(o->activeSelf()) << "gone once played, ready to show again";
    o->setActive(true);
    EXPECT_TRUE(fx->isPlaying());
    // Looping is switched on in mid-play. The next 2 s are twice the duration, and
    // deactivateWhenDone, still set, never gets an end to act on.
    fx->loop = true;
    stepSeconds(2);
    EXPECT_TRUE(o->activeSelf()) << "a looping effect never ends, so it stays";
}

TEST_F(WidgetTest, TrailSwitchAndFieldsCopy) {
    GameObject* o = make("comet");
    auto* t = o->addComponent<Trail>();
    EXPECT_TRUE(t->emitting);
    // Emitting defaults to true, so it is set to false: a copy that missed the field would come
    // out true and fail.
    t->emitting = false;
    t->time = 0.2f;
    auto* copy = engine().instantiate(*o)->getComponent<Trail>();
    EXPECT_FALSE(copy->emitting);
    EXPECT_FLOAT_EQ(copy->time, 0.2f);
}

// Gives each test a source and two clips with lengths set by hand, 2 s and 0.1 s, since the
// source's idea of when a clip ends comes from its length. What reaches the platform is read from
// the recording platform's logs.
class AudioTest : public EngineFixture {
protected:
    AudioSource* src = nullptr;
    AudioClipPtr music, tap;
    void SetUp() override {
        src = make("sound")->addComponent<AudioSource>();
        music = engine().sprites().clip("Menu Music");
        music->length = 2.0f;
        tap = engine().sprites().clip("Tap");
        tap->length = 0.1f;
    }
    std::vector<RecordingPlatform::Played>& played() { return recording()->played; }
};

TEST_F(AudioTest, PlayGoesToThePlatformOnTheSourcesChannel) {
    src->play();
    EXPECT_THAT(played(), IsEmpty()) << "no clip";
    src->clip = music;
    src->volume = 0.5f;
    src->loop = true;
    src->play();
    ASSERT_EQ(played().size(), 1u);
    // The source's own address serves as the channel, and the stop below is logged under the same
    // one, which ties a stop to its play.
    EXPECT_EQ(played()[0].channel, src);
    EXPECT_EQ(played()[0].clip, "Menu Music");
    EXPECT_FLOAT_EQ(played()[0].volume, 0.5f);
    EXPECT_TRUE(played()[0].loop);
    EXPECT_TRUE(src->isPlaying());
    // Five times the clip's 2 s length.
    stepSeconds(10);
    EXPECT_TRUE(src->isPlaying()) << "a loop goes on";
    src->stop();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_THAT(recording()->stopped, ElementsAre(src));
}

TEST_F(AudioTest, OneShotsScaleTheVolumeAndLeaveTheClipAlone) {
    src->volume = 0.8f;
    // The scale multiplies the source's volume: 0.8 times 0.5 gives 0.4. The null clip on the next
    // line is ignored, so one entry is logged.
    src->playOneShot(tap, 0.5f);
    src->playOneShot(nullptr, 1.0f);
    ASSERT_EQ(played().size(), 1u);
    EXPECT_EQ(played()[0].clip, "Tap");
    EXPECT_FLOAT_EQ(played()[0].volume, 0.4f);
    EXPECT_FALSE(played()[0].loop);
    // One-shots do not count as the source playing; isPlaying follows only the source's own clip.
    EXPECT_FALSE(src->isPlaying());
    // A muted one-shot is still sent to the platform, but at volume 0 instead of 0.8.
    src->mute = true;
    src->playOneShot(tap, 1.0f);
    EXPECT_FLOAT_EQ(played().back().volume, 0.0f);
}

TEST_F(AudioTest, ANonLoopingClipEndsAfterItsLengthInRealTime) {
    src->clip = music;
    src->play();
    // Freezing scaled time must not hold up the end of the sound: it still plays at 1.9 s and is
    // over at 2.1 s of real time.
    engine().time().setTimeScale(0.0f);
    stepSeconds(1.9);
    EXPECT_TRUE(src->isPlaying());
    stepSeconds(0.2);
    EXPECT_FALSE(src->isPlaying()) << "the frozen game does not stretch sound";
}

TEST_F(AudioTest, HidingStopsAndPlayOnAwakeStarts) {
    src->clip = music;
    src->loop = true;
    src->play();
    src->gameObject()->setActive(false);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_THAT(recording()->stopped, ElementsAre(src));
    // A refused play never reaches the platform, so the log stays at one entry.
    src->play();
    EXPECT_EQ(played().size(), 1u) << "refused while hidden";
    // Must be set before the object is shown, since showing is what starts the clip; the second
    // log entry comes from that and not from the refused call.
    src->playOnAwake = true;
    src->gameObject()->setActive(true);
    EXPECT_EQ(played().size(), 2u);
    EXPECT_TRUE(src->isPlaying());
}

// One curve with the points it must pass through. The name becomes part of the test's name, so
// googletest needs it to be unique and made of letters, digits or underscores.
struct CurveCase {
    const char* name;
    AnimationCurve curve;
    std::vector<std::pair<float, float>> points; // fraction, value
};

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, Evaluates) {
    for (auto [t, v] : GetParam().points) EXPECT_NEAR(GetParam().curve.evaluate(t), v, 1e-5) << "at " << t;
}

// No keys give 0 everywhere, and one key gives its value everywhere. Outside the keys the end
// value holds: the linear curve gives 0 at -1 and 10 at 2. Ease in-out follows 3t² - 2t³, so at
// 0.25 it is 0.1875 - 0.03125 = 0.15625. The last case passes its keys in the order 1, 0, 0.5, so
// the curve has to sort them before it can evaluate.
INSTANTIATE_TEST_SUITE_P(
    Widgets, CurveTest,
    ::testing::Values(CurveCase{"Empty", AnimationCurve(), {{0.0f, 0.0f}, {0.5f, 0.0f}}},
                      CurveCase{"OneKey", AnimationCurve({{0.3f, 2.0f}}), {{0.0f, 2.0f}, {1.0f, 2.0f}}},
                      CurveCase{"Linear", AnimationCurve::linear(0, 0, 1, 10), {{-1.0f, 0.0f}, {0.25f, 2.5f}, {0.5f, 5.0f}, {2.0f, 10.0f}}},
                      CurveCase{"EaseInOut", AnimationCurve::easeInOut(0, 0, 1, 1), {{0.0f, 0.0f}, {0.5f, 0.5f}, {0.25f, 0.15625f}, {1.0f, 1.0f}}},
                      CurveCase{"Constant", AnimationCurve::constant(0, 1, 3), {{0.5f, 3.0f}}},
                      CurveCase{"ThreeKeysUnsorted",
                                AnimationCurve({{1, 0, 0, 0}, {0, 0, 0, 0}, {0.5f, 1, 0, 0}}),
                                {{0.5f, 1.0f}, {0.25f, 0.5f}, {0.75f, 0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CurveFields, RoundTripThroughAFieldVisitor) {
    // Copies the flat list out of one curve and into another, as cloning does.
    struct Grab : FieldVisitor {
        std::vector<float> flat;
        // Chooses the direction: false copies the curve's list into flat, true overwrites the
        // curve's list with flat. The same visit call thus serves for both reading and writing.
        bool write = false;
        void field(std::string_view, std::vector<float>& v) override {
            if (write) v = flat;
            else flat = v;
        }
    } grab;
    // The first key has four different values, so a dropped or swapped one would break the
    // equality at the end.
    AnimationCurve a({{0, 1, 0.5f, 0.25f}, {1, 2, 0, 0}});
    a.visit(grab, "curve");
    // Starts empty, so all that it holds in the comparison came through the flat list.
    AnimationCurve b;
    grab.write = true;
    b.visit(grab, "curve");
    EXPECT_EQ(a, b);
}

TEST_F(WidgetTest, ScrollbarValueStaysInRangeAndReportsChanges) {
    auto* bar = make("map")->addComponent<Scrollbar>();
    std::vector<float> heard;
    bar->onValueChanged.addListener([&](float v) { heard.push_back(v); });
    bar->setValue(0.4f);
    bar->setValue(0.4f);
    bar->setValue(7.0f);
    bar->setValue(-1.0f);
    bar->setValueWithoutNotify(0.5f);
    // Of the four notifying writes, the repeated 0.4 is silent because nothing changed, 7 is heard
    // as 1 and -1 as 0: listeners get the clamped value. The write without notify changes the
    // value but is not heard.
    EXPECT_THAT(heard, ElementsAre(0.4f, 1.0f, 0.0f));
    EXPECT_EQ(bar->value(), 0.5f);
    // Five steps put the stops at multiples of 1 / (5 - 1) = 0.25, so 0.3 snaps to the nearest
    // one, 0.25.
    bar->numberOfSteps = 5;
    bar->setValue(0.3f);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST_F(WidgetTest, DropdownSelectionAndCaption) {
    GameObject* o = make("subject");
    auto* dd = o->addComponent<Dropdown>();
    auto* caption = make("caption", o)->addComponent<Text>();
    dd->captionText = caption;
    // Adding options refreshes the caption at once for the selected index 0, without any setValue.
    dd->addOptions({"-- Select Your Subject --", "Payment", "Bug"});
    EXPECT_EQ(caption->text, "-- Select Your Subject --");
    std::vector<int> heard;
    dd->onValueChanged.addListener([&](int i) { heard.push_back(i); });
    dd->setValue(2);
    dd->setValue(2);
    dd->setValue(9);
    // Clamps to 0, which differs from the current 2 and is therefore heard. The comparison with
    // the old value comes after clamping.
    dd->setValue(-3);
    EXPECT_THAT(heard, ElementsAre(2, 0)) << "9 clamps to 2, which is no change";
    EXPECT_EQ(dd->selectedText(), "-- Select Your Subject --");
    // Skips the listeners only; the caption still follows the selection.
    dd->setValueWithoutNotify(1);
    EXPECT_EQ(caption->text, "Payment");
    EXPECT_EQ(heard.size(), 2u);
    // Index 1 is selected at this point. Clearing has to reset it to 0, and selectedText must give
    // an empty string rather than index into an empty list.
    dd->clearOptions();
    EXPECT_EQ(dd->value(), 0);
    EXPECT_EQ(dd->selectedText(), "");
}

TEST_F(WidgetTest, InputFieldCutsAtTheLimitInUtf16Units) {
    auto* field = make("message")->addComponent<InputField>();
    std::vector<std::string> heard;
    field->onValueChanged.addListener([&](const std::string& s) { heard.push_back(s); });
    field->characterLimit = 5;
    struct Case {
        const char* in;
        const char* kept;
    };
    // "é" is one unit in two bytes; the emoji is two units in four bytes.
    for (Case c : {Case{"hello world", "hello"}, Case{"h\xC3\xA9llo!", "h\xC3\xA9llo"},
                   Case{"abcd\xF0\x9F\x8D\xA3", "abcd"}, Case{"abc\xF0\x9F\x8D\xA3", "abc\xF0\x9F\x8D\xA3"}, Case{"", ""}}) {
        // With "abcd" and the emoji the total is 6 units. Only one unit is left for a character
        // that needs two, so it is dropped whole instead of being split, leaving 4 units. With
        // "abc" the total is exactly 5 and all of it stays.
        field->setText(c.in);
        EXPECT_EQ(field->text(), c.kept) << c.in;
        EXPECT_LE(InputField::utf16Length(field->text()), 5u);
    }
    // Each case leaves a different text from the one before, the final empty string included, so
    // five cases make five events.
    EXPECT_EQ(heard.size(), 5u);
    field->setText("");
    EXPECT_EQ(heard.size(), 5u) << "no change, no event";
    EXPECT_EQ(InputField::utf16Length("12 characters"), 13u);
    // Two units for the emoji and one for the accented letter make 3, although the string is six
    // bytes long.
    EXPECT_EQ(InputField::utf16Length("\xF0\x9F\x8D\xA3\xC3\xA9"), 3u);
}

TEST_F(WidgetTest, InputFieldTypingAppendsWithinTheLimit) {
    auto* field = make("email")->addComponent<InputField>();
    auto* shown = make("shown")->addComponent<Text>();
    field->textComponent = shown;
    std::string ended;
    field->onEndEdit.addListener([&](const std::string& s) { ended = s; });
    field->type("me@");
    field->type("example.com");
    EXPECT_EQ(field->text(), "me@example.com");
    EXPECT_EQ(shown->text, "me@example.com");
    field->characterLimit = 4;
    // The limit applies to the whole text and not just to what is added: the 14 characters already
    // there plus "x" are cut to the first 4.
    field->type("x");
    EXPECT_EQ(field->text(), "me@e");
    field->interactable = false;
    field->type("y");
    EXPECT_EQ(field->text(), "me@e");
    // Ending the edit reports the current text even though the field is no longer interactable.
    field->endEdit();
    EXPECT_EQ(ended, "me@e");
}

TEST_F(WidgetTest, ListenersAddedWhileFiringWaitForTheNextCall) {
    auto* b = make("b")->addComponent<Button>();
    int calls = 0;
    // Each run of this listener adds another that counts 10. The first invoke gives 1. The second
    // gives 2 from this listener and 10 from the one added before, so 12; the one added during
    // that second invoke is left waiting. Running new listeners at once would give 11 on the first
    // invoke.
    b->addListener([&] {
        ++calls;
        b->addListener([&] { calls += 10; });
    });
    b->onClick.invoke();
    EXPECT_EQ(calls, 1);
    b->onClick.invoke();
    EXPECT_EQ(calls, 12);
}

TEST_F(WidgetTest, ButtonClickHonoursInteractableAndActive) {
    GameObject* o = make("b");
    auto* b = o->addComponent<Button>();
    int calls = 0;
    b->addListener([&] { ++calls; });
    b->click();
    b->interactable = false;
    b->click();
    b->interactable = true;
    o->setActive(false);
    b->click();
    // Only the first click counts. The second meets a button that is not interactable, the third
    // an inactive object, and neither click is saved up for later.
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, TextFieldsCopy) {
    GameObject* o = make("label");
    auto* t = o->addComponent<Text>();
    t->text = "Want 40 Seconds More?";
    t->fontSize = 42;
    t->alignment = TextAlignment::UpperLeft;
    t->wrap = false;
    t->color = {1, 0, 0, 0.5f};
    // The copy is taken after all fields are set, and each one is compared on its own so that a
    // field missed in copying shows up by name.
    auto* c = engine().instantiate(*o)->getComponent<Text>();
    EXPECT_EQ(c->text, t->text);
    EXPECT_EQ(c->fontSize, 42);
    EXPECT_EQ(c->alignment, TextAlignment::UpperLeft);
    EXPECT_FALSE(c->wrap);
    EXPECT_EQ(c->color, t->color);
}

// Rows stand top down in sibling order: moving one to the end moves it to the bottom, and a
// hidden row leaves no gap.
TEST_F(WidgetTest, AVerticalLayoutStacksShownChildrenInSiblingOrder) {
    GameObject* list = make("List");
    list->size = {600.0f, 500.0f};
    auto* layout = list->addComponent<VerticalLayoutGroup>();
    layout->spacing = 10.0f;
    layout->paddingTop = 20.0f;
    GameObject* a = make("A", list);
    GameObject* b = make("B", list);
    GameObject* c = make("C", list);
    // Heights differ on purpose: equal rows could not show whether the layout uses each child's
    // own height or a fixed pitch.
    a->size = b->size = {500.0f, 100.0f};
    c->size = {500.0f, 60.0f};
    // Positions are read only after a frame has run, here and after each change below.
    step();
    // Positions are row centres measured from the list's centre, so the top edge is at 250. A is
    // at 250 - 20 - 50 = 180, B at 180 - 50 - 10 - 50 = 70, and C, 60 high, at 70 - 50 - 10 - 30 =
    // -20.
    EXPECT_FLOAT_EQ(a->transform().localPosition.y, 180.0f);
    EXPECT_FLOAT_EQ(b->transform().localPosition.y, 70.0f);
    EXPECT_FLOAT_EQ(c->transform().localPosition.y, -20.0f);
    a->setAsLastSibling();
    step();
    EXPECT_FLOAT_EQ(b->transform().localPosition.y, 180.0f);
    EXPECT_FLOAT_EQ(c->transform().localPosition.y, 90.0f);
    // B now leads at 180, C follows at 180 - 50 - 10 - 30 = 90, and A comes last at 90 - 30 - 10 -
    // 50 = 0.
    EXPECT_FLOAT_EQ(a->transform().localPosition.y, 0.0f);
    c->setActive(false);
    step();
    // With C hidden, neither its height nor its spacing counts, so A moves up to 180 - 50 - 10 -
    // 50 = 70.
    EXPECT_FLOAT_EQ(a->transform().localPosition.y, 70.0f);
    EXPECT_FLOAT_EQ(a->transform().localPosition.x, 0.0f);
}

} // namespace
} // namespace qf::test
