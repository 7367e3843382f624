/*
 * Turns script text into a list of commands and a list of error messages that begin with their
 * line number. Each line is trimmed and split into a command word and an Args reader over what
 * follows; the branch for that word then pulls its arguments and checks them. A line whose branch
 * finds a mistake adds a message instead of a command, and parsing goes on with the next line, so
 * one pass can report several mistakes. Nothing is run here.
 */
#include "app/Script.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace qf {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// A carriage return is dropped at the end only, so files with CRLF line ends parse like the rest.
// The result is a view into the same characters, not a copy.
std::string_view trim(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && (isBlank(s.back()) || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

struct ArgError {
    std::string message;
};

// Reads arguments off the front of a line.
class Args {
public:
    // Keeps a view, so the characters passed in must outlive the reader. Trimming the end here
    // matters to empty().
    explicit Args(std::string_view s) : rest_(trim(s)) {}

    // Needs no trim of its own: the end was trimmed at the start, so blanks left in front after a
    // word are followed by another argument.
    bool empty() const { return rest_.empty(); }

    // One word, or one quoted JSON string.
    std::optional<std::string> word(std::string& error) {
        rest_ = trim(rest_);
        // An empty result with error untouched means there was no argument, while an empty result
        // with error set means a malformed one. Callers rely on this difference to pick their
        // message.
        if (rest_.empty()) return std::nullopt;
        if (rest_.front() == '"') {
            size_t i = 1;
            for (; i < rest_.size(); ++i) {
                // Skips the character after a backslash, so an escaped quote does not end the
                // string.
                if (rest_[i] == '\\') ++i;
                else if (rest_[i] == '"') break;
            }
            if (i >= rest_.size()) {
                error = "a quoted argument has no closing quote";
                return std::nullopt;
            }
            std::string_view quoted = rest_.substr(0, i + 1);
            // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
            // Escapes are decoded by the JSON parser, not by the scan above.
            auto j = nlohmann::json::parse(quoted.begin(), quoted.end(), nullptr, false);
            if (j.is_discarded() || !j.is_string()) {
                error = "bad quoted argument " + std::string(quoted);
                return std::nullopt;
            }
            rest_ = rest_.substr(i + 1);
            // Refuses "a"b instead of reading it as two arguments.
            if (!rest_.empty() && !isBlank(rest_.front())) {
                error = "a quoted argument must be followed by a blank";
                return std::nullopt;
            }
            return j.get<std::string>();
        }
        // A quote matters only as the first character; inside a plain word, as in a"b, it is kept
        // as written.
        size_t end = 0;
        while (end < rest_.size() && !isBlank(rest_[end])) ++end;
        std::string w(rest_.substr(0, end));
        rest_ = rest_.substr(end);
        return w;
    }

    // The rest of the line: a single quoted string, or the plain text as written.
    std::optional<std::string> rest(std::string& error) {
        rest_ = trim(rest_);
        if (rest_.empty()) return std::nullopt;
        if (rest_.front() == '"') {
            // Tries the string on a separate reader, so rest_ is unchanged unless the whole line
            // fits. "a b" gives a b, while "a" b leaves b over and is an error.
            Args probe(rest_);
            std::string e;
            auto w = probe.word(e);
            if (w && probe.empty()) {
                rest_ = {};
                return w;
            }
            // Quoted but not one well-formed string: a mistake, never literal text.
            error = !e.empty() ? e : "a quoted argument must be the whole rest of the line";
            return std::nullopt;
        }
        std::string all(rest_);
        rest_ = {};
        return all;
    }

private:
    std::string_view rest_;
};

// Succeeds only when the whole string is a number that fits T, so 12x fails. On that kind of
// failure out may already have been written, so callers must test the result before using it.
template <class T>
bool toNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    // std::from_chars does not accept a leading plus sign.
    if (*b == '+') ++b;
    auto [p, ec] = std::from_chars(b, e, out);
    return ec == std::errc() && p == e;
}

} // namespace

Script Script::parse(std::string_view text) {
    Script script;
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first command word.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int lineNo = 0;
    size_t pos = 0;
    // The test is <= because a final newline leaves pos equal to the size. "tap A\n" has size 6:
    // the first pass sets pos to 6, the second reads an empty line and sets it to 7, which ends
    // the loop.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        std::string_view line = trim(raw);
        // Skipped lines have already been counted, so reported numbers match the file. A # later
        // in a line belongs to the arguments.
        if (line.empty() || line.front() == '#') continue;

        ScriptCommand c;
        c.line = lineNo;
        c.text = std::string(line);
        std::string error;
        auto fail = [&](const std::string& m) { script.errors_.push_back(std::to_string(lineNo) + ": " + m); };

        size_t end = 0;
        while (end < line.size() && !isBlank(line[end])) ++end;
        std::string cmd(line.substr(0, end));
        Args args(line.substr(end));
        c.word = cmd;

        // Takes the whole remainder as c.arg. A message from the reader about bad quoting wins
        // over the general one about a missing argument.
        auto needRest = [&](const char* what) -> bool {
            auto r = args.rest(error);
            if (!r) {
                fail(error.empty() ? cmd + " needs " + what : error);
                return false;
            }
            c.arg = *r;
            return true;
        };
        // Messages use c.word, which some branches lengthen first, so they can name "pref set" and
        // not just "pref".
        auto needWord = [&](const char* what, std::string& out) -> bool {
            auto w = args.word(error);
            if (!w) {
                fail(error.empty() ? c.word + " needs " + what : error);
                return false;
            }
            out = *w;
            return true;
        };
        // Comes last in the && chains, so it does not add a second message after an argument has
        // failed.
        auto noMore = [&]() -> bool {
            if (args.empty()) return true;
            fail(c.word + " takes no more arguments");
            return false;
        };
        // Both ends of the range are allowed. The isfinite test is needed because NaN passes both
        // comparisons. The limit is cut to a whole number for the message only.
        auto seconds = [&](const std::string& s, double& out, const char* what, double most) -> bool {
            if (!toNumber(s, out) || !std::isfinite(out) || out < 0 || out > most) {
                std::string bound = std::to_string(static_cast<long long>(most));
                fail(c.word + " needs " + what + " from 0 to " + bound + ", not '" + s + "'");
                return false;
            }
            return true;
        };

        bool good = true;
        std::string w, w2;
        if (cmd == "scene") {
            c.op = ScriptCommand::Op::Scene;
            good = needRest("a scene name");
        } else if (cmd == "advance") {
            c.op = ScriptCommand::Op::Advance;
            // The limit is the time that maxFrames frames take at 60 per second; 600 frames, for
            // instance, would be 10 seconds.
            good = needWord("a number of seconds", w) &&
                   seconds(w, c.x, "a number of seconds", static_cast<double>(Script::maxFrames) / 60.0) && noMore();
        } else if (cmd == "frames") {
            c.op = ScriptCommand::Op::Frames;
            good = needWord("a number of frames", w) && noMore();
            if (good && (!toNumber(w, c.number) || c.number < 0 || c.number > Script::maxFrames)) {
                fail("frames needs a whole number from 0 to " + std::to_string(Script::maxFrames) + ", not '" + w + "'");
                good = false;
            }
        } else if (cmd == "timescale") {
            c.op = ScriptCommand::Op::Timescale;
            // The scale is optional: a bare timescale is kept as a command, with hasNumber not set
            // here.
            if (auto v = args.word(error)) {
                good = seconds(*v, c.x, "a time scale", Script::maxTimeScale) && noMore();
                c.hasNumber = true;
            }
        } else if (cmd == "tap") {
            c.op = ScriptCommand::Op::Tap;
            good = needRest("an object path");
        } else if (cmd == "tapxy") {
            c.op = ScriptCommand::Op::TapXY;
            good = needWord("X and Y", w) && needWord("X and Y", w2) && noMore();
            // std::from_chars reads inf and nan as numbers, so they are ruled out separately.
            if (good && (!toNumber(w, c.x) || !toNumber(w2, c.y) || !std::isfinite(c.x) || !std::isfinite(c.y))) {
                fail("tapxy needs two numbers, not '" + w + " " + w2 + "'");
                good = false;
            }
        } else if (cmd == "wheel") {
            c.op = ScriptCommand::Op::Wheel;
            good = needWord("a number of notches", w) && noMore();
            // Negative and fractional notches are accepted.
            if (good && (!toNumber(w, c.x) || !std::isfinite(c.x))) {
                fail("wheel needs a number of notches, not '" + w + "'");
                good = false;
            }
        } else if (cmd == "drag") {
            c.op = ScriptCommand::Op::Drag;
            good = needWord("DX and DY", w) && needWord("DX and DY", w2) && noMore();
            if (good && (!toNumber(w, c.x) || !toNumber(w2, c.y) || !std::isfinite(c.x) || !std::isfinite(c.y))) {
                fail("drag needs two numbers, not '" + w + " " + w2 + "'");
                good = false;
            }
        } else if (cmd == "back" || cmd == "tree" || cmd == "pause" || cmd == "resume" || cmd == "quit") {
            c.op = cmd == "back" ? ScriptCommand::Op::Back
                 : cmd == "tree" ? ScriptCommand::Op::Tree
                 : cmd == "pause" ? ScriptCommand::Op::Pause
                 : cmd == "resume" ? ScriptCommand::Op::Resume
                                   : ScriptCommand::Op::Quit;
            good = noMore();
        } else if (cmd == "restart") {
            c.op = ScriptCommand::Op::Restart;
            if (auto r = args.rest(error)) {
                c.arg = *r;
                // An empty name must be refused, since an empty arg is what a restart without a
                // name leaves behind.
                if (c.arg.empty()) {
                    fail("restart needs a scene name or none, not an empty one");
                    good = false;
                }
            } else if (!error.empty()) {
                fail(error);
                good = false;
            }
        } else if (cmd == "pref") {
            good = needWord("set or get", w);
            if (good && w == "get") {
                c.op = ScriptCommand::Op::PrefGet;
                c.word = "pref get";
                good = needRest("a key");
            } else if (good && w == "set") {
                c.word = "pref set";
                good = needWord("int or string", w2);
                if (good && w2 == "int") {
                    c.op = ScriptCommand::Op::PrefSetInt;
                    std::string v;
                    // The key is read as one word, so a key with blanks has to be quoted.
                    good = needWord("a key and a value", c.arg) && needWord("a key and a value", v) && noMore();
                    // The range includes both ends: 2147483647 passes and 2147483648 is refused.
                    if (good && (!toNumber(v, c.number) || c.number < INT32_MIN || c.number > INT32_MAX)) {
                        fail("pref set int needs a 32-bit whole number, not '" + v + "'");
                        good = false;
                    }
                } else if (good && w2 == "string") {
                    c.op = ScriptCommand::Op::PrefSetString;
                    good = needWord("a key and a value", c.arg);
                    if (good) {
                        // The value is the rest of the line, so it may hold blanks unquoted: "pref
                        // set string title Blue Moon" stores Blue Moon under title. A missing
                        // value becomes an empty string; bad quoting is an error.
                        auto r = args.rest(error);
                        if (!r && !error.empty()) {
                            fail(error);
                            good = false;
                        }
                        c.value = r.value_or("");
                    }
                } else if (good) {
                    fail("pref set takes int or string, not '" + w2 + "'");
                    good = false;
                }
            } else if (good) {
                fail("pref takes set or get, not '" + w + "'");
                good = false;
            }
        } else if (cmd == "print") {
            c.op = ScriptCommand::Op::Print;
            good = needRest("an object path");
        } else if (cmd == "find") {
            c.op = ScriptCommand::Op::Find;
            good = needRest("an object name");
        } else if (cmd == "clock") {
            good = needWord("set or advance", w);
            if (good && (w == "set" || w == "advance")) {
                c.op = w == "set" ? ScriptCommand::Op::ClockSet : ScriptCommand::Op::ClockAdvance;
                c.word = "clock " + w;
                good = needWord("milliseconds", w2) && noMore();
                // The clock can be advanced by a negative amount but not set below zero.
                long long lowest = w == "set" ? 0 : -Script::maxClockMs;
                if (good && (!toNumber(w2, c.number) || c.number < lowest || c.number > Script::maxClockMs)) {
                    fail(c.word + " needs a whole number of milliseconds from " + std::to_string(lowest) + " to " +
                         std::to_string(Script::maxClockMs) + ", not '" + w2 + "'");
                    good = false;
                }
            } else if (good) {
                fail("clock takes set or advance, not '" + w + "'");
                good = false;
            }
        } else if (cmd == "screenshot") {
            c.op = ScriptCommand::Op::Screenshot;
            good = needRest("a file name");
            // The lower-case copy serves the test only, so .PNG is accepted and c.arg keeps its
            // spelling.
            auto lower = c.arg;
            for (auto& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // At least one character must precede .png. The size test also keeps the subtraction
            // from wrapping around on short names.
            if (good && (lower.size() < 5 || lower.substr(lower.size() - 4) != ".png")) {
                fail("screenshot writes a .png file, not '" + c.arg + "'");
                good = false;
            }
        } else if (cmd == "expect") {
            c.op = ScriptCommand::Op::Expect;
            std::string all;
            if (auto r = args.rest(error)) all = *r;
            c.arg = all;
            // Parsed now, so a malformed expectation is reported with its line number; c.arg keeps
            // the text it came from.
            c.expectation = Expectation::parse(all, error);
            if (!c.expectation) {
                fail(error);
                good = false;
            }
        } else {
            fail("unknown command '" + cmd +
                 "' (commands: scene advance frames timescale tap tapxy back pref print find tree clock pause resume quit restart screenshot expect)");
            good = false;
        }
        // Moving is fine because c is built anew for each line and not used after this.
        if (good) script.commands_.push_back(std::move(c));
    }
    return script;
}

} // namespace qf
