// The loading tips every loading screen shares: a random tip every 2 seconds until the load is nearly done.
#pragma once

#include <string>
#include <vector>

namespace qf {

class Random;
class Text;

struct LoadingTips {
    static constexpr double interval = 2.0;  // seconds of game time per tip
    static constexpr float stopAt = 0.95f;   // load progress at which the tips stop
    static constexpr double missingSceneSeconds = 3.0;

    static std::string missingSceneText(const std::string& sceneName);
};

// Shows a tip picked uniformly from tips (repeats allowed); an empty list or no text does nothing.
void showRandomTip(Random& random, const std::vector<std::string>& tips, Text* text);

} // namespace qf
