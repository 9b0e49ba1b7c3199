#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/bench_game.h"

namespace quendale {
namespace {

constexpr int kFramesBetweenFlings = 30;

// As hard as a thumb can: 1200 pixels in five frames.
void Fling(Driver& game) {
    Vec2 finger{540, 1600};
    game.Down(finger);
    for (int frame = 0; frame < 5; ++frame) game.Move(finger += {0, -240});
    game.Up(finger);
}

// The frames in which a row is built are the slow ones, so the figure to watch is the 99th percentile.
void FrameWhileFlingingTheMap(benchmark::State& state) {
    BenchGame bench;
    bench.Start();
    bench.OpenMap();
    Driver& game = bench.Game();

    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto _ : state) {
        if (milliseconds.size() % kFramesBetweenFlings == 0) Fling(game);
        const FrameReport frame = game.Frames(1);
        if (frame.changed == 0) return state.SkipWithError("the map stands still");
        milliseconds.push_back(frame.worstMilliseconds);
        state.SetIterationTime(frame.worstMilliseconds / 1000);
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_ms"] = milliseconds.back();
}
BENCHMARK(FrameWhileFlingingTheMap)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3000);

}  // namespace
}  // namespace quendale
