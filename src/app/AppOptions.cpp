/*
 * Turns the command line into an AppOptions, in one pass from left to right. An argument is first
 * split at its '=', then matched by name; two small lambdas fetch its value or refuse one, and the
 * branch checks and stores it. The first fault ends the pass with a message in error, and the
 * options are then only partly filled, so callers must look at error first. Options that exclude
 * each other are compared after the pass, so their order doesn't matter. A repeated option
 * overwrites the earlier one.
 */
#include "app/AppOptions.h"

#include <charconv>

namespace qf {

namespace {

// The whole string has to be the number: "12x", " 5" and "+5" fail, as does a value too large for
// T, and "-1" fails when T is unsigned. On "12x" out has already become 12, so a caller must not
// use it after false.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

} // namespace

std::string appUsage() {
    return "usage: quillfern [options]\n"
           "  --headless            run without a window or audio device\n"
           "  --script FILE         run a play script and report one JSON line per command\n"
           "  --scene NAME          start on this scene (default \"Main Menu\")\n"
           "  --save-dir DIR        keep the saved game in DIR\n"
           "  --data-dir DIR        read scenes, sprites and sounds from DIR\n"
           "  --seed N              seed the game's random numbers\n"
           "  --frames N            run N frames, then quit (headless: as fast as it can)\n"
           "  --log FILE            also append the game's log to FILE\n"
           "  --dump economy|constants|catalogue|sprite-fields|tutorials   print a table as JSON lines\n"
           "  --check-levels FILE   check a level document and report every fault\n"
           "  --help                show this text\n";
}

AppOptionsResult parseAppOptions(const std::vector<std::string>& args) {
    AppOptionsResult r;
    AppOptions& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::string value;
        bool inlineValue = false;
        if (arg.rfind("--", 0) == 0) {
            // Splits at the first '=' only, so "--log=a=b" gives the value "a=b".
            if (size_t eq = arg.find('='); eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                inlineValue = true;
            }
        }
        // An inline value wins; otherwise the next argument is taken and i moves past it, so the
        // loop doesn't read it as an option. It is taken even if it starts with "--". "--log="
        // counts as an empty value and returns true, which is why some branches test for empty
        // themselves.
        auto takeValue = [&](std::string& out) {
            if (inlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) {
                r.error = "option " + arg + " needs a value (see --help)";
                return false;
            }
            out = args[++i];
            return true;
        };
        // Tests the flag rather than the text, so "--headless=" is refused too.
        auto flagOnly = [&] {
            if (!inlineValue) return true;
            r.error = "option " + arg + " takes no value (see --help)";
            return false;
        };

        std::string v;
        if (arg == "--headless") {
            if (!flagOnly()) return r;
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            if (!flagOnly()) return r;
            o.help = true;
        } else if (arg == "--script") {
            if (!takeValue(v)) return r;
            o.script = v;
        } else if (arg == "--save-dir") {
            if (!takeValue(v)) return r;
            if (v.empty()) {
                r.error = "option --save-dir needs a directory";
                return r;
            }
            o.saveDir = v;
        } else if (arg == "--data-dir") {
            if (!takeValue(v)) return r;
            if (v.empty()) {
                r.error = "option --data-dir needs a directory";
                return r;
            }
            o.dataDir = v;
        } else if (arg == "--log") {
            if (!takeValue(v)) return r;
            o.logFile = v;
        } else if (arg == "--scene") {
            if (!takeValue(v)) return r;
            if (v.empty()) {
                r.error = "option --scene needs a scene name";
                return r;
            }
            o.scene = v;
            // Tells a start scene that was asked for from the default, even when both have the
            // same name.
            o.sceneGiven = true;
        } else if (arg == "--seed") {
            if (!takeValue(v)) return r;
            if (!parseNumber(v, o.seed)) {
                r.error = "option --seed needs a whole number of 0 or more, not '" + v + "'";
                return r;
            }
            // Needed because 0 is a valid seed and can't stand for "not given".
            o.seedGiven = true;
        } else if (arg == "--frames") {
            if (!takeValue(v)) return r;
            long long n = 0;
            // Read as a signed number, so "-5" parses and is then turned down by the range test
            // with the same message.
            if (!parseNumber(v, n) || n < 0) {
                r.error = "option --frames needs a whole number of 0 or more, not '" + v + "'";
                return r;
            }
            o.frames = n;
        } else if (arg == "--dump") {
            if (!takeValue(v)) return r;
            // Run::start takes whatever it doesn't recognise as "catalogue", so a new table needs
            // a place in this list and a branch there.
            if (v != "economy" && v != "constants" && v != "catalogue" && v != "sprite-fields" && v != "tutorials") {
                r.error = "option --dump takes economy, constants, catalogue, sprite-fields or tutorials, not '" + v + "'";
                return r;
            }
            o.dump = v;
        } else if (arg == "--check-levels") {
            if (!takeValue(v)) return r;
            o.checkLevels = v;
        } else {
            // Quotes args[i], since arg may have lost its "=value" part by now.
            r.error = "unknown option '" + args[i] + "' (see --help)";
            return r;
        }
    }
    // One job per run: a dump or a check does not play, and two of them would mix their output.
    const char* job = o.dump ? "--dump" : o.checkLevels ? "--check-levels" : nullptr;
    if (o.dump && o.checkLevels) {
        r.error = "options --dump and --check-levels cannot be used together";
    } else if (job && o.script) {
        r.error = std::string("options ") + job + " and --script cannot be used together";
    }
    return r;
}

} // namespace qf
