// A countdown that survives pause and quit: the shared clockwork of energy, the reward wheel and the cupcake maker.
#pragma once

#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

class Component;
class Engine;

// Held by its owner, which configures the keys, the display, the minute step and the end.
// While it runs, the fields are its only state; a save writes a wall-clock stamp and the
// remaining seconds, and a resume takes off the real time that passed since.
class RealTimeCountdown {
public:
    enum class Form {
        MinutesSeconds,      // "Time to Refill: " + m + ":" + s
        HoursMinutesSeconds, // h + "h:" + m + "m:" + s
    };

    struct Config {
        std::string runningKey; // int, 1 while running
        std::string stampKey;   // string, wall-clock stamp at the last save
        std::string secondsKey; // int, remaining seconds at the last save
        Form form = Form::HoursMinutesSeconds;
        // Seconds put back on the clock when a minute runs out (60 or 59).
        int secondsPerMinute = 59;
        // Shows one display text.
        std::function<void(const std::string&)> show;
        // Runs once when a tick routine begins.
        std::function<void()> onTickStart;
        // Runs whenever the seconds of a minute run out (before the refill).
        std::function<void()> onMinute;
        // Runs when the countdown reaches zero.
        std::function<void()> onEnd;
    };

    int hourForCountDown = 0;
    int minForCountDown = 0;
    int secForCountDown = 0;
    int64_t currentMiliSeconds = 0;
    int64_t storedMiliSeconds = 0;

    void configure(Component& owner, Config config);
    bool configured() const { return owner_ != nullptr; }
    const Config& config() const { return config_; }

    // The local wall-clock time in whole milliseconds since 0001-01-01.
    static int64_t nowStamp(Engine& engine);
    // A stamp as stored: decimal digits only, within 64 bits; anything else is no stamp.
    static std::optional<int64_t> parseStamp(std::string_view text);
    static std::string formatStamp(int64_t stamp);
    // A length in minutes read from the scene; below 1 counts as 1 (logged once per owner).
    int atLeastOne(int minutes, std::string_view what);

    bool isRunningFlagSet() const;
    // Hours, minutes and seconds from a whole-minute length, seconds 0; flag, stamp and
    // seconds are written at once so a kill before the first save resumes from the start.
    void startFromMinutes(int minutes);
    // The flag, stamp and remaining seconds for the fields as they are.
    void markStarted();
    // Writes the stamp and the remaining seconds; does nothing while the flag is not 1.
    void save();
    // Rebuilds the fields from the store less the time away. False (and no change) while the
    // flag is not 1. An unreadable stamp credits no time.
    bool resume();
    // Whole minutes since a stamp stored under key (default text when absent), 0 when unreadable.
    int64_t minutesSince(std::string_view key, std::string_view defaultText);
    int64_t lastMillisecondsSince() const { return lastDiff_; }

    // Remaining seconds from the fields, clamped into int.
    int remainingSeconds() const;
    void setRemaining(int64_t seconds);
    std::string displayText() const;

    // Stops the tick routine (if any) and starts a new one, which shows the fields at once.
    void restartTicking();
    void stopTicking();
    bool ticking() const;
    void clearFields();

private:
    Routine tick(uint64_t generation);
    Engine& engine() const;

    Component* owner_ = nullptr;
    Config config_;
    RoutineHandle routine_;
    uint64_t generation_ = 0;
    int64_t lastDiff_ = 0;
    bool lengthLogged_ = false;
};

} // namespace qf
