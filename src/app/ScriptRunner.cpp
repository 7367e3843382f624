/*
 * Plays commands in order: run hands each to execute, which acts on the engine and fills a JSON
 * result, then adds what the host collected meanwhile and prints it. The latest result of a
 * command other than expect stays in last_, and that is what an expect tests. A command that
 * cannot run ends the script, while an expect that does not hold is only counted. Engine calls
 * that may write the save go through saving, so a failed save is reported to the host and the
 * script goes on.
 */
#include "app/ScriptRunner.h"

#include "app/SceneInspector.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/WallClock.h"

#include <cmath>
#include <ostream>

namespace qf {

using ojson = nlohmann::ordered_json;

namespace {
ojson vec(Vec2 v) { return ojson::array({v.x, v.y}); }
} // namespace

// The host and both streams are held by reference and must outlive the runner.
ScriptRunner::ScriptRunner(Engine& engine, ScriptHost& host, std::ostream& out, std::ostream& err, std::string scriptName)
    : engine_(&engine), host_(host), out_(out), err_(err), name_(std::move(scriptName)) {}

// The replace handler matters: by default dump throws on invalid UTF-8, which a log line or object
// name could contain. Indent -1 keeps the object on one line, and the flush lets a reader follow a
// long run as it happens.
void ScriptRunner::emit(const ojson& j) { out_ << j.dump(-1, ' ', false, ojson::error_handler_t::replace) << '\n' << std::flush; }

// Swallows StoreError alone; any other exception leaves run. A throw skips the rest of f, so code
// that must run regardless belongs after the call.
template <class F>
void ScriptRunner::saving(F&& f) {
    try {
        f();
    } catch (const StoreError& e) {
        host_.saveFailed(e.what());
    }
}

// Asks for a stop before each frame, so closing the window cuts a long advance short. Zero or a
// negative n runs nothing.
void ScriptRunner::frames(long long n) {
    for (long long i = 0; i < n && !host_.stopRequested(); ++i) host_.frame();
}

int ScriptRunner::run(const Script& script) {
    host_.takeEvents(); // what happened before the first command is not any command's doing
    bool broken = false;
    for (const ScriptCommand& c : script.commands()) {
        // Checked before a command, so a window closed during the last one does not make the run
        // fail.
        if (host_.stopRequested()) {
            err_ << name_ << ":" << c.line << ": the window was closed; the rest of the script did not run\n";
            broken = true;
            break;
        }
        ojson result;
        result["line"] = c.line;
        result["command"] = c.word;
        std::string error;
        bool ok = execute(c, result, error);
        // Taken straight after execute, even when it failed, so logs and links land on the command
        // that caused them.
        ScriptHost::Events ev = host_.takeEvents();
        if (!ev.logs.empty()) result["log"] = ev.logs;
        if (!ev.links.empty()) result["links"] = ev.links;
        if (ev.quitRequested) result["quitRequested"] = true;
        if (!ok) {
            result["error"] = error;
            emit(result);
            err_ << name_ << ":" << c.line << ": " << error << "\n";
            broken = true;
            break;
        }
        emit(result);
        // Expects are left out so that several in a row test the same command: in print, expect,
        // expect, both look at the print.
        if (c.op != ScriptCommand::Op::Expect) last_ = result;
        // Commands after a quit are dropped without counting as a failure.
        if (quit_) break;
    }
    if (!quit_ && engine_) saving([&] { engine_->applicationQuit(); }); // the run ends as a quit does: saved
    if (failed_ > 0) err_ << name_ << ": " << failed_ << " of " << expects_ << " expects did not hold\n";
    // Parsed as (broken || failed_ > 0) ? 1 : 0.
    return broken || failed_ > 0 ? 1 : 0;
}

// Every path that returns false sets error or leaves that to the host. Needs a live engine_: a
// restart that loses it returns false, and run then stops before another command can use it.
bool ScriptRunner::execute(const ScriptCommand& c, ojson& r, std::string& error) {
    using Op = ScriptCommand::Op;
    auto object = [&](const std::string& path) -> GameObject* {
        GameObject* o = engine_->find(path);
        if (!o) error = "no object at '" + path + "' (paths are object names joined by / from the scene root)";
        return o;
    };
    auto hitJson = [&](Vec2 p) {
        GameObject* hit = engine_->input().hitTest(p);
        return hit ? ojson(hit->path()) : ojson(nullptr);
    };

    switch (c.op) {
    case Op::Scene: {
        if (!engine_->scenes().hasScene(c.arg)) {
            error = "no scene named '" + c.arg + "'";
            return false;
        }
        bool loaded = false;
        saving([&] { loaded = engine_->scenes().loadScene(c.arg); });
        if (!loaded) {
            error = "scene '" + c.arg + "' did not load: " + engine_->scenes().lastError();
            return false;
        }
        // One frame runs before the result is read, so name and count describe the scene after its
        // first frame.
        frames(1);
        r["scene"] = engine_->scenes().activeSceneName();
        r["objects"] = SceneInspector::count(*engine_);
        return true;
    }
    case Op::Advance:
    case Op::Frames: {
        // Rounded to the nearest frame: 0.5 s gives 30, 0.02 s is 1.2 frames and gives 1, 0.008 s
        // is 0.48 and gives 0. Truncating could lose a frame when the division lands just under a
        // whole number.
        long long n = c.op == Op::Frames ? c.number : std::llround(c.x / frameSeconds);
        frames(n);
        r["frames"] = n;
        r["time"] = engine_->time().time();
        r["unscaledTime"] = engine_->time().unscaledTime();
        return true;
    }
    case Op::Timescale:
        if (c.hasNumber) engine_->time().setTimeScale(static_cast<float>(c.x));
        r["timescale"] = engine_->time().timeScale();
        return true;
    case Op::Tap: {
        GameObject* o = object(c.arg);
        if (!o) return false;
        Vec2 p = o->transform().position();
        // Path, position and hit are read before the frame, since the tap may move or destroy the
        // object. The tap is addressed to the object itself, so hit may name another one, or be
        // null.
        r["path"] = o->path();
        r["at"] = vec(p);
        r["hit"] = hitJson(p);
        engine_->input().tapObject(o);
        frames(1);
        return true;
    }
    case Op::TapXY: {
        Vec2 p{static_cast<float>(c.x), static_cast<float>(c.y)};
        r["at"] = vec(p);
        r["hit"] = hitJson(p);
        engine_->input().tap(p);
        frames(1);
        return true;
    }
    case Op::Wheel:
        engine_->input().wheel(static_cast<float>(c.x));
        frames(1);
        return true;
    case Op::Drag:
        engine_->input().drag({static_cast<float>(c.x), static_cast<float>(c.y)});
        frames(1);
        return true;
    case Op::Back:
        engine_->input().pressBack();
        frames(1);
        return true;
    case Op::PrefSetInt:
        engine_->prefs().setInt(c.arg, static_cast<int>(c.number));
        r["key"] = c.arg;
        // Read back from the store, so the result shows what it now holds.
        r["int"] = engine_->prefs().getInt(c.arg);
        return true;
    case Op::PrefSetString:
        engine_->prefs().setString(c.arg, c.value);
        r["key"] = c.arg;
        r["string"] = engine_->prefs().getString(c.arg);
        return true;
    case Op::PrefGet:
        r["key"] = c.arg;
        r["int"] = engine_->prefs().getInt(c.arg);
        r["string"] = engine_->prefs().getString(c.arg);
        // Tells a stored value from what the getters return for an absent key.
        r["exists"] = engine_->prefs().hasKey(c.arg);
        return true;
    case Op::Print: {
        GameObject* o = object(c.arg);
        if (!o) return false;
        ojson d = SceneInspector::describe(*o);
        // Copied to the top level so an expect can name the fields directly. A field called like
        // one already set, such as line, would replace it.
        for (auto it = d.begin(); it != d.end(); ++it) r[it.key()] = it.value();
        return true;
    }
    case Op::Find: {
        auto paths = SceneInspector::find(*engine_, c.arg);
        r["name"] = c.arg;
        // No match is still a success with count 0, so a script can expect that something is
        // absent.
        r["count"] = paths.size();
        r["paths"] = paths;
        return true;
    }
    case Op::Tree: {
        ojson t = SceneInspector::tree(*engine_);
        r["scene"] = engine_->scenes().activeSceneName();
        for (auto it = t.begin(); it != t.end(); ++it) r[it.key()] = it.value();
        return true;
    }
    case Op::ClockSet:
    case Op::ClockAdvance: {
        auto* clock = dynamic_cast<ManualClock*>(&engine_->clock());
        if (!clock) {
            error = "the wall clock is the real one in this run; it cannot be set";
            return false;
        }
        if (c.op == Op::ClockSet) {
            clock->set(c.number);
        } else {
            // Both within the bound, so the sum cannot overflow.
            long long to = clock->nowMs() + c.number;
            // With the clock at 1000, an advance of -2000 would give -1000: it is refused and the
            // clock stays at 1000.
            if (to < 0 || to > Script::maxClockMs) {
                error = "clock advance " + std::to_string(c.number) + " would move the clock outside 0 to " +
                        std::to_string(Script::maxClockMs) + " ms";
                return false;
            }
            clock->set(to);
        }
        r["clockMs"] = clock->nowMs();
        return true;
    }
    case Op::Pause:
    case Op::Resume:
        saving([&] { engine_->applicationPause(c.op == Op::Pause); });
        r["paused"] = c.op == Op::Pause;
        return true;
    case Op::Quit:
        saving([&] { engine_->applicationQuit(); });
        // Set even when the save failed; it ends the loop and keeps run from calling
        // applicationQuit twice.
        quit_ = true;
        r["quit"] = true;
        return true;
    case Op::Restart: {
        // Checked while the old engine still runs, so a mistyped name does not end the game. An
        // empty name goes to the host unchecked.
        if (!c.arg.empty() && !engine_->scenes().hasScene(c.arg)) {
            error = "no scene named '" + c.arg + "'";
            return false;
        }
        // engine_ is passed by reference and may point to a new engine afterwards, so nothing
        // taken from the old one may be used below.
        if (!host_.restart(c.arg, engine_, error)) return false;
        frames(1);
        r["scene"] = engine_->scenes().activeSceneName();
        r["objects"] = SceneInspector::count(*engine_);
        return true;
    }
    case Op::Screenshot: {
        ojson info;
        if (!host_.screenshot(c.arg, info, error)) return false;
        r["file"] = c.arg;
        for (auto it = info.begin(); it != info.end(); ++it) r[it.key()] = it.value();
        return true;
    }
    case Op::Expect: {
        ++expects_;
        // The parser must have set expectation for this op; it is dereferenced unchecked.
        auto outcome = c.expectation->evaluate(last_);
        r["expression"] = c.arg;
        r["ok"] = outcome.held;
        r["actual"] = outcome.actual;
        if (!outcome.held) {
            ++failed_;
            r["why"] = outcome.why;
            err_ << name_ << ":" << c.line << ": expect " << c.arg << " did not hold: " << outcome.why << "\n";
        }
        // True even when it did not hold: the command itself ran, so later expects still get their
        // turn.
        return true;
    }
    }
    // Each Op returns from its own case, so only a value outside the enum gets here.
    error = "command cannot run";
    return false;
}

} // namespace qf
