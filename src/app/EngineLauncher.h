// Starts a run's engine the way a new process does and ends it the way a quit does; a restart is both.
#pragma once

#include "app/ScriptRunner.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace qf {

class DesktopPlatform;
class Engine;
class PreferenceStore;
class SoundOutput;

class EngineLauncher {
public:
    struct Settings {
        std::filesystem::path dataDir = QF_DATA_DIR;
        std::filesystem::path saveDir;
        uint64_t seed = 1;
        // The start scene; one that was asked for must exist, the default may be missing.
        std::string scene = "Main Menu";
        bool sceneGiven = false;
        bool openLinks = true;
        bool capture = false;      // keep logs and links for takeEvents()
        bool logToStderr = true;
        std::string logFile;       // empty: none
        bool truncateLog = false;  // on the first start only, so a restart keeps the run's log
        bool manualClock = false;  // scripts set the wall clock themselves
    };

    // sound may be null (no output at all); it outlives the launcher.
    EngineLauncher(Settings settings, SoundOutput* sound);
    // Destroys the engine without quitting it; quit() first for a saved ending.
    ~EngineLauncher();
    EngineLauncher(const EngineLauncher&) = delete;
    EngineLauncher& operator=(const EngineLauncher&) = delete;

    // Opens the save file; false when the save directory cannot be used.
    bool openSave(std::string& error);
    // A new platform and engine on the save (opened now unless openSave ran), with art sizes
    // and clip lengths registered. Any engine before it must have been stopped.
    bool createEngine(std::string& error);
    // scene, or the start scene when empty. A missing default start scene is logged and the
    // engine runs an empty scene; a missing scene that was asked for or a broken one is an error.
    bool loadScene(const std::string& scene, std::string& error);

    // Quit hooks and the commit, once per engine; a failed commit is logged.
    void quit();
    // Counts the engine as quit (its quit ran elsewhere).
    void markQuit() { quitDone_ = true; }
    // Quits, then destroys the engine: objects go with their hooks, so single instances clear
    // their static fields, and the save is closed.
    void stop();
    // stop(), createEngine() and loadScene(scene). The wall clock of a scripted run keeps its
    // time, as the real one would across a restart.
    bool restart(const std::string& scene, std::string& error);

    Engine* engine() { return engine_.get(); }
    // Null while there is no engine.
    DesktopPlatform* platform() { return platform_; }
    // To the platform, or to stderr while there is none.
    void log(const std::string& line);

    // Logs, links and quit requests since the last call, including those of a stopped engine.
    ScriptHost::Events takeEvents();

private:
    Settings settings_;
    SoundOutput* sound_;
    std::unique_ptr<PreferenceStore> store_; // opened, not yet handed to an engine
    std::string storeLog_;
    DesktopPlatform* platform_ = nullptr; // owned by the engine
    std::unique_ptr<Engine> engine_;
    std::optional<int64_t> clockMs_; // the manual clock of the engine before
    ScriptHost::Events carried_;
    bool quitDone_ = false;
    bool started_ = false;
};

} // namespace qf
