#include <benchmark/benchmark.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

#include "bench/bench_game.h"
#include "bench/idle_gpu.h"
#include "engine/render/batcher.h"
#include "engine/sdl/sdl_rasteriser.h"
#include "support/game/board_moves.h"

namespace quendale {
namespace {

// Just short of the title.
constexpr double kLoadingSeconds = 3.7;

double ThreadMilliseconds() {
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Does for each frame what the window would, short of the GPU's work, and keeps the CPU time of the dearest:
// input, game, layout, the draw list, rasterising into an atlas that starts empty, and batching.
class FrameMeter : public Tracked {
public:
    explicit FrameMeter(Driver& game) {
        game.OnFrameBegins.Subscribe(*this, [this] { began = ThreadMilliseconds(); });
        game.OnFrameEnded.Subscribe(*this, [this](const DrawList* picture) {
            // As the window does, a frame is drawn again until it is whole and sharp.
            if (picture) shown = picture;
            if (shown && (picture || batcher.AwaitsPictures())) batcher.Draw(*shown, Finish::Prompt);
            worst = std::max(worst, ThreadMilliseconds() - began);
        });
    }

    // Since the last call.
    double TakeWorst() { return std::exchange(worst, 0); }

private:
    SdlRasteriser rasteriser;
    IdleGpu gpu;
    Batcher batcher{rasteriser, gpu};
    const DrawList* shown = nullptr;
    double began = 0;
    double worst = 0;
};

// Solves the board, and taps away whatever comes before the finish popup.
void WinLevel(BenchGame& game) {
    SolveBoard(game.Game());
    while (!game.CanTap("nextButton")) {
        game.Wait(2);
        for (const char* button :
             {"UIMessagePanel/backgroundButton", "AppRater/*/closeButton", "close1Button"}) {
            if (game.CanTap(button)) game.Tap(button);
        }
    }
}

// Each counter is the dearest frame of one stretch of a run, in milliseconds. A new player starts with no
// files; one with levels solved has played before, and so has every manager's file.
void MainRoad(benchmark::State& state) {
    const int solved = static_cast<int>(state.range(0));
    for ([[maybe_unused]] auto _ : state) {
        BenchGame game;
        if (solved > 0) {
            game.GiveSolvedLevels(solved);
            game.Start();
            game.Quit();
        }
        game.Launch();
        FrameMeter meter(game.Game());
        const auto note = [&](const char* stretch) {
            benchmark::Counter& counter = state.counters[stretch];
            counter = {counter + meter.TakeWorst(), benchmark::Counter::kAvgIterations};
        };

        game.Wait(kLoadingSeconds);
        note("1_loading");
        game.Wait(4);
        game.Game().Tap({540, 60});
        game.Wait(1);
        note("2_title");
        game.OpenMap();
        note("3_map");
        game.StartLevel(solved + 1);
        note("4_board");
        WinLevel(game);
        game.Wait(4);
        note("5_win");
        game.Tap("nextButton");
        game.Wait(2);
        note("6_next");
    }
}
BENCHMARK(MainRoad)->Arg(0)->Arg(250)->Iterations(5)->Unit(benchmark::kMillisecond);

void FirstShowing(benchmark::State& state, const char* button) {
    for ([[maybe_unused]] auto _ : state) {
        BenchGame game;
        game.Start();
        FrameMeter meter(game.Game());
        game.Wait(3);
        meter.TakeWorst();
        game.Tap(button);
        game.Wait(2);
        state.SetIterationTime(meter.TakeWorst() / 1000);
    }
}
BENCHMARK_CAPTURE(FirstShowing, classic, "classicButton")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstShowing, daily, "dailyButton")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstShowing, settings, "settingsButton")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstShowing, progress, "playerButton")
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Run it alone: what other benchmarks have left in the heap would hide any growth.
void MemoryOverThreeHundredLevels(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        BenchGame game;
        game.Start();
        const FrameMeter drawing(game.Game());
        game.OpenMap();
        game.StartLevel(1);
        for (int level = 1; level <= 300; ++level) {
            WinLevel(game);
            game.log.Clear();
            if (level == 30 || level == 300)
                state.counters[fmt::format("MB_after_{}", level)] = ResidentMegabytes();
            game.Tap("nextButton");
        }
    }
}
BENCHMARK(MemoryOverThreeHundredLevels)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quendale
