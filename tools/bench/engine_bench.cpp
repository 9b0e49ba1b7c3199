/*
 * Measures the engine on one large scene in three ways. Two benchmarks time a world tick together
 * with the recording of its draw list, first with nothing changing and then with one tile turning.
 * The third records a frame beforehand and times only the batcher, with a GPU that does nothing.
 */
#include <benchmark/benchmark.h>

#include "bench/idle_gpu.h"
#include "engine/render/batcher.h"
#include "engine/scene/world.h"
#include "engine/sdl/sdl_font_metrics.h"
#include "engine/sdl/sdl_rasteriser.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/place.h"
#include "engine/ui/stage.h"
#include "platform/files.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

constexpr int kColumns = 25;
constexpr int kRows = 40;
constexpr double kFrame = 1.0 / 60;

// 2,000 objects: a thousand rounded tiles with a letter on each.
struct TileScene {
    // The members are initialised before this body runs, so the world and its canvas already exist
    // here.
    TileScene() {
        Provide<FontMetrics>(std::make_shared<SdlFontMetrics>());
        canvas.Add<Canvas>();
        for (int i = 0; i < kColumns * kRows; ++i) {
            const int row = i / kColumns;
            // Tiles of 40 units on a pitch of 43 leave gaps of 3. Tile 26 is in row 1, column 1,
            // at (43, 43).
            const Vec2 offset = Vec2(i % kColumns, row) * 43;
            SceneObject& tile = canvas.AddChild("tile", place::At(place::kBottomLeft, {40, 40}, offset));
            tile.Add<Image>(Sprite::RoundedBox(10), ImageMode::Sliced);
            tile.AddChild("letter", place::Fill())
                .Add<Label>(std::string(1, 'A' + i % 26), TextStyle{.size = 28});
        }
        // The first frame, with all objects new, is run here so that no benchmark loop includes
        // it.
        RunFrame();
    }

    bool RunFrame() {
        world.Tick(kFrame);
        return recorder.Record();
    }

    // The order of these members matters: the world needs the folder's path and the canvas needs
    // the world. Destruction runs backwards, so the world is gone before its folder is removed.
    TempFolder folder;
    World world{{.assetsFolder = AssetsFolder(), .dataFolder = folder.Path()}};
    SceneObject& canvas = world.Root().AddChild("Canvas");
    FrameRecorder recorder;
};

void FrameOf2000StillObjects(benchmark::State& state) {
    TileScene scene;
    int drawn = 0;
    // Adds one for each frame in which `Record` returns true.
    for ([[maybe_unused]] auto _ : state) drawn += scene.RunFrame();
    state.counters["drawn"] = drawn;
}
BENCHMARK(FrameOf2000StillObjects)->Unit(benchmark::kMillisecond);

void FrameOf2000ObjectsWithOneTurning(benchmark::State& state) {
    TileScene scene;
    for ([[maybe_unused]] auto _ : state) {
        // A new angle for each frame number, starting over after 359: frame 725 gives 5.
        scene.canvas.Child(0).Transform().SetRotation(static_cast<float>(Time().frame % 360));
        scene.RunFrame();
    }
}
BENCHMARK(FrameOf2000ObjectsWithOneTurning)->Unit(benchmark::kMillisecond);

void Batching2000Objects(benchmark::State& state) {
    const TileScene scene;
    SdlRasteriser rasteriser;
    IdleGpu gpu;
    Batcher batcher(rasteriser, gpu);
    // The batcher and rasteriser are made once, outside the loop, so what they keep carries over
    // between passes. The counter holds the figure of the last pass.
    for ([[maybe_unused]] auto _ : state) state.counters["draw_calls"] = batcher.Draw(scene.recorder.Frame());
}
BENCHMARK(Batching2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendale
