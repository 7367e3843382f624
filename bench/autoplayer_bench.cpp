// The autoplayer's whole-job run in the "Table 1" scene: game seconds played per wall second
// (goal: a full job in under a second, at least 1000 times real time). The job's set-up and
// the scene's load are outside the measured time.
#include "restaurants/Table1Autoplay.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace qf {
namespace {

void BM_AutoplayerWholeJob(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const int job = static_cast<int>(state.range(1));
    double played = 0.0;
    bool won = true;
    // Each run is destroyed in the next pause, so tearing the scene down is not measured either.
    std::unique_ptr<test::r1::Table1Job> run;
    for (auto _ : state) {
        state.PauseTiming();
        run = std::make_unique<test::r1::Table1Job>(level, job);
        std::string why;
        if (!run->load(why)) {
            state.SkipWithError(why.c_str());
            break;
        }
        state.ResumeTiming();
        const test::AutoplayResult r = run->play();
        played += r.seconds;
        won = won && r.won;
    }
    run.reset();
    state.counters["game_s_per_wall_s"] = benchmark::Counter(played, benchmark::Counter::kIsRate);
    state.counters["game_s_per_job"] = benchmark::Counter(played / static_cast<double>(state.iterations()));
    state.SetLabel(std::string("level ") + std::to_string(level) + " job " + std::to_string(job) + (won ? ", won" : ", LOST"));
}
// The first job, a mid-restaurant one, the last level's first job and its clocked third job.
BENCHMARK(BM_AutoplayerWholeJob)->Args({1, 1})->Args({10, 1})->Args({20, 1})->Args({20, 3})->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qf
