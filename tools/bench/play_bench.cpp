/*
 * Times single frames of a drag across a large classic board, with the start of the game, the
 * words already found and the closing screenshot all left outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "bench/bench_game.h"
#include "game/config/macros_tables.h"
#include "game/modes/classic/classic_manager.h"
#include "game/puzzle/qd_data.h"
#include "support/game/board_moves.h"

namespace quendale {
namespace {

// The finger reaches another cell in every frame, on a board that is half solved.
void FrameWhileDraggingOnThirteenByThirteen(benchmark::State& state) {
    constexpr int kSide = 13;
    constexpr int kWordsFound = 7;
    BenchGame bench;
    bench.Start();
    Driver& game = bench.Game();
    ClassicManager::Instance().StartGame(LevelData().GetCategory("1"), Macros::classicDificulties.back());
    for (int word = 0; word < kWordsFound; ++word) FindNextWord(game);
    game.Wait(2);

    const BoardOnScreen board = ReadBoard(game);
    const auto onDiagonal = [&](int step) {
        // The cells lie row by row, so a step down the diagonal is one row and one column, 14
        // places: step 3 is cell 42, in row 3, column 3.
        return board.cells.at(static_cast<std::size_t>(step) * (kSide + 1)).rect.Centre();
    };
    // The finger stays down through the whole loop, so each move continues the same drag.
    game.Down(onDiagonal(0));
    int frame = 0;
    for ([[maybe_unused]] auto _ : state)
        game.Move(onDiagonal(static_cast<int>(PingPong(++frame, kSide - 1))));
    state.counters["draw_calls"] = game.Shot(bench.dataFolder / "frame.png");
}
BENCHMARK(FrameWhileDraggingOnThirteenByThirteen)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quendale
