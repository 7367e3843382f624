// Scene loading speed: a 2,000-object scene, written out and as placed prefabs (goal under 20 ms a
// load), a 2 MB scene, and one object of many members, which must parse in linear time.
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/Json.h"
#include "engine/Prefab.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>

namespace qf {
namespace {

namespace fs = std::filesystem;
using ojson = nlohmann::ordered_json;

class BenchArt : public Component {
    QF_COMPONENT(BenchArt)
public:
    SpritePtr sprite;
    Color tint;
    float fill = 1.0f;
    bool catchesTaps = false;
    // The names given here must equal the keys that leaf() writes under "fields".
    void visitFields(FieldVisitor& v) override {
        v.field("sprite", sprite);
        v.field("tint", tint);
        v.field("fill", fill);
        v.field("catchesTaps", catchesTaps);
    }
};
QF_REGISTER_COMPONENT(BenchArt);

// Holds the reference fields, so a load has to find other objects by path and, for art, a
// component on such an object, as well as read plain values.
class BenchLink : public Component {
    QF_COMPONENT(BenchLink)
public:
    Ref<GameObject> next;
    Ref<BenchArt> art;
    std::string label;
    void visitFields(FieldVisitor& v) override {
        v.field("next", next);
        v.field("art", art);
        v.field("label", label);
    }
};
QF_REGISTER_COMPONENT(BenchLink);

// The check at the end of loadScene has 2000 written in, so a change to these counts must be
// matched there.
constexpr int roots = 5, groups = 19, leaves = 20; // 5 + 5*19 + 5*19*20 = 2000 objects

// Builds one leaf whose two references both lead to the next sibling. groupPath is the path from
// the top of the document the leaf goes into, so it differs between a scene and a prefab.
ojson leaf(const std::string& groupPath, int l) {
    // The remainder closes the ring: leaf 19 points at (19 + 1) % 20 = 0. The other leaves point
    // at an object that comes later in the text, so references can't be settled in a single pass
    // from top to bottom.
    std::string next = groupPath + "/Leaf " + std::to_string((l + 1) % leaves);
    ojson art{{"class", "BenchArt"},
              {"fields", {{"sprite", "tile_" + std::to_string(l % 7)}, {"tint", {1, 0.5, 0.25, 1}}, {"fill", 0.5}}}};
    ojson link{{"class", "BenchLink"},
               {"fields", {{"next", next}, {"art", {{"object", next}, {"component", "BenchArt"}}}, {"label", "leaf"}}}};
    // nlohmann makes a braced list an object only if each item is a pair starting with a string.
    // So position, size and components come out as arrays, and the rest as objects.
    return {{"name", "Leaf " + std::to_string(l)},
            {"transform", {{"position", {l * 10, l * -5}}}},
            {"size", {40, 40}},
            {"components", {art, link}}};
}

std::string writtenOut() {
    ojson objects = ojson::array();
    for (int r = 0; r < roots; ++r) {
        ojson panel{{"name", "Panel " + std::to_string(r)}, {"children", ojson::array()}};
        for (int g = 0; g < groups; ++g) {
            // The panel is part of the path because each panel has its own "Group 0" to "Group
            // 18".
            std::string path = "Panel " + std::to_string(r) + "/Group " + std::to_string(g);
            ojson group{{"name", "Group " + std::to_string(g)}, {"children", ojson::array()}};
            for (int l = 0; l < leaves; ++l) group["children"].push_back(leaf(path, l));
            panel["children"].push_back(std::move(group));
        }
        objects.push_back(std::move(panel));
    }
    return ojson{{"objects", objects}}.dump();
}

// The same objects, with each group a placed prefab (how 240 map nodes are written).
std::string prefabGroup() {
    // References are written from the prefab's own root, as "Group/Leaf 1", because one text
    // serves all 95 placements, whose names and panels differ.
    ojson group{{"name", "Group"}, {"children", ojson::array()}};
    for (int l = 0; l < leaves; ++l) group["children"].push_back(leaf("Group", l));
    return group.dump();
}

// Places the prefab 19 times in each of 5 panels. Each placement carries its own name, a position
// (group 18 sits at y = 900) and one override that turns the label of Leaf 3 from "leaf" into
// "third", so that expanding and overriding are both part of the load.
std::string placedPrefabs() {
    ojson objects = ojson::array();
    for (int r = 0; r < roots; ++r) {
        ojson panel{{"name", "Panel " + std::to_string(r)}, {"children", ojson::array()}};
        for (int g = 0; g < groups; ++g)
            panel["children"].push_back({{"prefab", "Group"},
                                         {"name", "Group " + std::to_string(g)},
                                         {"transform", {{"position", {0, g * 50}}}},
                                         {"overrides", {{{"path", "Leaf 3"}, {"component", "BenchLink"}, {"field", "label"}, {"value", "third"}}}}});
        objects.push_back(std::move(panel));
    }
    return ojson{{"objects", objects}}.dump();
}

fs::path benchData() {
    // The static runs the lambda on the first call only, so the files are written once per process
    // and later callers just get the path.
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / "qf-scene-bench";
        fs::create_directories(d / "scenes");
        fs::create_directories(d / "prefabs");
        // Each stream is a temporary that closes at the end of its statement, so the file is
        // complete before a benchmark reads it.
        std::ofstream(d / "scenes" / "Written Out.json") << writtenOut();
        std::ofstream(d / "scenes" / "Placed Prefabs.json") << placedPrefabs();
        std::ofstream(d / "prefabs" / "Group.json") << prefabGroup();
        return d;
    }();
    return dir;
}

size_t objectCount(const Engine& e) {
    size_t n = 0;
    // A std::function rather than auto, because the lambda has to call itself by name.
    std::function<void(const GameObject&)> walk = [&](const GameObject& g) {
        ++n;
        for (auto& c : g.children()) walk(*c);
    };
    for (auto& r : e.roots()) walk(*r);
    return n;
}

// Fresh: the running scene is cleared first (untimed), so only the load is measured.
// Replacing: the load also destroys the previous copy, as a real scene change does.
// The frame after each load (the starts) is not timed.
void loadScene(benchmark::State& state, const char* name, bool replacing) {
    EngineConfig config;
    config.dataDir = benchData();
    Engine engine(std::move(config));
    for (auto _ : state) {
        // When replacing, the first pass has no earlier copy from this loop to destroy; from the
        // second pass on, each load pays for one.
        if (!replacing) {
            state.PauseTiming();
            engine.clearScene();
            state.ResumeTiming();
        }
        // A failed load throws, so that a broken scene can't pass for a fast one.
        if (!engine.scenes().loadScene(name)) throw std::runtime_error(engine.scenes().lastError());
        state.PauseTiming();
        engine.step(1.0 / 60);
        state.ResumeTiming();
    }
    // Looks at the last load only: 5 panels + 95 groups + 1,900 leaves. Loads that piled up
    // instead of replacing each other would show here as a larger count.
    if (objectCount(engine) != 2000) throw std::runtime_error("the bench scene should hold 2000 objects");
}

void BM_LoadWrittenOutScene2000(benchmark::State& state) { loadScene(state, "Written Out", false); }
BENCHMARK(BM_LoadWrittenOutScene2000)->Unit(benchmark::kMillisecond);

void BM_LoadPlacedPrefabScene2000(benchmark::State& state) { loadScene(state, "Placed Prefabs", false); }
BENCHMARK(BM_LoadPlacedPrefabScene2000)->Unit(benchmark::kMillisecond);

void BM_ReplaceWrittenOutScene2000(benchmark::State& state) { loadScene(state, "Written Out", true); }
BENCHMARK(BM_ReplaceWrittenOutScene2000)->Unit(benchmark::kMillisecond);

// The share of parsing in a load.
void BM_ParseWrittenOutScene2000(benchmark::State& state) {
    // Read before the loop, so the time holds parsing and no file access.
    std::string text = SceneFile::readFile(benchData() / "scenes" / "Written Out.json");
    PrefabLibrary none({});
    for (auto _ : state) benchmark::DoNotOptimize(SceneFile::parseScene(text, "bench", none));
}
BENCHMARK(BM_ParseWrittenOutScene2000)->Unit(benchmark::kMillisecond);

// About 2 MB of scene text: the written-out scene's leaves repeated until the file is that big.
std::string twoMegabytes() {
    ojson objects = ojson::array();
    size_t size = 0;
    // The size adds up the groups alone, without the commas and the wrapper, so the result ends a
    // little above 2,097,152 bytes and always on a whole group.
    for (int r = 0; size < (2u << 20); ++r) {
        ojson group{{"name", "Group " + std::to_string(r)}, {"children", ojson::array()}};
        std::string path = "Group " + std::to_string(r);
        for (int l = 0; l < leaves; ++l) group["children"].push_back(leaf(path, l));
        size += group.dump().size();
        objects.push_back(std::move(group));
    }
    return ojson{{"objects", objects}}.dump();
}

void BM_ParseSceneOf2MB(benchmark::State& state) {
    std::string text = twoMegabytes();
    PrefabLibrary none({});
    for (auto _ : state) benchmark::DoNotOptimize(SceneFile::parseScene(text, "bench", none));
    // Total bytes over all passes, from which the library reports a throughput that can be
    // compared across document sizes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.SetLabel(std::to_string(text.size() / 1024) + " KB");
}
BENCHMARK(BM_ParseSceneOf2MB)->Unit(benchmark::kMillisecond);

// One object of many members, which the ordered map once filled in quadratic time: linear now.
void BM_ParseObjectOfManyMembers(benchmark::State& state) {
    std::string text = "{";
    // Three members would give {"k0":0,"k1":1,"k2":2}. The keys all differ, so the map keeps
    // growing and no member replaces another.
    for (int i = 0; i < state.range(0); ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    for (auto _ : state) benchmark::DoNotOptimize(parseStrict<ojson>(text));
    state.SetComplexityN(state.range(0));
}
// Complexity() fits a growth curve to the three sizes. Each size doubles the one before, so linear
// parsing doubles the time, while quadratic parsing would take four times as long.
BENCHMARK(BM_ParseObjectOfManyMembers)->Arg(12500)->Arg(25000)->Arg(50000)->Complexity()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qf
