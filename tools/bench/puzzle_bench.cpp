#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "game/puzzle/qd_data.h"
#include "kit/essentials/save_manager.h"
#include "support/services_test.h"

namespace quendale {
namespace {

// The tests' world, with the shipped level data.
class PuzzleWorld final : public ServicesTest {
public:
    PuzzleWorld() {
        Spawn<SaveManager>();
        data.LoadInfo();
        data.ProcessData();
        Frames();
    }

    using ServicesTest::Frames;

    QDData& data = Provide<QDData>(QDData::FromResources());

private:
    void TestBody() override {}
};

void LoadAllLevelData(benchmark::State& state) {
    PuzzleWorld puzzles;
    for ([[maybe_unused]] auto _ : state) {
        const auto data = QDData::FromResources();
        data->LoadInfo();
        data->ProcessData();
    }
}
BENCHMARK(LoadAllLevelData)->Unit(benchmark::kMillisecond);

// The chunks differ in size, so each run builds a stretch of them.
void BuildChunk(benchmark::State& state) {
    constexpr int kStretch = 50;
    PuzzleWorld puzzles;
    int built = 0;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(
            puzzles.data.GetChunk(static_cast<int>(state.range(0)) + built++ % kStretch));
    }
}
BENCHMARK(BuildChunk)->Arg(0)->Arg(1'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);

// From the request to the accepted board, threads and retries included. Frames follow each other without a
// pause.
void GenerateLargestBoard(benchmark::State& state) {
    PuzzleWorld puzzles;
    QDBoard description;
    description.SetGridSize(13);
    std::vector<double> milliseconds;
    for ([[maybe_unused]] auto _ : state) {
        const double start = SystemSteadySeconds();
        description.Category = puzzles.data.GetRandomCategory();
        description.SetRandomWords(14);
        description.GenerateBoard();
        while (BoardCreator::IsRunning()) puzzles.Frames();
        milliseconds.push_back((SystemSteadySeconds() - start) * 1000);
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}
BENCHMARK(GenerateLargestBoard)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendale
