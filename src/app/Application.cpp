#include "app/Application.h"

#include "app/AppOptions.h"
#include "app/ArtLibrary.h"
#include "app/DesktopPlatform.h"
#include "app/FontLibrary.h"
#include "app/SceneRenderer.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/SoftwareCanvas.h"
#include "app/SoundOutput.h"
#include "app/Window.h"
#include "catalogue/CatalogueCommands.h"
#include "catalogue/DishTable.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"
#include "engine/SpriteLibrary.h"
#include "engine/WallClock.h"
#include "state/StateCommands.h"

#if QF_WINDOW
#include <SDL.h>
#include <SDL_image.h>
#endif

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <thread>

namespace qf {

namespace {

std::atomic<bool> stopSignal{false};
extern "C" void onStopSignal(int) { stopSignal = true; }

// Which fields of each component class hold sprites, for tools/sprites.py: one JSON line
// per class that has any, {"class": ..., "fields": [...]}.
int dumpSpriteFields(std::ostream& out) {
    struct Finder final : FieldVisitor {
        std::vector<std::string> names;
        void field(std::string_view n, SpritePtr&) override { names.emplace_back(n); }
        void field(std::string_view n, std::vector<SpritePtr>&) override { names.emplace_back(n); }
        using FieldVisitor::field;
    };
    auto& registry = ComponentRegistry::get();
    for (const std::string& cls : registry.names()) {
        auto c = registry.create(cls);
        if (!c) continue;
        Finder f;
        c->visitFields(f);
        if (f.names.empty()) continue;
        out << nlohmann::ordered_json{{"class", cls}, {"fields", f.names}}.dump() << '\n';
    }
    return 0;
}

constexpr double fixedStep = 1.0 / 60.0;
// A stall (a debugger, a slow disk) must not fast-forward a job by seconds.
constexpr double maxStep = 1.0 / 15.0;

// Everything one run holds, in the order it must be torn down (last first).
class Run {
public:
    Run(AppOptions options, std::ostream& out, std::ostream& err) : opt_(std::move(options)), out_(out), err_(err) {}
    ~Run();

    int start();

private:
    int prepare();
    int runScript(const Script& script);
    int runHeadless();
#if QF_WINDOW
    int runWindow();
#endif
    void step(double dt);
    void quit();
    bool sceneExists(const std::string& name) const;
#if QF_WINDOW
    void ensureArt();
    SoftwareCanvas& canvas();
#endif
    bool screenshot(const std::filesystem::path& file, nlohmann::ordered_json& info, std::string& error);

    friend class HeadlessHost;
    friend class WindowHost;

    AppOptions opt_;
    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path dataDir_;
    std::filesystem::path saveDir_;
    bool sdlImage_ = false;
    std::unique_ptr<SoundOutput> sound_;
    DesktopPlatform* platform_ = nullptr; // owned by the engine
    std::unique_ptr<Engine> engine_;
#if QF_WINDOW
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<ArtLibrary> art_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<SceneRenderer> screen_;
#endif
    std::set<std::string> saveErrors_;
    bool quitDone_ = false;
};

Run::~Run() {
    // Textures before their renderers, renderers before the window, fonts before TTF_Quit,
    // the engine (whose sources stop their sounds) before the sound output.
#if QF_WINDOW
    screen_.reset();
    canvas_.reset();
    window_.reset();
    art_.reset();
    fonts_.reset();
#endif
    engine_.reset();
    sound_.reset();
#if QF_WINDOW
    if (sdlImage_) IMG_Quit();
    SDL_Quit();
#endif
}

void Run::step(double dt) {
    try {
        engine_->step(dt);
    } catch (const StoreError& e) {
        // The writes stay pending and go out with the next frame's commit.
        if (saveErrors_.insert(e.what()).second) platform_->log(std::string("saving failed, will retry: ") + e.what());
    }
}

void Run::quit() {
    if (quitDone_) return;
    quitDone_ = true;
    try {
        engine_->applicationQuit();
    } catch (const StoreError& e) {
        platform_->log(std::string("saving on quit failed: ") + e.what());
    }
}

bool Run::sceneExists(const std::string& name) const { return engine_->scenes().hasScene(name); }

#if QF_WINDOW
void Run::ensureArt() {
    if (art_) return;
    auto log = [this](const std::string& l) { platform_->log(l); };
    fonts_ = std::make_unique<FontLibrary>(log);
    art_ = std::make_unique<ArtLibrary>(dataDir_ / "sprites", *fonts_, log);
    art_->setResolver([this](std::string_view art) { return engine_->scenes().spriteFile(art); });
}

SoftwareCanvas& Run::canvas() {
    ensureArt();
    if (!canvas_) canvas_ = std::make_unique<SoftwareCanvas>(*art_, *fonts_);
    return *canvas_;
}

#endif

bool Run::screenshot(const std::filesystem::path& file, nlohmann::ordered_json& info, std::string& error) {
#if !QF_WINDOW
    (void)file, (void)info;
    error = "this build has no window front end (built without SDL), so it takes no screenshots";
    return false;
#else
    SoftwareCanvas& c = canvas();
    if (!c.valid()) {
        error = c.error();
        return false;
    }
    c.render(*engine_);
    if (!c.savePng(file)) {
        error = c.error();
        return false;
    }
    info["width"] = c.width();
    info["height"] = c.height();
    info["images"] = c.stats().images;
    info["texts"] = c.stats().texts;
    info["placeholders"] = c.stats().placeholders;
    return true;
#endif
}

class HeadlessHost : public ScriptHost {
public:
    explicit HeadlessHost(Run& run) : run_(run) {}
    void frame() override { run_.step(fixedStep); }
    bool screenshot(const std::filesystem::path& file, nlohmann::ordered_json& info, std::string& error) override {
        return run_.screenshot(file, info, error);
    }
    bool stopRequested() override { return stopSignal; }
    Events takeEvents() override {
        Events e;
        e.logs = run_.platform_->takeLogs();
        e.links = run_.platform_->takeLinks();
        e.quitRequested = run_.platform_->quitRequested();
        run_.platform_->clearQuitRequest();
        return e;
    }

protected:
    Run& run_;
};

#if QF_WINDOW
// A script in a window: the person watches at the game's own pace; their clicks are ignored
// so the run stays the script's.
class WindowHost : public HeadlessHost {
public:
    using HeadlessHost::HeadlessHost;
    void frame() override {
        Window::Handlers h;
        h.quit = [this] { closed_ = true; };
        run_.window_->pump(h, false);
        run_.step(fixedStep);
        run_.screen_->setView(run_.window_->letterbox().scale(), run_.window_->letterbox().offsetX(), run_.window_->letterbox().offsetY());
        run_.screen_->draw(*run_.engine_);
        run_.window_->present();
        if (!run_.window_->vsync()) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    bool stopRequested() override { return closed_ || stopSignal; }

private:
    bool closed_ = false;
};
#endif

int Run::prepare() {
    dataDir_ = opt_.dataDir ? *opt_.dataDir : std::filesystem::path(QF_DATA_DIR);
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir_, ec)) {
        err_ << "quillfern: the data directory " << dataDir_ << " does not exist\n";
        return 2;
    }

    saveDir_ = opt_.saveDir ? *opt_.saveDir : PreferenceStore::defaultSaveDir();
    std::unique_ptr<PreferenceStore> store;
    std::string storeLog;
    try {
        store = PreferenceStore::openFile(saveDir_ / PreferenceStore::saveFileName, &storeLog);
    } catch (const StoreError& e) {
        err_ << "quillfern: cannot use the save directory (" << e.what() << ")\n";
        return 2;
    }

    bool headless = opt_.headless;
    DesktopPlatform::Options po;
    po.openLinks = !headless && !opt_.script;
    po.capture = opt_.script.has_value();
    if (opt_.logFile) {
        po.logFile = opt_.logFile->string();
    } else {
        po.logFile = (saveDir_ / "quillfern.log").string();
        po.truncateLog = true;
    }

    if (!headless) {
#if QF_WINDOW
        std::string error;
        window_ = Window::open("Quillfern", error);
        if (!window_) {
            err_ << "quillfern: " << error << "; run with --headless to play without a window\n";
            return 2;
        }
#else
        err_ << "quillfern: this build has no window front end (built without SDL); run with --headless\n";
        return 2;
#endif
    }
#if QF_WINDOW
    sdlImage_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
#endif

    auto platform = std::make_unique<DesktopPlatform>(po, nullptr);
    platform_ = platform.get();
    sound_ = std::make_unique<SoundOutput>(dataDir_ / "sounds", [this](const std::string& l) { platform_->log(l); });
    // Headless runs have no device by design: clips are still checked, nothing is heard.
    if (!headless) sound_->openDevice();
    platform_->setSound(sound_.get());

    EngineConfig cfg;
    cfg.dataDir = dataDir_;
    cfg.seed = opt_.seedGiven ? opt_.seed
             : (headless || opt_.script) ? 1
                                         : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    cfg.prefs = std::move(store);
    cfg.platform = std::move(platform);
    // Scripts drive the wall clock themselves.
    if (opt_.script)
        cfg.clock = std::make_unique<ManualClock>();
    else
        cfg.clock = WallClock::system();
    engine_ = std::make_unique<Engine>(std::move(cfg));
    if (!storeLog.empty()) platform_->log(storeLog.substr(0, storeLog.find_last_not_of('\n') + 1));

    ArtLibrary::registerArtSizes(dataDir_ / "sprites", engine_->sprites());
    SoundOutput::registerClipLengths(dataDir_ / "sounds", engine_->sprites());

#if QF_WINDOW
    if (window_) {
        ensureArt();
        screen_ = std::make_unique<SceneRenderer>(window_->renderer(), *art_, *fonts_);
    }
#endif

    if (sceneExists(opt_.scene)) {
        engine_->scenes().loadScene(opt_.scene);
    } else if (opt_.sceneGiven) {
        std::string names;
        for (auto& n : engine_->scenes().sceneNames()) names += (names.empty() ? "" : ", ") + ("\"" + n + "\"");
        err_ << "quillfern: no scene named \"" << opt_.scene << "\" (scenes: " << (names.empty() ? "none" : names) << ")\n";
        return 2;
    } else {
        platform_->log("the scene \"" + opt_.scene + "\" does not exist yet (no " +
                       (dataDir_ / "scenes" / (opt_.scene + ".json")).string() + "); running an empty scene");
    }
    return 0;
}

int Run::start() {
    if (opt_.help) {
        out_ << appUsage();
        return 0;
    }
    if (opt_.dump) {
        if (*opt_.dump == "economy") return dumpEconomy(out_);
        if (*opt_.dump == "constants") return dumpConstants(out_);
        if (*opt_.dump == "sprite-fields") return dumpSpriteFields(out_);
        return dumpCatalogue(out_);
    }
    if (opt_.checkLevels) return checkLevelsFile(*opt_.checkLevels, out_, isDishOfRestaurant);

    Script script;
    if (opt_.script) {
        std::error_code ec;
        std::ifstream in(*opt_.script, std::ios::binary);
        if (!std::filesystem::is_regular_file(*opt_.script, ec) || !in) {
            err_ << "quillfern: cannot read the script " << *opt_.script << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = Script::parse(text.str());
        if (!script.ok()) {
            for (auto& e : script.errors()) err_ << opt_.script->string() << ":" << e << "\n";
            return 2;
        }
    }

    if (int rc = prepare(); rc != 0) return rc;

    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);

    int rc = 0;
    if (opt_.script)
        rc = runScript(script);
#if QF_WINDOW
    else if (window_)
        rc = runWindow();
#endif
    else
        rc = runHeadless();
    quit();
    return rc;
}

int Run::runScript(const Script& script) {
    std::unique_ptr<ScriptHost> host = std::make_unique<HeadlessHost>(*this);
#if QF_WINDOW
    if (window_) host = std::make_unique<WindowHost>(*this);
#endif
    ScriptRunner runner(*engine_, *host, out_, err_, opt_.script->string());
    int rc = runner.run(script);
    quitDone_ = true; // the runner ended the run as a quit
    return rc;
}

int Run::runHeadless() {
    using clock = std::chrono::steady_clock;
    auto next = clock::now();
    for (long long frame = 0; !stopSignal && !platform_->quitRequested(); ++frame) {
        if (opt_.frames && frame >= *opt_.frames) break;
        step(fixedStep);
        if (!opt_.frames) {
            // Paced at 60 frames a second; --frames runs as fast as it can.
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    return 0;
}

#if QF_WINDOW
int Run::runWindow() {
    bool quitting = false;
    bool paused = false;
    Uint64 freq = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    Window::Handlers h;
    h.tap = [this](Vec2 p) { engine_->input().tap(p); };
    h.back = [this](bool down) {
        if (down) engine_->input().pressBack();
        engine_->input().setBackHeld(down);
    };
    h.pause = [&](bool on) {
        paused = on;
        sound_->pauseAll(on);
        try {
            engine_->applicationPause(on);
        } catch (const StoreError& e) {
            platform_->log(std::string("saving on pause failed: ") + e.what());
        }
        last = SDL_GetPerformanceCounter();
    };
    h.quit = [&] { quitting = true; };

    long long frames = 0;
    while (!quitting && !stopSignal && !platform_->quitRequested()) {
        window_->pump(h, true);
        if (quitting) break;
        if (paused) {
            window_->waitEvent(100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = std::clamp(static_cast<double>(now - last) / static_cast<double>(freq), 0.0, maxStep);
        last = now;
        step(dt);
        const Letterbox& lb = window_->letterbox();
        screen_->setView(lb.scale(), lb.offsetX(), lb.offsetY());
        screen_->draw(*engine_);
        window_->present();
        if (!window_->vsync()) {
            // No vsync: hold the frame rate near 60 ourselves.
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
            if (spent < fixedStep) SDL_Delay(static_cast<Uint32>((fixedStep - spent) * 1000.0));
        }
        if (opt_.frames && ++frames >= *opt_.frames) break;
    }
    return 0;
}
#endif

} // namespace

int Application::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    AppOptionsResult parsed = parseAppOptions(args);
    if (!parsed.error.empty()) {
        err << "quillfern: " << parsed.error << "\n";
        return 2;
    }
    stopSignal = false;
    try {
        Run run(std::move(parsed.options), out, err);
        return run.start();
    } catch (const std::exception& e) {
        // Nothing the game raises should get here; say what it was rather than abort.
        err << "quillfern: stopped by an unexpected error: " << e.what() << "\n";
        return 1;
    }
}

} // namespace qf
