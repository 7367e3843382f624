/*
 * Builds an engine from the settings, loads a scene into it and tears it down again, so that a run
 * can restart within one process. The saved-game store is opened first and then handed to the
 * engine, so each new engine opens it afresh. Stopping runs the quit hooks, then keeps the pending
 * events and the manual clock's time for the next engine.
 */
#include "app/EngineLauncher.h"

#include "app/ArtLibrary.h"
#include "app/DesktopPlatform.h"
#include "app/SoundOutput.h"
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/SpriteLibrary.h"
#include "engine/WallClock.h"

#include <iostream>

namespace qf {

EngineLauncher::EngineLauncher(Settings settings, SoundOutput* sound) : settings_(std::move(settings)), sound_(sound) {}

EngineLauncher::~EngineLauncher() = default;

// Falls back to stderr while no engine exists, because the platform belongs to the engine.
void EngineLauncher::log(const std::string& line) {
    if (platform_)
        platform_->log(line);
    else
        std::cerr << line << '\n' << std::flush;
}

bool EngineLauncher::openSave(std::string& error) {
    storeLog_.clear();
    try {
        store_ = PreferenceStore::openFile(settings_.saveDir / PreferenceStore::saveFileName, &storeLog_);
    } catch (const StoreError& e) {
        error = std::string("cannot use the save directory (") + e.what() + ")";
        return false;
    }
    return true;
}

bool EngineLauncher::createEngine(std::string& error) {
    // The old engine is gone before the save file is opened again, so what its quit hooks saved
    // can be read back.
    if (engine_) stop();
    if (!store_ && !openSave(error)) return false;

    DesktopPlatform::Options po;
    po.openLinks = settings_.openLinks;
    po.capture = settings_.capture;
    po.logFile = settings_.logFile;
    po.logToStderr = settings_.logToStderr;
    // Only the first engine may truncate the log; a restart appends, or it would wipe the earlier
    // part of the run.
    po.truncateLog = settings_.truncateLog && !started_;
    auto platform = std::make_unique<DesktopPlatform>(po, sound_);

    EngineConfig cfg;
    cfg.dataDir = settings_.dataDir;
    cfg.seed = settings_.seed;
    cfg.prefs = std::move(store_);
    cfg.platform = std::move(platform);
    // A manual clock resumes at the time saved by stop, so a restart does not turn scripted time
    // back.
    if (settings_.manualClock)
        cfg.clock = clockMs_ ? std::make_unique<ManualClock>(*clockMs_) : std::make_unique<ManualClock>();
    else
        cfg.clock = WallClock::system();
    // Taken before cfg is moved away. The engine owns the platform, so this pointer is valid only
    // as long as engine_ is.
    DesktopPlatform* raw = static_cast<DesktopPlatform*>(cfg.platform.get());
    engine_ = std::make_unique<Engine>(std::move(cfg));
    platform_ = raw;
    quitDone_ = false;
    started_ = true;
    // Waits until here so that the store's messages reach the new platform. Trailing newlines are
    // cut, as log adds its own.
    if (!storeLog_.empty()) log(storeLog_.substr(0, storeLog_.find_last_not_of('\n') + 1));
    storeLog_.clear();

    // Sizes and clip lengths are registered before a scene is loaded, so its objects can rely on
    // them.
    ArtLibrary::registerArtSizes(settings_.dataDir / "sprites", engine_->sprites());
    SoundOutput::registerClipLengths(settings_.dataDir / "sounds", engine_->sprites());
    return true;
}

bool EngineLauncher::loadScene(const std::string& scene, std::string& error) {
    const std::string& name = scene.empty() ? settings_.scene : scene;
    SceneManager& scenes = engine_->scenes();
    if (scenes.hasScene(name)) {
        if (scenes.loadScene(name)) return true;
        error = "scene '" + name + "' did not load: " + scenes.lastError();
        return false;
    }
    // A missing scene is an error only if it was asked for by name; the default scene may be
    // absent.
    if (!scene.empty() || settings_.sceneGiven) {
        std::string names;
        for (auto& n : scenes.sceneNames()) names += (names.empty() ? "" : ", ") + ("\"" + n + "\"");
        error = "no scene named \"" + name + "\" (scenes: " + (names.empty() ? "none" : names) + ")";
        return false;
    }
    log("the scene \"" + name + "\" does not exist yet (no " + (settings_.dataDir / "scenes" / (name + ".json")).string() +
        "); running an empty scene");
    return true;
}

void EngineLauncher::quit() {
    if (!engine_ || quitDone_) return;
    // Set before the hooks run, so they run once per engine even if saving throws.
    quitDone_ = true;
    try {
        engine_->applicationQuit();
    } catch (const StoreError& e) {
        log(std::string("saving on quit failed: ") + e.what());
    }
}

void EngineLauncher::stop() {
    if (!engine_) return;
    quit();
    // What the quit hooks said belongs to the command that stopped the engine.
    carried_ = takeEvents();
    // Must be read before the engine, which owns the clock, is destroyed. With the system clock
    // the cast gives null and nothing is kept.
    if (auto* clock = dynamic_cast<ManualClock*>(&engine_->clock())) clockMs_ = clock->nowMs();
    engine_.reset();
    platform_ = nullptr;
}

bool EngineLauncher::restart(const std::string& scene, std::string& error) {
    stop();
    return createEngine(error) && loadScene(scene, error);
}

ScriptHost::Events EngineLauncher::takeEvents() {
    // Events left over from a stopped engine come first, and a quit request among them is not
    // lost.
    ScriptHost::Events e = std::exchange(carried_, {});
    if (!platform_) return e;
    for (auto& l : platform_->takeLogs()) e.logs.push_back(std::move(l));
    for (auto& l : platform_->takeLinks()) e.links.push_back(std::move(l));
    e.quitRequested = e.quitRequested || platform_->quitRequested();
    platform_->clearQuitRequest();
    return e;
}

} // namespace qf
