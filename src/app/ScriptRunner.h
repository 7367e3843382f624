// Runs a play script against the engine and reports one JSON line per command.
#pragma once

#include "app/Script.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace qf {

class Engine;

// What the runner needs from the run around it: frames, pictures and what the game did.
class ScriptHost {
public:
    struct Events {
        std::vector<std::string> logs;
        std::vector<std::string> links;
        bool quitRequested = false;
    };

    virtual ~ScriptHost() = default;
    // One fixed frame of 1/60 s (a windowed run also draws it and keeps time).
    virtual void frame() = 0;
    virtual bool screenshot(const std::filesystem::path& file, nlohmann::ordered_json& info, std::string& error) = 0;
    // True once the person at the window closed it.
    virtual bool stopRequested() { return false; }
    // Log lines, links and quit requests since the last call.
    virtual Events takeEvents() { return {}; }
    // Ends the game as a quit does and starts a new engine on the same save with scene (the
    // run's start scene when empty). engine becomes the new one, or null when none could start.
    virtual bool restart(const std::string& scene, Engine*& engine, std::string& error) {
        (void)scene, (void)engine;
        error = "this run cannot restart the game";
        return false;
    }
    // A save that failed outside a frame (pause, quit, a scene change, the script's end): told
    // the way a frame's failed save is, and retried with the next commit.
    virtual void saveFailed(const std::string& what) { (void)what; }
};

class ScriptRunner {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;

    ScriptRunner(Engine& engine, ScriptHost& host, std::ostream& out, std::ostream& err, std::string scriptName);

    // 0 when every expect held, 1 when one did not or a command failed.
    int run(const Script& script);

    int expectsRun() const { return expects_; }
    int expectsFailed() const { return failed_; }

private:
    // False when the command could not run; error says why.
    bool execute(const ScriptCommand& c, nlohmann::ordered_json& result, std::string& error);
    void frames(long long n);
    template <class F>
    void saving(F&& f);
    void emit(const nlohmann::ordered_json& j);

    Engine* engine_; // replaced by a restart; null when a restart could not start one
    ScriptHost& host_;
    std::ostream& out_;
    std::ostream& err_;
    std::string name_;
    nlohmann::ordered_json last_ = nlohmann::ordered_json::object();
    int expects_ = 0;
    int failed_ = 0;
    bool quit_ = false;
};

} // namespace qf
