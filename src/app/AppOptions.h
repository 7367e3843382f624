// The command line of the quillfern executable, parsed into what a run should do.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qf {

struct AppOptions {
    bool headless = false;
    bool help = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::filesystem::path> saveDir;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> logFile;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string scene = "Main Menu";
    bool sceneGiven = false;
    // Stop after this many frames instead of running until quit.
    std::optional<long long> frames;
    // One-shot commands that print and exit instead of running the game.
    std::optional<std::string> dump; // "economy", "constants", "catalogue", "sprite-fields", "tutorials"
    std::optional<std::filesystem::path> checkLevels;
};

struct AppOptionsResult {
    AppOptions options;
    std::string error; // empty when the command line is good
};

AppOptionsResult parseAppOptions(const std::vector<std::string>& args);

// The --help text.
std::string appUsage();

} // namespace qf
