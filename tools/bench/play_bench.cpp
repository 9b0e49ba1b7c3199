#include <benchmark/benchmark.h>

#include "drive/driver.h"
#include "game/config/start_up.h"
#include "game/modes/classic/classic_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/puzzle/qd_data.h"
#include "support/console_capture.h"
#include "support/game/board_moves.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

// The finger reaches another cell in every frame, on a board that is half solved.
void FrameWhileDraggingOnThirteenByThirteen(benchmark::State& state) {
    constexpr int kSide = 13;
    constexpr int kWordsFound = 7;
    const ConsoleCapture quiet;
    const TempFolder data;
    const TempFolder scratch;
    Driver game(
        {.dataFolder = data.Path(), .size = Vec2{1080, 1920}},
        {.stateFolder = scratch / "state", .cacheFolder = scratch / "cache", .seed = 1, .locale = "en-US"});
    while (!*gameInitialized) game.Frames(1);
    game.Wait(3);
    ScreenManager::Instance().ClosePopup(true);
    ClassicManager::Instance().StartGame(LevelData().GetCategory("1"), Macros::classicDificulties.back());
    for (int word = 0; word < kWordsFound; ++word) FindNextWord(game);
    game.Wait(2);

    const BoardOnScreen board = ReadBoard(game);
    const auto onDiagonal = [&](std::size_t step) {
        return board.cells.at(step * (kSide + 1)).rect.Centre();
    };
    game.Down(onDiagonal(0));
    int frame = 0;
    for ([[maybe_unused]] auto _ : state)
        game.Move(onDiagonal(static_cast<int>(PingPong(++frame, kSide - 1))));
    state.counters["draw_calls"] = game.Shot(scratch / "frame.png");
}
BENCHMARK(FrameWhileDraggingOnThirteenByThirteen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quendale
