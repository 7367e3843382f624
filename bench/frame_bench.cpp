// One frame of the busiest scene we have: the headless update alone, and the update plus a
// software render at 1920x1080. Goals at this stage: update under 1 ms, render under 8 ms.
#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"
#include "app/SceneInspector.h"
#include "app/SoftwareCanvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"
#include "engine/SpriteLibrary.h"
#include "engine/Text.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace qf {
namespace {

// Times engine steps, with and without a software render, over two subjects: the largest scene
// that loads and a crowd of objects built by hand. busiestScene and kitchenLike each hand back an
// engine that has already taken one step, so the loops measure later frames. The labels are made
// after the loops and show the object count at that point. The render variants are compiled only
// when QF_WINDOW is set, and they draw once before timing starts.
struct Busiest {
    std::unique_ptr<Engine> engine;
    std::string name;
    size_t objects = 0;
};

// Loads every scene there is and keeps the one with the most objects.
Busiest busiestScene() {
    Busiest best;
    // The probe only supplies the scene names. Each scene is loaded into an engine of its own, so
    // objects left by one cannot add to the count of the next.
    Engine probe;
    for (const std::string& name : probe.scenes().sceneNames()) {
        auto e = std::make_unique<Engine>();
        if (!e->scenes().loadScene(name)) continue;
        // One step before counting, so objects that the first frame adds or removes are reflected
        // in the number.
        e->step(1.0 / 60.0);
        size_t n = SceneInspector::count(*e);
        // The strict comparison keeps the earlier scene on a tie. The assignment also frees the
        // previous best engine, so beside the probe no more than two engines are alive at once.
        if (n > best.objects) best = {std::move(e), name, n};
    }
    // With no loadable scene the callers still get an engine they can step. The name stays empty,
    // which they turn into "(no scene)".
    if (!best.engine) best.engine = std::make_unique<Engine>();
    return best;
}

// A stand-in for a full kitchen until one exists: 40 stations of a tray, an item with its art
// missing, a radial timer and a price label, plus 12 customers with a patience bar and a bubble.
std::unique_ptr<Engine> kitchenLike() {
    // Creates 198 objects: the canvas, 40 stations of 4 objects each, 12 customers of 3 each, and
    // the clock.
    auto e = std::make_unique<Engine>();
    GameObject* canvas = e->createObject("Canvas");
    canvas->size = {1920, 1080};
    canvas->addComponent<Image>()->color = {0.2f, 0.25f, 0.3f, 1};
    for (int i = 0; i < 40; ++i) {
        GameObject* s = e->createObject("Station " + std::to_string(i), canvas);
        // Ten columns by four rows: i = 37 is column 7, row 3, at (480, 80).
        s->transform().localPosition = {-850.0f + (i % 10) * 190.0f, -400.0f + (i / 10) * 160.0f};
        s->size = {170, 140};
        s->addComponent<Image>()->sprite = e->sprites().get("bench_tray");
        GameObject* item = e->createObject("Item", s);
        item->size = {100, 80};
        // Eight sprite names go round the 40 stations, so five stations share each one.
        item->addComponent<Image>()->sprite = e->sprites().get("bench_item_" + std::to_string(i % 8));
        GameObject* timer = e->createObject("Timer", s);
        timer->transform().localPosition = {60, 50};
        timer->size = {50, 50};
        Image* t = timer->addComponent<Image>();
        t->fillMethod = FillMethod::Radial360;
        // Runs from 0.1 at the first station to 0.88 at the last, so each radial fill is partial
        // and no two are equal.
        t->setFillAmount(0.1f + 0.02f * i);
        GameObject* price = e->createObject("Price", s);
        price->transform().localPosition = {0, -55};
        price->size = {170, 30};
        Text* txt = price->addComponent<Text>();
        txt->text = std::to_string(10 + i) + " coins";
        txt->fontSize = 22;
    }
    for (int c = 0; c < 12; ++c) {
        GameObject* cu = e->createObject("Customer " + std::to_string(c), canvas);
        cu->transform().localPosition = {-800.0f + c * 145.0f, 330};
        cu->size = {120, 220};
        cu->addComponent<Image>()->sprite = e->sprites().get("bench_customer");
        GameObject* bar = e->createObject("Patience", cu);
        bar->transform().localPosition = {0, 130};
        bar->size = {120, 16};
        Image* b = bar->addComponent<Image>();
        b->color = {0.9f, 0.3f, 0.2f, 1};
        b->fillMethod = FillMethod::Horizontal;
        // Runs from 0.3 to 0.85 across the twelve customers, again without an empty or a full bar.
        b->setFillAmount(0.3f + 0.05f * c);
        GameObject* bubble = e->createObject("Bubble", cu);
        bubble->transform().localPosition = {0, 200};
        bubble->size = {140, 90};
        bubble->addComponent<Image>()->color = {1, 1, 1, 0.9f};
    }
    GameObject* clock = e->createObject("Clock", canvas);
    clock->transform().localPosition = {820, 480};
    clock->size = {240, 80};
    clock->addComponent<Text>()->text = "01:59";
    e->step(1.0 / 60.0);
    return e;
}

// Counts the objects when called, so the benchmarks call it after their loops, where the count
// costs no measured time.
void setLabel(benchmark::State& state, const std::string& name, const Engine& e) {
    state.SetLabel(name + ", " + std::to_string(SceneInspector::count(e)) + " objects");
}

void BM_UpdateBusiestScene(benchmark::State& state) {
    Busiest b = busiestScene();
    for (auto _ : state) b.engine->step(1.0 / 60.0);
    setLabel(state, b.name.empty() ? "(no scene)" : b.name, *b.engine);
}
BENCHMARK(BM_UpdateBusiestScene)->Unit(benchmark::kMicrosecond);

#if QF_WINDOW
void BM_UpdateAndRenderBusiestScene(benchmark::State& state) {
    Busiest b = busiestScene();
    // Declared in this order because the art uses the fonts and the canvas uses both; destruction
    // then runs the other way.
    FontLibrary fonts([](const std::string&) {});
    ArtLibrary art(QF_DATA_DIR "/sprites", fonts, [](const std::string&) {});
    SoftwareCanvas canvas(art, fonts, 1920, 1080);
    canvas.render(*b.engine); // art and text caches warm, as after the first frame in play
    for (auto _ : state) {
        b.engine->step(1.0 / 60.0);
        // The time per iteration is the step plus the render. The step alone is what
        // BM_UpdateBusiestScene measures, so the difference between the two is roughly the cost of
        // drawing.
        canvas.render(*b.engine);
    }
    setLabel(state, b.name.empty() ? "(no scene)" : b.name, *b.engine);
}
BENCHMARK(BM_UpdateAndRenderBusiestScene)->Unit(benchmark::kMillisecond);
#endif

void BM_UpdateKitchenLike(benchmark::State& state) {
    auto e = kitchenLike();
    for (auto _ : state) e->step(1.0 / 60.0);
    setLabel(state, "kitchen-like", *e);
}
BENCHMARK(BM_UpdateKitchenLike)->Unit(benchmark::kMicrosecond);

#if QF_WINDOW
void BM_UpdateAndRenderKitchenLike(benchmark::State& state) {
    auto e = kitchenLike();
    FontLibrary fonts([](const std::string&) {});
    ArtLibrary art(QF_DATA_DIR "/sprites", fonts, [](const std::string&) {});
    SoftwareCanvas canvas(art, fonts, 1920, 1080);
    // The first render is kept outside the loop, as in the busiest-scene variant.
    canvas.render(*e);
    for (auto _ : state) {
        e->step(1.0 / 60.0);
        canvas.render(*e);
    }
    setLabel(state, "kitchen-like", *e);
}
BENCHMARK(BM_UpdateAndRenderKitchenLike)->Unit(benchmark::kMillisecond);
#endif

} // namespace
} // namespace qf
