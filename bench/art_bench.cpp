// First frames with SVG art: the Main Menu with all its art, and 200 sprites of the shipped
// set, each rasterised from nothing (cold) and then with every raster already cached (warm).
#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"
#include "app/SoftwareCanvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SpriteLibrary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace qf {
namespace {

namespace fs = std::filesystem;

// Bundles an engine, its font and art libraries and a software canvas, fills the engine with a
// scene and times canvas renders of it. withArt makes the empty bundle, mainMenu or
// twoHundredSprites adds the objects and runs one step, and firstFrame takes either maker as a
// function pointer. The cold and cached runs differ only in whether the art cache and the canvas
// are thrown away before each timed render. The canvas is built over the art and the fonts, and
// the art over the fonts, so the members are declared in an order that destroys the canvas first
// and the fonts last.
struct Setup {
    std::unique_ptr<FontLibrary> fonts;
    std::unique_ptr<ArtLibrary> art;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<SoftwareCanvas> canvas;
};

Setup withArt() {
    Setup s;
    auto quiet = [](const std::string&) {};
    // The libraries live on the heap, so the references handed on here stay valid when the Setup
    // itself is moved.
    s.fonts = std::make_unique<FontLibrary>(quiet);
    s.art = std::make_unique<ArtLibrary>(fs::path(QF_DATA_DIR) / "sprites", *s.fonts, quiet);
    s.canvas = std::make_unique<SoftwareCanvas>(*s.art, *s.fonts);
    s.engine = std::make_unique<Engine>();
    ArtLibrary::registerArtSizes(fs::path(QF_DATA_DIR) / "sprites", s.engine->sprites());
    return s;
}

Setup mainMenu() {
    Setup s = withArt();
    s.engine->scenes().loadScene("Main Menu");
    s.engine->step(1.0 / 60.0);
    return s;
}

// 200 sprites over the canvas, cycling through every shipped SVG at sizes from 60 to 200.
Setup twoHundredSprites() {
    Setup s = withArt();
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(fs::path(QF_DATA_DIR) / "sprites"))
        if (e.path().extension() == ".svg") names.push_back(e.path().stem().string());
    // Directory order is unspecified, so sorting gives sprite i the same art on each run over the
    // same folder.
    std::sort(names.begin(), names.end());
    GameObject* canvas = s.engine->createObject("Canvas");
    canvas->size = {1920, 1080};
    for (int i = 0; i < 200; ++i) {
        GameObject* o = s.engine->createObject("Sprite " + std::to_string(i), canvas);
        // Twenty columns by ten rows: i = 0 lands at (-900, -480) and i = 199 at (905, 465).
        o->transform().localPosition = {-900.0f + (i % 20) * 95.0f, -480.0f + (i / 20) * 105.0f};
        // The size repeats every eight sprites: i = 7 gives 200 and i = 8 is back at 60.
        float size = 60.0f + static_cast<float>(i % 8) * 20.0f;
        o->size = {size, size};
        o->addComponent<Image>()->sprite = s.engine->sprites().get(names[static_cast<size_t>(i) % names.size()]);
    }
    s.engine->step(1.0 / 60.0);
    return s;
}

void firstFrame(benchmark::State& state, Setup (*make)(), bool cached) {
    Setup s = make();
    s.canvas->render(*s.engine); // fills the caches
    for (auto _ : state) {
        if (!cached) {
            // Emptying the cache and building the new canvas stay off the clock, so only the
            // render is timed.
            state.PauseTiming();
            s.art->clearCache();
            // A new canvas holds no textures either.
            s.canvas = std::make_unique<SoftwareCanvas>(*s.art, *s.fonts);
            state.ResumeTiming();
        }
        s.canvas->render(*s.engine);
    }
    // Read from the canvas in use at the end, which in a cold run is the last one built.
    state.counters["images"] = s.canvas->stats().images;
    state.counters["placeholders"] = s.canvas->stats().placeholders;
}

void BM_MainMenuFirstFrameCold(benchmark::State& state) { firstFrame(state, mainMenu, false); }
void BM_MainMenuFirstFrameCached(benchmark::State& state) { firstFrame(state, mainMenu, true); }
void BM_TwoHundredSpritesFirstFrameCold(benchmark::State& state) { firstFrame(state, twoHundredSprites, false); }
void BM_TwoHundredSpritesFirstFrameCached(benchmark::State& state) { firstFrame(state, twoHundredSprites, true); }
BENCHMARK(BM_MainMenuFirstFrameCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainMenuFirstFrameCached)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoHundredSpritesFirstFrameCold)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwoHundredSpritesFirstFrameCached)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qf
