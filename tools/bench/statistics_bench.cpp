#include <benchmark/benchmark.h>

#include "support/game/game_test.h"
#include "support/game/past_games.h"

namespace quendale {
namespace {

// The assembled game of a player who has been at it for years.
class VeteranGame final : public GameTest {
public:
    VeteranGame() {
        StoreWins(dataFolder.Path(), {{6'000, GAME_MODE::CAMPAIGN, "1"}, {4'000, GAME_MODE::CLASSIC, "12"}});
        Start();
    }

private:
    void TestBody() override {}
};

// With the file written and any level-up paid.
void RecordGameAfterTenThousand(benchmark::State& state) {
    VeteranGame game;
    for ([[maybe_unused]] auto _ : state) RecordWins({1, GAME_MODE::CLASSIC, "3"});
}
BENCHMARK(RecordGameAfterTenThousand)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendale
