// A box full of text: the first render (layout and rasterising) and a frame drawn from the cache,
// for a text that just fills the box and one of 100,000 characters that runs far past it.
#include "app/ArtLibrary.h"
#include "app/FontLibrary.h"
#include "app/SoftwareCanvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace qf {
namespace {

#if QF_WINDOW
std::string words(size_t length) {
    std::string s;
    while (s.size() < length) s += "Tap the steak to cook it, then serve it hot. ";
    s.resize(length);
    return s;
}

void textBox(benchmark::State& state, bool cached) {
    Engine e;
    GameObject* o = e.createObject("Tip");
    o->size = {1200, 800};
    Text* t = o->addComponent<Text>();
    t->fontSize = 32;
    t->color = {1, 1, 1, 1};
    t->text = words(static_cast<size_t>(state.range(0)));
    FontLibrary fonts([](const std::string&) {});
    ArtLibrary art(QF_DATA_DIR "/sprites", fonts, [](const std::string&) {});
    SoftwareCanvas canvas(art, fonts, 1920, 1080);
    canvas.render(e);
    for (auto _ : state) {
        // A different first character each time makes every render a new text.
        if (!cached) t->text.front() = static_cast<char>('a' + state.iterations() % 26);
        canvas.render(e);
    }
    state.SetLabel(std::to_string(t->text.size()) + " characters");
}

void BM_RenderTextBoxFirstTime(benchmark::State& state) { textBox(state, false); }
BENCHMARK(BM_RenderTextBoxFirstTime)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RenderTextBoxCached(benchmark::State& state) { textBox(state, true); }
BENCHMARK(BM_RenderTextBoxCached)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
#endif

} // namespace
} // namespace qf
