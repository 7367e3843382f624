// One run of the quillfern executable: options, saved game, engine, then a window, a headless loop or a script.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace qf {

class Application {
public:
    // Exit codes: 0 fine, 1 a script's expect failed, 2 bad input (options, script,
    // save directory, no display).
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

} // namespace qf
