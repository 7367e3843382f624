// Heap allocations in an idle frame, counted by replacing the global allocator in this binary:
// the Main Menu standing still and a kitchen between events should allocate nothing.
#include "engine/Engine.h"
#include "engine/PreferenceStore.h"
#include "engine/SceneManager.h"

#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

namespace {

// Replaces the global new and delete with versions over malloc and free that count calls while a
// flag is up, then steps a loaded scene and reports the calls per frame. idleFrames raises the
// flag only around the step, so set-up, warm-up and the benchmark library's own allocations stay
// out of the count. Memory taken by calling malloc directly is not seen.
bool counting = false;
// Never reset: the total runs on through repeated calls and both scenes, so idleFrames works with
// a difference.
long long allocations = 0;

void* allocate(std::size_t n) {
    if (counting) ++allocations;
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* allocateAligned(std::size_t n, std::align_val_t a) {
    if (counting) ++allocations;
    std::size_t align = static_cast<std::size_t>(a);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 100 bytes
    // at alignment 64 become 128.
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
void* operator new(std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return allocateAligned(n, a); }
// Cannot go through allocate, which throws on failure; this form has to return null instead.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    if (counting) ++allocations;
    return std::malloc(n ? n : 1);
}
// Memory from malloc and from aligned_alloc is both released by free, so every form of delete can
// ignore its size and alignment. Deleting null does nothing.
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace qf {
namespace {

void idleFrames(benchmark::State& state, const std::string& scene) {
    // On a save file, as in play: an idle frame's commit must cost nothing either.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("qf-idle-bench-" + std::to_string(::getpid()));
    // Clears anything left under the same process id, so the run starts without an old save.
    std::filesystem::remove_all(dir);
    EngineConfig config;
    config.prefs = PreferenceStore::openFile(dir / PreferenceStore::saveFileName);
    Engine e(std::move(config));
    if (!e.scenes().loadScene(scene)) {
        state.SkipWithError(("no scene " + scene).c_str());
        return;
    }
    // Past the first frames: starts, first layouts, caches filled.
    for (int i = 0; i < 600; ++i) e.step(1.0 / 60.0);
    // Leaves out what earlier calls counted. The warm-up steps add nothing, as the flag is still
    // down.
    long long before = allocations;
    for (auto _ : state) {
        counting = true;
        e.step(1.0 / 60.0);
        counting = false;
    }
    std::filesystem::remove_all(dir);
    // An average, so rare allocations show as a fraction: 3 in 600 frames give 0.005.
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations - before) / static_cast<double>(state.iterations()));
}

void BM_IdleFrameMainMenu(benchmark::State& state) { idleFrames(state, "Main Menu"); }
BENCHMARK(BM_IdleFrameMainMenu)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameKitchen(benchmark::State& state) { idleFrames(state, "Test Kitchen"); }
BENCHMARK(BM_IdleFrameKitchen)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qf
