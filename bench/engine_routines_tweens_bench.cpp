// Per-frame cost of live tweens and resumed routines, each beside a plain loop over as many structs.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr double frame = 1.0 / 60.0;
constexpr int tweenCount = 10'000;
constexpr int routineCount = 1'000;

class Host : public qf::Component {};

struct Scene {
    qf::Engine engine;
    std::vector<qf::Transform*> transforms;
    std::vector<Host*> hosts;

    explicit Scene(int objects) {
        for (int i = 0; i < objects; ++i) {
            qf::GameObject* o = engine.createObject("o" + std::to_string(i));
            transforms.push_back(&o->transform());
            hosts.push_back(o->addComponent<Host>());
        }
    }
    // Time moves on as in a frame; the rest of the frame is left out.
    void advance() { engine.time().advance(frame); }
};

// 10,000 live tweens on 10,000 transforms: eased moves that yoyo for ever, so none ends.
void BM_TweensUpdated(benchmark::State& state) {
    Scene scene(tweenCount);
    scene.engine.tweens().setCapacity(tweenCount, 0);
    for (int i = 0; i < tweenCount; ++i)
        scene.engine.tweens()
            .moveLocal(*scene.transforms[static_cast<size_t>(i)], {100.0f, static_cast<float>(i % 50)}, 0.5f + 0.01f * static_cast<float>(i % 7))
            .setEase(qf::Ease::OutQuad)
            .setLoops(-1, qf::LoopType::Yoyo);
    scene.advance();
    scene.engine.tweens().update(); // every tween has started
    for (auto _ : state) {
        scene.advance();
        scene.engine.tweens().update();
        benchmark::ClobberMemory();
    }
    state.counters["tweens"] = static_cast<double>(scene.engine.tweens().activeCount());
    state.SetItemsProcessed(state.iterations() * tweenCount);
}
BENCHMARK(BM_TweensUpdated)->Unit(benchmark::kMicrosecond);

// Baseline: the same eased yoyo written straight into the same transforms from plain structs.
struct PlainTween {
    qf::Transform* target;
    qf::Vec2 from, to;
    int64_t elapsed;
    int64_t duration;
};

void BM_TweensBaseline(benchmark::State& state) {
    Scene scene(tweenCount);
    std::vector<PlainTween> plain;
    for (int i = 0; i < tweenCount; ++i)
        plain.push_back({scene.transforms[static_cast<size_t>(i)], {}, {100.0f, static_cast<float>(i % 50)}, 0,
                         qf::Time::toTicks(0.5 + 0.01 * (i % 7))});
    for (auto _ : state) {
        scene.advance();
        const int64_t dt = scene.engine.time().deltaTicks();
        for (PlainTween& p : plain) {
            p.elapsed += dt;
            const int64_t loop = p.elapsed / p.duration;
            float f = static_cast<float>(static_cast<double>(p.elapsed - loop * p.duration) / static_cast<double>(p.duration));
            if (loop & 1) f = 1.0f - f;
            f = 1.0f - (1.0f - f) * (1.0f - f);
            p.target->localPosition = qf::lerp(p.from, p.to, f);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * tweenCount);
}
BENCHMARK(BM_TweensBaseline)->Unit(benchmark::kMicrosecond);

// 1,000 live routines on 1,000 components, each resumed every frame.
qf::Routine counting(int* counter) {
    for (;;) {
        ++*counter;
        co_await qf::nextFrame();
    }
}

void BM_RoutinesResumed(benchmark::State& state) {
    Scene scene(routineCount);
    std::vector<int> counters(routineCount, 0);
    for (int i = 0; i < routineCount; ++i)
        scene.hosts[static_cast<size_t>(i)]->startCoroutine(counting(&counters[static_cast<size_t>(i)]));
    for (auto _ : state) {
        scene.advance();
        scene.engine.routines().update();
        benchmark::ClobberMemory();
    }
    state.counters["routines"] = static_cast<double>(scene.engine.routines().runningCount());
    state.SetItemsProcessed(state.iterations() * routineCount);
}
BENCHMARK(BM_RoutinesResumed)->Unit(benchmark::kMicrosecond);

// Baseline: the same step kept by hand in plain structs, each with its own step function, as a
// component without routines would write it.
struct PlainRoutine {
    void (*step)(PlainRoutine&);
    int* counter;
    uint64_t waitFrame;
};

void countStep(PlainRoutine& r) { ++*r.counter; }

void BM_RoutinesBaseline(benchmark::State& state) {
    Scene scene(routineCount);
    std::vector<int> counters(routineCount, 0);
    std::vector<PlainRoutine> plain;
    for (int i = 0; i < routineCount; ++i) plain.push_back({&countStep, &counters[static_cast<size_t>(i)], 0});
    for (auto _ : state) {
        scene.advance();
        const uint64_t now = scene.engine.time().frameCount();
        for (PlainRoutine& r : plain) {
            if (r.waitFrame >= now) continue;
            r.step(r);
            r.waitFrame = now;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * routineCount);
}
BENCHMARK(BM_RoutinesBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
