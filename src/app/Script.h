// A play script read into commands, one a line; every mistake is found before anything runs.
#pragma once

#include "app/Expectation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

struct ScriptCommand {
    enum class Op {
        Scene, Advance, Frames, Timescale, Tap, TapXY, Wheel, Drag, Back,
        PrefSetInt, PrefSetString, PrefGet,
        Print, Find, Tree,
        ClockSet, ClockAdvance, Pause, Resume, Quit, Restart,
        Screenshot, Expect,
    };

    int line = 0;
    Op op = Op::Tree;
    std::string word;   // the command as written: "pref set", "clock advance" ...
    std::string text;   // the line itself
    std::string arg;    // path, name, key or file; empty for restart's own start scene
    std::string value;  // a pref's string value
    double x = 0.0, y = 0.0; // seconds, scale, tap position
    int64_t number = 0;      // frames, a pref's int value, milliseconds
    bool hasNumber = false;  // timescale with a value
    std::optional<Expectation> expectation;
};

class Script {
public:
    // Bounds of what a line may ask: a day of frames, a hundredfold time scale, a wall clock
    // from 1970 to the end of the year 9999 (so its 100-ns ticks cannot overflow).
    static constexpr long long maxFrames = 60LL * 60 * 60 * 24;
    static constexpr double maxTimeScale = 100.0;
    static constexpr long long maxClockMs = 253402300799999LL;

    // Lines are "command arguments"; blank lines and lines starting with '#' are skipped.
    // An argument with blanks (or an empty one) is written as a JSON string in double quotes;
    // the last argument may also be the plain rest of the line.
    static Script parse(std::string_view text);

    const std::vector<ScriptCommand>& commands() const { return commands_; }
    // "LINE: message" for every line that cannot run.
    const std::vector<std::string>& errors() const { return errors_; }
    bool ok() const { return errors_.empty(); }

private:
    std::vector<ScriptCommand> commands_;
    std::vector<std::string> errors_;
};

} // namespace qf
