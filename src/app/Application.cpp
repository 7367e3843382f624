/*
 * Runs the game from parsed options to an exit code. Dumps, level checks and help print and return
 * before anything is opened; other runs parse their script, then prepare() builds the sound
 * output, launcher, window, engine and art in that order. One of three loops then steps the
 * engine: a script through a ScriptHost, a window with measured time, or a headless loop with a
 * fixed step. The loops poll one stop flag, set by signals, and the engine is reached through the
 * launcher each time because a script can restart it.
 */
#include "app/Application.h"

#include "app/AppOptions.h"
#include "app/ArtLibrary.h"
#include "app/DesktopPlatform.h"
#include "app/EngineLauncher.h"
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
#include "state/StateCommands.h"
#include "tutorial/TutorialCommands.h"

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
// Only sets the flag, as a signal handler may do very little; the loops see it at their next
// frame.
extern "C" void onStopSignal(int) { stopSignal = true; }

// Which fields of each component class hold sprites, for tools/sprites.py: one JSON line
// per class that has any, {"class": ..., "fields": [...]}.
int dumpSpriteFields(std::ostream& out) {
    // Collects names through the two sprite overloads and leaves other field types to the base
    // class. The using line keeps those base overloads visible, which the overrides would
    // otherwise hide.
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

// The step for headless and scripted frames, which makes their game time independent of the
// machine's speed. runWindow measures real time instead and caps it with maxStep.
constexpr double fixedStep = 1.0 / 60.0;
// A stall (a debugger, a slow disk) must not fast-forward a job by seconds.
constexpr double maxStep = 1.0 / 15.0;

// Everything one run holds, in the order it must be torn down (last first).
class Run {
public:
    // Keeps references to both streams, so they must outlive the Run.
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
    void saveFailed(const std::string& what);
    void quit() { launcher_->quit(); }
    Engine& engine() { return *launcher_->engine(); }
    DesktopPlatform& platform() { return *launcher_->platform(); }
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
    // Set only if SDL_image reported PNG support, so that IMG_Quit is called just for a matching
    // IMG_Init.
    bool sdlImage_ = false;
    // Declared before the launcher, which is given a raw pointer to it.
    std::unique_ptr<SoundOutput> sound_;
    std::unique_ptr<EngineLauncher> launcher_; // the engine, its platform and its save
#if QF_WINDOW
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<ArtLibrary> art_;
    std::unique_ptr<SoftwareCanvas> canvas_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<SceneRenderer> screen_;
#endif
    // Save failures already logged, by message.
    std::set<std::string> saveErrors_;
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
    launcher_.reset();
    sound_.reset();
#if QF_WINDOW
    // SDL_Quit also runs after --help or a dump, where nothing was started; SDL allows that.
    if (sdlImage_) IMG_Quit();
    SDL_Quit();
#endif
}

// Only a failed save is survivable here. Any other exception passes through the loops to
// Application::run and ends the run.
void Run::step(double dt) {
    try {
        engine().step(dt);
    } catch (const StoreError& e) {
        saveFailed(e.what());
    }
}

// insert() reports true only for a message not seen before, so a full disk that fails on each
// frame gives one log line rather than sixty a second.
void Run::saveFailed(const std::string& what) {
    // The writes stay pending and go out with the next frame's commit.
    if (saveErrors_.insert(what).second) platform().log("saving failed, will retry: " + what);
}

#if QF_WINDOW
// Does its work once, on the first call: prepare() makes it for a window, canvas() for the first
// screenshot of a headless run. The fonts come first because the art library is given a reference
// to them.
void Run::ensureArt() {
    if (art_) return;
    auto log = [this](const std::string& l) { launcher_->log(l); };
    fonts_ = std::make_unique<FontLibrary>(log, dataDir_);
    art_ = std::make_unique<ArtLibrary>(dataDir_ / "sprites", *fonts_, log);
    // Through the launcher, so a restarted engine's bundles are the ones asked.
    art_->setResolver([this](std::string_view art) {
        Engine* e = launcher_->engine();
        return e ? e->scenes().spriteFile(art) : std::filesystem::path();
    });
}

// Built at the first screenshot and kept, so a run that takes none doesn't pay for it. It is
// separate from screen_, which is why a headless run can take screenshots as well.
SoftwareCanvas& Run::canvas() {
    ensureArt();
    if (!canvas_) canvas_ = std::make_unique<SoftwareCanvas>(*art_, *fonts_);
    return *canvas_;
}

#endif

// Draws the current state without stepping the engine. info is filled only on success; on failure
// error says why.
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
    c.render(engine());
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

// Lets a ScriptRunner drive this Run: each frame the script asks for is one fixed step, without
// waiting, so a script runs as fast as the machine allows.
class HeadlessHost : public ScriptHost {
public:
    explicit HeadlessHost(Run& run) : run_(run) {}
    void frame() override { run_.step(fixedStep); }
    bool screenshot(const std::filesystem::path& file, nlohmann::ordered_json& info, std::string& error) override {
        return run_.screenshot(file, info, error);
    }
    bool stopRequested() override { return stopSignal; }
    Events takeEvents() override { return run_.launcher_->takeEvents(); }
    void saveFailed(const std::string& what) override { run_.saveFailed(what); }
    // The window, sound output and art stay; everything the engine holds is new.
    bool restart(const std::string& scene, Engine*& engine, std::string& error) override {
        // The caller's pointer is refreshed even if the restart fails, so it matches what the
        // launcher now holds.
        bool ok = run_.launcher_->restart(scene, error);
        engine = run_.launcher_->engine();
        return ok;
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
        // Closing the window only sets a flag; the frame is finished, and the runner learns of it
        // through stopRequested().
        h.quit = [this] { closed_ = true; };
        run_.window_->pump(h, false);
        run_.step(fixedStep);
        // Set again on each frame, so the picture follows a change in the window's size.
        run_.screen_->setView(run_.window_->letterbox().scale(), run_.window_->letterbox().offsetX(), run_.window_->letterbox().offsetY());
        run_.screen_->draw(run_.engine());
        run_.window_->present();
        // A flat wait is enough: the step is fixed, so the pace changes how the run looks but not
        // what happens in it.
        if (!run_.window_->vsync()) std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    bool stopRequested() override { return closed_ || stopSignal; }

private:
    bool closed_ = false;
};
#endif

// Returns 0, or 2 after writing the reason to err_. It may stop halfway, and the destructor copes
// with that because resetting an empty pointer does nothing.
int Run::prepare() {
    dataDir_ = opt_.dataDir ? *opt_.dataDir : std::filesystem::path(QF_DATA_DIR);
    std::error_code ec;
    if (!std::filesystem::is_directory(dataDir_, ec)) {
        err_ << "quillfern: the data directory " << dataDir_ << " does not exist\n";
        return 2;
    }

    bool headless = opt_.headless;
    EngineLauncher::Settings ls;
    ls.dataDir = dataDir_;
    ls.saveDir = opt_.saveDir ? *opt_.saveDir : PreferenceStore::defaultSaveDir();
    // A given seed wins. Headless and scripted runs otherwise use 1, so that they repeat exactly;
    // a played game takes the clock and differs each time.
    ls.seed = opt_.seedGiven ? opt_.seed
            : (headless || opt_.script) ? 1
                                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    ls.scene = opt_.scene;
    ls.sceneGiven = opt_.sceneGiven;
    ls.openLinks = !headless && !opt_.script;
    ls.capture = opt_.script.has_value();
    if (opt_.logFile) {
        ls.logFile = opt_.logFile->string();
    } else {
        ls.logFile = (ls.saveDir / "quillfern.log").string();
        // Only the default log asks to be emptied; a file named with --log is left to grow.
        ls.truncateLog = true;
    }
    // Scripts drive the wall clock themselves.
    ls.manualClock = opt_.script.has_value();

    // The sound output logs through the launcher, so it reaches whichever engine runs.
    sound_ = std::make_unique<SoundOutput>(dataDir_ / "sounds", [this](const std::string& l) {
        // launcher_ is null while the sound output is being built and again once the destructor
        // has reset it, so messages at those times go to the error stream.
        if (launcher_)
            launcher_->log(l);
        else
            std::cerr << l << '\n';
    });
    // ls is moved from here on, so the lines below read opt_ instead.
    launcher_ = std::make_unique<EngineLauncher>(std::move(ls), sound_.get());
    std::string error;
    if (!launcher_->openSave(error)) {
        err_ << "quillfern: " << error << "\n";
        return 2;
    }

    if (!headless) {
#if QF_WINDOW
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
    // IMG_Init returns the formats that are ready, hence the mask. Headless runs do this too, as
    // they can take screenshots. A failure is not fatal.
    sdlImage_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
#endif

    if (!launcher_->createEngine(error)) {
        err_ << "quillfern: " << error << "\n";
        return 2;
    }
    // Headless runs have no device by design: clips are still checked, nothing is heard.
    if (!headless) sound_->openDevice();

#if QF_WINDOW
    if (window_) {
        ensureArt();
        screen_ = std::make_unique<SceneRenderer>(window_->renderer(), *art_, *fonts_);
    }
#endif

    // A start scene that exists but does not load has been reported; a played run goes on, but a
    // run of counted frames is a check and fails.
    if (!launcher_->loadScene({}, error) && (!engine().scenes().hasScene(opt_.scene) || opt_.frames)) {
        // loadScene may fail without filling error; the scene manager's last message is used then.
        err_ << "quillfern: " << (error.empty() ? engine().scenes().lastError() : error) << "\n";
        return 2;
    }
    return 0;
}

// Help wins over a dump, and a dump over playing. These jobs return before prepare(), so they
// neither open the save nor need a data directory.
int Run::start() {
    if (opt_.help) {
        out_ << appUsage();
        return 0;
    }
    if (opt_.dump) {
        if (*opt_.dump == "economy") return dumpEconomy(out_);
        if (*opt_.dump == "constants") return dumpConstants(out_);
        if (*opt_.dump == "sprite-fields") return dumpSpriteFields(out_);
        if (*opt_.dump == "tutorials") return dumpTutorials(out_);
        return dumpCatalogue(out_);
    }
    if (opt_.checkLevels) return checkLevelsFile(*opt_.checkLevels, out_, isDishOfRestaurant);

    Script script;
    if (opt_.script) {
        // Checked before opening: opening a pipe would wait for a writer.
        std::error_code ec;
        // With ec, a missing file gives false instead of an exception.
        if (!std::filesystem::is_regular_file(*opt_.script, ec)) {
            err_ << "quillfern: cannot read the script " << *opt_.script << ": not a regular file\n";
            return 2;
        }
        std::ifstream in(*opt_.script, std::ios::binary);
        if (!in) {
            err_ << "quillfern: cannot read the script " << *opt_.script << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        // Parsed before prepare(), so a faulty script is reported, with all its errors, before a
        // window opens or the save is touched.
        script = Script::parse(text.str());
        if (!script.ok()) {
            for (auto& e : script.errors()) err_ << opt_.script->string() << ":" << e << "\n";
            return 2;
        }
    }

    if (int rc = prepare(); rc != 0) return rc;

    // Installed after prepare(), so an interrupt while it is still loading ends the process at
    // once instead of setting a flag that no loop reads yet.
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

// The host decides whether the script is watched: WindowHost if prepare() opened a window,
// HeadlessHost otherwise.
int Run::runScript(const Script& script) {
    std::unique_ptr<ScriptHost> host = std::make_unique<HeadlessHost>(*this);
#if QF_WINDOW
    if (window_) host = std::make_unique<WindowHost>(*this);
#endif
    ScriptRunner runner(engine(), *host, out_, err_, opt_.script->string());
    int rc = runner.run(script);
    launcher_->markQuit(); // the runner ended the run as a quit
    return rc;
}

int Run::runHeadless() {
    using clock = std::chrono::steady_clock;
    // Deadlines are added up from the start instead of from each frame's end, so a frame that
    // takes 20 ms is made up by shorter sleeps after it and the pace doesn't drift.
    auto next = clock::now();
    for (long long frame = 0; !stopSignal && !platform().quitRequested(); ++frame) {
        // Tested before the step, so --frames 0 runs none.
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
    h.tap = [this](Vec2 p) { engine().input().tap(p); };
    h.wheel = [this](float notches) { engine().input().wheel(notches); };
    h.drag = [this](Vec2 d) { engine().input().drag(d); };
    // A press is both an event and a state: going down counts as one press and marks the key held,
    // letting go only clears the held mark.
    h.back = [this](bool down) {
        if (down) engine().input().pressBack();
        engine().input().setBackHeld(down);
    };
    h.pause = [&](bool on) {
        paused = on;
        sound_->pauseAll(on);
        // Caught here because pump() calls this handler outside step(), where a StoreError would
        // end the game.
        try {
            engine().applicationPause(on);
        } catch (const StoreError& e) {
            platform().log(std::string("saving on pause failed: ") + e.what());
        }
        last = SDL_GetPerformanceCounter();
    };
    h.quit = [&] { quitting = true; };

    long long frames = 0;
    while (!quitting && !stopSignal && !platform().quitRequested()) {
        window_->pump(h, true);
        if (quitting) break;
        // While paused nothing is stepped, drawn or counted towards --frames. waitEvent keeps the
        // loop from spinning, and moving last along keeps the pause out of the next dt.
        if (paused) {
            window_->waitEvent(100);
            last = SDL_GetPerformanceCounter();
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        // At 60 frames a second dt is about 0.017. After a stall of 2 seconds it is 1/15, about
        // 0.067, and the rest of that time is dropped from the game.
        double dt = std::clamp(static_cast<double>(now - last) / static_cast<double>(freq), 0.0, maxStep);
        last = now;
        step(dt);
        const Letterbox& lb = window_->letterbox();
        screen_->setView(lb.scale(), lb.offsetX(), lb.offsetY());
        screen_->draw(engine());
        window_->present();
        if (!window_->vsync()) {
            // No vsync: hold the frame rate near 60 ourselves.
            double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
            // If the frame took 5 ms, 11.67 ms remain and the cast makes it a delay of 11, so
            // rounding never lengthens a frame.
            if (spent < fixedStep) SDL_Delay(static_cast<Uint32>((fixedStep - spent) * 1000.0));
        }
        if (opt_.frames && ++frames >= *opt_.frames) break;
    }
    return 0;
}
#endif

} // namespace

// Gives 2 for a bad command line, 1 for an exception, and otherwise what Run::start returns. The
// Run lives inside the try block, so it is torn down before the exception is reported.
int Application::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    AppOptionsResult parsed = parseAppOptions(args);
    if (!parsed.error.empty()) {
        err << "quillfern: " << parsed.error << "\n";
        return 2;
    }
    // The flag outlives a run, so a signal from an earlier one in the same process would stop this
    // one at its first frame.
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
