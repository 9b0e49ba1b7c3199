#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "game/navigation/screen_manager.h"
#include "support/console_capture.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

// The frame that makes, lays out and first draws all the cards. That happens once a run.
void ClassicListFirstShowing(benchmark::State& state) {
    constexpr double kStartUpSeconds = 6;
    const ConsoleCapture quiet;
    for ([[maybe_unused]] auto _ : state) {
        const TempFolder folder;
        Driver game({.dataFolder = folder / "data"},
                    {.stateFolder = folder / "state", .cacheFolder = folder / "cache"});
        game.Wait(kStartUpSeconds);
        ScreenManager::Instance().Show(SCREENS::CLASSIC);
        state.SetIterationTime(game.Wait(1).worstMilliseconds / 1000);
    }
}
BENCHMARK(ClassicListFirstShowing)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendale
