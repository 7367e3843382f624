// The real-time countdown: display forms, minute steps, save and resume across wall-clock time, bad stamps.
#include "support/EngineFixture.h"

#include "engine/PreferenceStore.h"
#include "engine/WallClock.h"
#include "progression/RealTimeCountdown.h"

#include <climits>
#include <string>
#include <vector>

namespace qf::test {
namespace {

using Form = RealTimeCountdown::Form;

// An owner that records what its countdown shows and when it ends.
class CountdownOwner : public Component {
public:
    // Each test drives this countdown through the owner, and the fields below only record its
    // callbacks.
    RealTimeCountdown countdown;
    std::vector<std::string> shown;
    int ends = 0;
    int minutes = 0;

    void setUp(Form form) {
        RealTimeCountdown::Config c;
        c.runningKey = "testRunning";
        c.stampKey = "testStamp";
        c.secondsKey = "testSeconds";
        c.form = form;
        // This is the value the seconds restart from when a minute is used up. With 60 the display
        // goes from 2:1 to 1:60, with 59 from 1h:0m:1 to 0h:59m:59.
        c.secondsPerMinute = form == Form::MinutesSeconds ? 60 : 59;
        c.show = [this](const std::string& s) { shown.push_back(s); };
        c.onMinute = [this] { ++minutes; };
        // The running flag is cleared here, in the owner's callback, so a countdown that has ended
        // is not resumed from its old keys.
        c.onEnd = [this] {
            ++ends;
            engine().prefs().setInt("testRunning", 0);
        };
        countdown.configure(*this, std::move(c));
    }
    void onApplicationPause(bool paused) override {
        // Ticking restarts only when resume() reports a running countdown, since an idle one has
        // nothing to show.
        if (paused) countdown.save();
        else if (countdown.resume()) countdown.restartTicking();
    }
};

class RealTimeCountdownTest : public EngineFixture {
protected:
    ManualClock& clock() { return dynamic_cast<ManualClock&>(engine().clock()); }
    PreferenceStore& prefs() { return engine().prefs(); }
    int64_t now() { return RealTimeCountdown::nowStamp(engine()); }

    CountdownOwner* owner(Form form) {
        auto* o = make("Owner")->addComponent<CountdownOwner>();
        o->setUp(form);
        return o;
    }
    // A countdown saved with seconds left, the clock then moved on by ms.
    void saved(int seconds, int64_t ms, const std::string& stamp = "") {
        // These are the three keys a real save leaves behind, written by hand so that a test can
        // choose any seconds and any stamp, even a bad one.
        prefs().setInt("testRunning", 1);
        prefs().setInt("testSeconds", seconds);
        prefs().setString("testStamp", stamp.empty() ? std::to_string(now()) : stamp);
        // The clock moves after the stamp is written, so ms is exactly the time away. A negative
        // ms stands for a clock set back.
        clock().advance(ms);
    }
    // Resumes and ticks like an owner's start.
    static void resume(CountdownOwner* o) {
        // A fatal assertion leaves only this helper, not the calling test, but it does keep the
        // countdown from ticking after a failed resume.
        ASSERT_TRUE(o->countdown.resume());
        o->countdown.restartTicking();
    }
};

TEST_F(RealTimeCountdownTest, StampIsLocalTicksOverTenThousandAsPlainDigits) {
    EXPECT_EQ(now(), engine().clock().localTicks() / 10000);
    EXPECT_EQ(RealTimeCountdown::formatStamp(now()), "63835596800000");
    // Moving the clock by 1234 ms raises the stamp by 1234, so stamps count milliseconds and
    // differences between them need no conversion.
    clock().advance(1234);
    EXPECT_EQ(now(), 63835596801234);
}

TEST_F(RealTimeCountdownTest, ResumeTakesOffTheWholeSecondsAwayInBothForms) {
    struct Case {
        Form form;
        const char* first;
    };
    for (Case c : {Case{Form::MinutesSeconds, "Time to Refill: 2:0"}, Case{Form::HoursMinutesSeconds, "0h:2m:0"}}) {
        // 125 - 5 leaves 120 seconds, shown as two minutes and a single unpadded 0.
        saved(125, 5'999); // 5.999 s count as 5 whole seconds
        CountdownOwner* o = owner(c.form);
        resume(o);
        ASSERT_EQ(o->shown.size(), 1u) << "shown at once, before the first wait";
        EXPECT_EQ(o->shown[0], c.first);
        // The owner goes before the next case, so that two countdowns never share the same keys.
        engine().destroy(o->gameObject());
        step();
    }
}

TEST_F(RealTimeCountdownTest, ResumedPastTheEndShowsZerosOnceAndEndsOneSecondLater) {
    // One second more than was left has passed, so the remainder is held at zero instead of going
    // to -1.
    saved(30, 31'000);
    CountdownOwner* o = owner(Form::MinutesSeconds);
    resume(o);
    EXPECT_EQ(o->shown, std::vector<std::string>{"Time to Refill: 0:0"});
    // 0.9 s and then 0.2 s put the checks on either side of the one-second wait that follows the
    // zeros.
    stepSeconds(0.9);
    EXPECT_EQ(o->ends, 0);
    stepSeconds(0.2);
    EXPECT_EQ(o->ends, 1);
    EXPECT_EQ(o->shown.size(), 1u);
    EXPECT_FALSE(o->countdown.ticking());
}

TEST_F(RealTimeCountdownTest, HourFormPassesTheHourAndEndsOneStepAfterTheLastSecond) {
    saved(3601, 0);
    CountdownOwner* o = owner(Form::HoursMinutesSeconds);
    resume(o);
    stepSeconds(1.0);
    ASSERT_EQ(o->shown.size(), 2u);
    EXPECT_EQ(o->shown[0], "1h:0m:1");
    EXPECT_EQ(o->shown[1], "0h:59m:59") << "a minute refills to 59 seconds";
    // 59 minutes of 59 steps and the last 59: every display stays non-negative.
    stepSeconds(59.0 * 59 + 58);
    // The seconds restart at 59 and run down to 1, so each minute takes 59 steps. From 0h:59m:59
    // it takes 59 * 59 steps to reach 0h:0m:59 and 58 more to reach 0h:0m:1.
    EXPECT_EQ(o->shown.back(), "0h:0m:1");
    EXPECT_EQ(o->ends, 0);
    // The step after 0h:0m:1 ends the countdown without showing zeros. Zeros appear only when a
    // resume finds no time left.
    stepSeconds(1.0);
    EXPECT_EQ(o->ends, 1);
    for (const std::string& s : o->shown) EXPECT_EQ(s.find('-'), std::string::npos) << s;
}

TEST_F(RealTimeCountdownTest, MinuteFormRefillsSixtySecondsAndRunsTheMinuteStep) {
    saved(121, 0);
    CountdownOwner* o = owner(Form::MinutesSeconds);
    resume(o);
    stepSeconds(1.0);
    ASSERT_EQ(o->shown.size(), 2u);
    EXPECT_EQ(o->shown[0], "Time to Refill: 2:1");
    // 121 seconds less one is 120, which this form shows as 1:60 because the seconds were just
    // refilled.
    EXPECT_EQ(o->shown[1], "Time to Refill: 1:60");
    EXPECT_EQ(o->minutes, 1);
    stepSeconds(120.0);
    EXPECT_EQ(o->shown.back(), "Time to Refill: 0:1");
    // The minute callback ran at 2:1 to 1:60 and at 1:1 to 0:60, but not at the end.
    EXPECT_EQ(o->minutes, 2);
    stepSeconds(1.0);
    EXPECT_EQ(o->ends, 1);
}

TEST_F(RealTimeCountdownTest, PauseMidMinuteAndReturnGoOnFromTheSameSecondsLessTheTimeAway) {
    saved(125, 0);
    CountdownOwner* o = owner(Form::HoursMinutesSeconds);
    resume(o);
    stepSeconds(2.5); // shown 2:5, 2:4, 2:3; 122 left while waiting
    EXPECT_EQ(o->shown.back(), "0h:2m:3");
    engine().applicationPause(true);
    // Each second is taken off before its wait, so the saved value is one less than the 123 on
    // display.
    EXPECT_EQ(prefs().getInt("testSeconds"), 122);
    EXPECT_EQ(prefs().getString("testStamp"), std::to_string(now()));
    clock().advance(10'400);
    engine().applicationPause(false);
    // 10.4 s away count as 10, and 122 - 10 = 112 seconds is 1:52.
    EXPECT_EQ(o->shown.back(), "0h:1m:52");
    EXPECT_TRUE(o->countdown.ticking());
    stepSeconds(1.0);
    // A routine left over from before the pause would take off a second one in the same time and
    // show 1:50 or less.
    EXPECT_EQ(o->shown.back(), "0h:1m:51") << "one routine only after the resume";
}

TEST_F(RealTimeCountdownTest, SaveWhileIdleWritesNeitherKey) {
    CountdownOwner* o = owner(Form::HoursMinutesSeconds);
    // Seconds alone do not make a countdown run. The running flag was never set, so save() and
    // resume() both leave the keys alone.
    o->countdown.setRemaining(500);
    o->countdown.save();
    EXPECT_FALSE(prefs().hasKey("testStamp"));
    EXPECT_FALSE(prefs().hasKey("testSeconds"));
    EXPECT_FALSE(o->countdown.resume());
}

TEST_F(RealTimeCountdownTest, AStartWritesItsStampAndSecondsSoAKillBeforeTheFirstSaveResumesFromTheStart) {
    CountdownOwner* first = owner(Form::HoursMinutesSeconds);
    first->countdown.startFromMinutes(90);
    EXPECT_EQ(prefs().getInt("testRunning"), 1);
    EXPECT_EQ(prefs().getInt("testSeconds"), 5400);
    EXPECT_EQ(prefs().getString("testStamp"), std::to_string(now()));
    // Killed: no save ran. The next start finds the start's own values.
    clock().advance(60'000);
    // A new owner stands in for the restarted game and knows only what the keys hold: 5400 - 60 =
    // 5340 seconds, or 1h:29m:0.
    CountdownOwner* second = owner(Form::HoursMinutesSeconds);
    resume(second);
    EXPECT_EQ(second->shown.back(), "1h:29m:0");
}

TEST_F(RealTimeCountdownTest, AnUnreadableStampCreditsNoTimeAndNeverCrashes) {
    const char* absent = nullptr;
    // The absent case must come first, because later passes write the stamp key and it stays. The
    // others are an empty text, signs, a stray letter, a leading space and two numbers too large
    // for int64_t.
    for (const char* stamp : {absent, "", "-63835596800000", "+63835596800000", "6383559680000x", " 63835596800000",
                              "99999999999999999999", "9223372036854775808"}) {
        prefs().setInt("testRunning", 1);
        prefs().setInt("testSeconds", 90);
        if (stamp) prefs().setString("testStamp", stamp);
        // An hour away would use up the 90 seconds if any of it were credited, so 1:30 proves that
        // none was.
        clock().advance(3'600'000);
        CountdownOwner* o = owner(Form::MinutesSeconds);
        recording()->logs.clear();
        resume(o);
        EXPECT_EQ(o->shown.back(), "Time to Refill: 1:30") << (stamp ? stamp : "(absent)");
        EXPECT_EQ(recording()->logs.size(), 1u);
        engine().destroy(o->gameObject());
        step();
    }
    // The largest int64_t is still read, while the value one above it is refused in the list.
    EXPECT_EQ(RealTimeCountdown::parseStamp("9223372036854775807"), INT64_MAX);
}

TEST_F(RealTimeCountdownTest, ClockSetBackLengthensAndRemainingSecondsStayInsideInt) {
    struct Case {
        int seconds;
        int64_t ms;
        const char* shown;
    };
    // In the first case 60 + 30 = 90 seconds. In the second, the clock goes back a thousand
    // million seconds, which added to INT_MAX would overflow an int. In the third, far more than
    // 7200 seconds have passed, so the result stops at 0.
    for (Case c : {Case{60, -30'000, "0h:1m:30"},               // set back by 30 s
                   Case{INT_MAX, -1'000'000'000'000, "596523h:14m:7"}, // clamped to INT_MAX seconds
                   Case{7200, 30LL * 24 * 3600 * 1000, "0h:0m:0"}}) {  // thirty days away
        saved(c.seconds, c.ms);
        CountdownOwner* o = owner(Form::HoursMinutesSeconds);
        resume(o);
        EXPECT_EQ(o->shown.back(), c.shown);
        EXPECT_GE(o->countdown.remainingSeconds(), 0);
        engine().destroy(o->gameObject());
        step();
    }
}

TEST_F(RealTimeCountdownTest, ALengthBelowOneMinuteCountsAsOneAndIsLoggedOnce) {
    CountdownOwner* o = owner(Form::HoursMinutesSeconds);
    EXPECT_EQ(o->countdown.atLeastOne(0, "timer"), 1);
    // The second low value is corrected as well but adds no log line, so a length read again and
    // again cannot flood the log.
    EXPECT_EQ(o->countdown.atLeastOne(-5, "timer"), 1);
    EXPECT_EQ(o->countdown.atLeastOne(1440, "timer"), 1440);
    EXPECT_EQ(recording()->logs.size(), 1u);
}

TEST_F(RealTimeCountdownTest, TicksWaitGameTimeSoAFrozenSceneHoldsTheDisplay) {
    saved(100, 0);
    CountdownOwner* o = owner(Form::HoursMinutesSeconds);
    resume(o);
    // At scale 0 the steps pass no game time, so the one-second wait never finishes and nothing
    // new is shown.
    engine().time().setTimeScale(0.0f);
    stepSeconds(5.0);
    EXPECT_EQ(o->shown.size(), 1u);
    engine().time().setTimeScale(1.0f);
    stepSeconds(1.0);
    EXPECT_EQ(o->shown.size(), 2u);
}

TEST_F(RealTimeCountdownTest, ElapsedMinutesSinceAReferenceUseTheDefaultWhenAbsent) {
    CountdownOwner* o = owner(Form::MinutesSeconds);
    prefs().setString("ref", std::to_string(now()));
    clock().advance(17 * 60'000 + 59'999);
    // 17 minutes and 59.999 seconds count as 17, since part minutes are dropped.
    EXPECT_EQ(o->countdown.minutesSince("ref", "120"), 17);
    // The second argument is used only when the key is absent, so an unreadable default does no
    // harm here.
    EXPECT_EQ(o->countdown.minutesSince("ref", "x"), 17);
    EXPECT_EQ(o->countdown.minutesSince("absent", "not digits"), 0);
    // The default is itself read as a stamp, not as a number of minutes, so 120 lies almost the
    // whole calendar back.
    EXPECT_GT(o->countdown.minutesSince("absent", "120"), 1'000'000) << "a stamp of 120 ms after year 1";
}

} // namespace
} // namespace qf::test
