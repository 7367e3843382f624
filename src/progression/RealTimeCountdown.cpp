/*
 * Counts hours, minutes and seconds down in a coroutine and keeps a running flag, a time stamp and
 * the seconds left in the preferences. configure comes first, because the engine is reached
 * through the owner. startFromMinutes or resume then fills the fields, and restartTicking sets
 * them going. The owner calls save when it is paused or closed. Nothing here sets the running flag
 * back to 0, so the owner has to do that when the countdown ends.
 */
#include "progression/RealTimeCountdown.h"

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/WallClock.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <utility>

namespace qf {

namespace {
int clampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX));
}
} // namespace

void RealTimeCountdown::configure(Component& owner, Config config) {
    owner_ = &owner;
    config_ = std::move(config);
    if (config_.secondsPerMinute < 1) config_.secondsPerMinute = 1;
}

Engine& RealTimeCountdown::engine() const { return owner_->engine(); }

// Clock ticks are 100 nanoseconds long, so 10000 of them make a millisecond.
int64_t RealTimeCountdown::nowStamp(Engine& engine) { return engine.clock().localTicks() / 10000; }

std::optional<int64_t> RealTimeCountdown::parseStamp(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        int digit = c - '0';
        // Tested before the multiplication, since signed overflow is undefined. After
        // 922337203685477580 a digit 7 still fits, being exactly the 64-bit maximum, while an 8 is
        // refused.
        if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

std::string RealTimeCountdown::formatStamp(int64_t stamp) {
    // Stamps before year 1 cannot happen with a sane clock; store 0 rather than a sign.
    return std::to_string(std::max<int64_t>(stamp, 0));
}

int RealTimeCountdown::atLeastOne(int minutes, std::string_view what) {
    if (minutes >= 1) return minutes;
    if (!lengthLogged_ && owner_) {
        lengthLogged_ = true;
        engine().platform().log(std::string(what) + " of " + std::to_string(minutes) +
                                " minutes is too short; counting 1 minute");
    }
    return 1;
}

bool RealTimeCountdown::isRunningFlagSet() const {
    return engine().prefs().getInt(config_.runningKey, 0) == 1;
}

int RealTimeCountdown::remainingSeconds() const {
    int64_t s = static_cast<int64_t>(hourForCountDown) * 3600 + static_cast<int64_t>(minForCountDown) * 60 +
                secForCountDown;
    // The last second's wait holds -1 seconds; nothing below 0 is ever stored.
    return clampToInt(std::max<int64_t>(s, 0));
}

void RealTimeCountdown::setRemaining(int64_t seconds) {
    if (seconds <= 0) {
        clearFields();
        return;
    }
    // Keeps the casts below, and the int that the store holds, within range.
    seconds = std::min<int64_t>(seconds, INT_MAX);
    // 3725 seconds become 62 minutes 5 seconds in this form, and 1 hour 2 minutes 5 seconds in the
    // other.
    if (config_.form == Form::MinutesSeconds) {
        hourForCountDown = 0;
        minForCountDown = static_cast<int>(seconds / 60);
    } else {
        hourForCountDown = static_cast<int>(seconds / 3600);
        minForCountDown = static_cast<int>(seconds % 3600 / 60);
    }
    secForCountDown = static_cast<int>(seconds % 60);
}

void RealTimeCountdown::clearFields() {
    hourForCountDown = 0;
    minForCountDown = 0;
    secForCountDown = 0;
}

std::string RealTimeCountdown::displayText() const {
    if (config_.form == Form::MinutesSeconds)
        return "Time to Refill: " + std::to_string(minForCountDown) + ":" + std::to_string(secForCountDown);
    return std::to_string(hourForCountDown) + "h:" + std::to_string(minForCountDown) + "m:" +
           std::to_string(secForCountDown);
}

// 90 minutes give 1 hour, 30 minutes and 0 seconds, stored as 5400 seconds.
void RealTimeCountdown::startFromMinutes(int minutes) {
    hourForCountDown = minutes / 60;
    minForCountDown = minutes % 60;
    secForCountDown = 0;
    markStarted();
}

void RealTimeCountdown::markStarted() {
    PreferenceStore& prefs = engine().prefs();
    prefs.setInt(config_.runningKey, 1);
    currentMiliSeconds = nowStamp(engine());
    prefs.setString(config_.stampKey, formatStamp(currentMiliSeconds));
    prefs.setInt(config_.secondsKey, remainingSeconds());
}

void RealTimeCountdown::save() {
    if (!owner_ || !isRunningFlagSet()) return;
    PreferenceStore& prefs = engine().prefs();
    currentMiliSeconds = nowStamp(engine());
    // Stamp and seconds are written as a pair, because resume subtracts the time since the one
    // from the other.
    prefs.setString(config_.stampKey, formatStamp(currentMiliSeconds));
    prefs.setInt(config_.secondsKey, remainingSeconds());
}

bool RealTimeCountdown::resume() {
    if (!isRunningFlagSet()) return false;
    PreferenceStore& prefs = engine().prefs();
    int64_t remaining = prefs.getInt(config_.secondsKey, 0);
    currentMiliSeconds = nowStamp(engine());
    if (std::optional<int64_t> stored = parseStamp(prefs.getString(config_.stampKey, ""))) {
        // With 600 seconds stored and 45500 ms away, 45 seconds are taken off and 555 remain,
        // which is 9 minutes 15 seconds.
        storedMiliSeconds = *stored;
        // Both are non-negative, so the difference cannot overflow.
        remaining -= (currentMiliSeconds - storedMiliSeconds) / 1000;
    } else {
        // No readable stamp: no time is credited, the stored seconds stand.
        storedMiliSeconds = currentMiliSeconds;
        engine().platform().log("countdown stamp under \"" + config_.stampKey + "\" is unreadable; no time credited");
    }
    // If the time away used up the rest, the fields become zero and the result is still true. The
    // next tick routine then ends after its first wait, so onEnd runs by the usual path.
    setRemaining(remaining);
    return true;
}

int64_t RealTimeCountdown::minutesSince(std::string_view key, std::string_view defaultText) {
    currentMiliSeconds = nowStamp(engine());
    std::optional<int64_t> stored = parseStamp(engine().prefs().getString(key, defaultText));
    if (!stored) {
        lastDiff_ = 0;
        return 0;
    }
    lastDiff_ = currentMiliSeconds - *stored;
    // Drops the part minute: 125000 ms count as 2 minutes. The full difference stays readable
    // through lastMillisecondsSince.
    return lastDiff_ / 60000;
}

void RealTimeCountdown::stopTicking() {
    if (routine_ && owner_) owner_->stopCoroutine(routine_);
    routine_.reset();
    // Raised even without a stored routine, so a tick that is inside one of its hooks sees the
    // change and ends.
    ++generation_;
}

bool RealTimeCountdown::ticking() const { return owner_ && engine().routines().isRunning(routine_); }

void RealTimeCountdown::restartTicking() {
    stopTicking();
    // An inactive owner gets no routine; the fields keep their values until a later restart.
    if (!owner_ || !owner_->isActiveAndEnabled()) return;
    routine_ = owner_->startCoroutine(tick(generation_));
}

Routine RealTimeCountdown::tick(uint64_t generation) {
    // A hook may stop or restart this countdown; the old routine then goes no further.
    auto current = [this, generation] { return generation_ == generation; };
    if (config_.onTickStart) config_.onTickStart();
    if (!current()) co_return;
    for (;;) {
        if (config_.show) config_.show(displayText());
        // Taken off after the text is shown and before the wait, so during the wait the field is
        // one less than the display.
        secForCountDown -= 1;
        co_await WaitForSeconds{1.0};
        if (hourForCountDown <= 0 && minForCountDown <= 0 && secForCountDown <= 0) {
            // Handle and generation are settled before onEnd, so the hook may call stopTicking or
            // restartTicking without stopping the routine it is running in.
            routine_.reset();
            ++generation_;
            clearFields();
            if (config_.onEnd) config_.onEnd();
            co_return;
        }
        if (secForCountDown <= 0) {
            if (config_.onMinute) config_.onMinute();
            if (!current()) co_return;
            secForCountDown = config_.secondsPerMinute;
            minForCountDown -= 1;
            // Borrows from the hours: with a step of 59, 1h 0m 0s is followed by 0h 59m 59s.
            if (minForCountDown < 0) {
                minForCountDown = 59;
                hourForCountDown -= 1;
            }
        }
    }
}

} // namespace qf
