#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "support/game/past_games.h"

namespace quendale {
namespace {

// With the file written and any level-up paid.
void RecordGameAfterTenThousand(benchmark::State& state) {
    BenchGame game;
    StoreWins(game.dataFolder.Path(), {{6'000, GAME_MODE::CAMPAIGN, "1"}, {4'000, GAME_MODE::CLASSIC, "12"}});
    game.Start();
    for ([[maybe_unused]] auto _ : state) RecordWins({1, GAME_MODE::CLASSIC, "3"});
}
BENCHMARK(RecordGameAfterTenThousand)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendale
