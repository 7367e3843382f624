// The loading tips every loading screen shares: a random tip every 2 seconds until the load is nearly done.
#pragma once

#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace qf {

class Component;
class Image;
class Random;
class Text;

struct LoadingTips {
    static constexpr double interval = 2.0;  // seconds of game time per tip
    static constexpr float stopAt = 0.95f;   // load progress at which the tips stop
    static constexpr double missingSceneSeconds = 3.0;

    static std::string missingSceneText(const std::string& sceneName);
    // The same, for a screen that gives back somewhere other than the menu.
    static std::string missingSceneText(const std::string& sceneName, const std::string& backTo);
};

// Loads a scene asynchronously behind a loading bar, ending owner's tip routine once the load
// is nearly done. On failure *error holds why (it stays empty on success).
Routine followSceneLoad(Component& owner, std::string sceneName, Ref<Image> bar, RoutineHandle tips,
                        std::string* error);

// Shows a tip picked uniformly from tips (repeats allowed); an empty list or no text does nothing.
void showRandomTip(Random& random, const std::vector<std::string>& tips, Text* text);

} // namespace qf
