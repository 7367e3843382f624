// Engine core speed per frame: 1,000 update hooks and cloning a 50-object tree, each beside a
// plain loop over as many structs as its baseline.
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Image.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace qf;

// Built by appending: "o" + to_string trips a false -Wrestrict in g++ 12 at -O2.
std::string numbered(const char* stem, int i) {
    std::string s(stem);
    s += std::to_string(i);
    return s;
}

constexpr int hookObjects = 1000;
constexpr int treeObjects = 50;
constexpr double frame = 1.0 / 60.0;

// The per-frame work of a typical hook: read the frame step, count.
class Spinner : public Component {
    QF_COMPONENT(Spinner)
public:
    float elapsed = 0.0f;
    int frames = 0;
    void update() override {
        elapsed += engine().time().deltaTime();
        ++frames;
    }
    void visitFields(FieldVisitor& v) override {
        v.field("elapsed", elapsed);
        v.field("frames", frames);
    }
};
QF_REGISTER_COMPONENT(Spinner);

// A kitchen-item-like component: a few values and refs into its own tree.
class Item : public Component {
    QF_COMPONENT(Item)
public:
    int price = 10;
    float cookTime = 3.0f;
    std::string key = "Octopus_";
    Ref<GameObject> look;
    Ref<Image> image;
    void visitFields(FieldVisitor& v) override {
        v.field("price", price);
        v.field("cookTime", cookTime);
        v.field("key", key);
        v.field("look", look);
        v.field("image", image);
    }
};
QF_REGISTER_COMPONENT(Item);

void BM_UpdateHooks(benchmark::State& state) {
    Engine engine;
    // Spread under a few parents, as a scene would be.
    std::vector<GameObject*> parents;
    for (int i = 0; i < 10; ++i) parents.push_back(engine.createObject(numbered("group", i)));
    for (int i = 0; i < hookObjects; ++i)
        engine.createObject(numbered("o", i), parents[static_cast<size_t>(i % 10)])->addComponent<Spinner>();
    engine.step(frame); // starts
    for (auto _ : state) engine.step(frame);
    state.counters["objects"] = hookObjects;
    state.SetLabel("per frame");
}
BENCHMARK(BM_UpdateHooks)->Unit(benchmark::kMicrosecond);

struct PlainHook {
    float elapsed = 0.0f;
    int frames = 0;
    bool active = true;
};

void BM_UpdateHooksBaseline(benchmark::State& state) {
    Time time;
    std::vector<PlainHook> hooks(hookObjects);
    for (auto _ : state) {
        time.advance(frame);
        for (auto& h : hooks) {
            if (!h.active) continue;
            h.elapsed += time.deltaTime();
            ++h.frames;
        }
        benchmark::DoNotOptimize(hooks.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel("plain loop, per frame");
}
BENCHMARK(BM_UpdateHooksBaseline)->Unit(benchmark::kMicrosecond);

// For scale: the same work through a virtual call on structs allocated one by one.
struct VirtualHook {
    virtual ~VirtualHook() = default;
    virtual void update(const Time& t) = 0;
};
struct VirtualSpinner final : VirtualHook {
    float elapsed = 0.0f;
    int frames = 0;
    void update(const Time& t) override {
        elapsed += t.deltaTime();
        ++frames;
    }
};

void BM_UpdateHooksBaselineVirtual(benchmark::State& state) {
    Time time;
    std::vector<std::unique_ptr<VirtualHook>> hooks;
    for (int i = 0; i < hookObjects; ++i) hooks.push_back(std::make_unique<VirtualSpinner>());
    for (auto _ : state) {
        time.advance(frame);
        for (auto& h : hooks) h->update(time);
        benchmark::ClobberMemory();
    }
    state.SetLabel("virtual calls, per frame");
}
BENCHMARK(BM_UpdateHooksBaselineVirtual)->Unit(benchmark::kMicrosecond);

// Root with 7 items, each with 6 children: 1 + 7 * 7 = 50 objects.
GameObject* buildTree(Engine& e) {
    GameObject* root = e.createObject("Plate");
    root->addComponent<Image>();
    for (int i = 0; i < 7; ++i) {
        GameObject* item = e.createObject(numbered("item", i), root);
        auto* it = item->addComponent<Item>();
        it->image = item->addComponent<Image>();
        for (int j = 0; j < 6; ++j) {
            GameObject* c = e.createObject(numbered("part", j), item);
            c->addComponent<Image>();
            if (j == 0) it->look = c;
        }
    }
    root->setActive(false); // a template
    return root;
}

void BM_CloneTree(benchmark::State& state) {
    Engine engine;
    GameObject* tmpl = buildTree(engine);
    for (auto _ : state) {
        GameObject* copy = engine.instantiate(*tmpl);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        engine.destroy(copy);
        engine.step(frame);
        state.ResumeTiming();
    }
    state.counters["objects"] = treeObjects;
    state.SetLabel("per clone");
}
BENCHMARK(BM_CloneTree)->Unit(benchmark::kMicrosecond);

struct PlainNode {
    std::string name;
    int parent = -1;
    int price = 10;
    float cookTime = 3.0f;
    std::string key = "Octopus_";
    int look = -1; // index of a node in the same tree
    float x = 0, y = 0, sx = 1, sy = 1, rot = 0;
};

void BM_CloneTreeBaseline(benchmark::State& state) {
    std::vector<PlainNode> tmpl(treeObjects);
    for (int i = 0; i < treeObjects; ++i) {
        tmpl[static_cast<size_t>(i)].name = numbered("part", i);
        tmpl[static_cast<size_t>(i)].parent = i == 0 ? -1 : (i - 1) / 7;
        tmpl[static_cast<size_t>(i)].look = (i + 1) % treeObjects;
    }
    for (auto _ : state) {
        // Copy every node, then remap its in-tree indices through a table, as the cloner does.
        std::vector<PlainNode> copy;
        copy.reserve(tmpl.size());
        std::vector<int> remap(tmpl.size());
        for (size_t i = 0; i < tmpl.size(); ++i) {
            copy.push_back(tmpl[i]);
            remap[i] = static_cast<int>(i);
        }
        for (auto& n : copy) {
            if (n.parent >= 0) n.parent = remap[static_cast<size_t>(n.parent)];
            if (n.look >= 0) n.look = remap[static_cast<size_t>(n.look)];
        }
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel("plain copy, per clone");
}
BENCHMARK(BM_CloneTreeBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
