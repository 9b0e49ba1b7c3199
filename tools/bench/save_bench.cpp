/*
 * Times two pieces of saving. One forces SaveManager to save into a temporary folder while a
 * single one of nine registered components changes between saves. The other turns ten thousand
 * in-memory records into JSON text and packs it. Set-up stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "kit/essentials/save_file.h"
#include "kit/essentials/save_manager.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

// About two kilobytes, as a manager has after some weeks of play.
struct TypicalSaver : Component, ISaveable {
    explicit TypicalSaver(int number) : number(number) {}

    // The number keeps the nine ids apart on one object, from manager_0 to manager_8.
    std::string SaveId() const override { return fmt::format("manager_{}", number); }
    Json Save() const override {
        // Sixty strings of 29 characters, with quotes and commas, come to about 1,920 bytes,
        // nearly the whole record.
        return {{"coins", coins},
                {"on", true},
                {"levels", std::vector<std::string>(60, "12_3;1;3;48210;20260314100000")}};
    }

    int number;
    int coins = 0;
};

void ForcedSaveOfNineRecordsOneChanged(benchmark::State& state) {
    const TempFolder folder;
    World world({.dataFolder = folder.Path()});
    SceneObject& managers = world.Root().AddChild("managers");
    auto& saves = managers.Add<SaveManager>();
    for (int number = 0; number < 9; ++number) saves.Register(managers.Add<TypicalSaver>(number));
    // Saves all nine once untimed, so the first timed pass starts from stored records too.
    saves.ForceSaveNow();

    for ([[maybe_unused]] auto _ : state) {
        // Save writes the coins, so this gives one record new content before each save.
        ++managers.Require<TypicalSaver>().coins;
        saves.ForceSaveNow();
    }
}
BENCHMARK(ForcedSaveOfNineRecordsOneChanged)->Unit(benchmark::kMillisecond)->UseRealTime();

struct TypicalRecord {
    std::string board = "CLASSIC_12_MEDIUM";
    std::string category = "12";
    int milliseconds = 48210;
    int count = 3;
    bool won = true;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("boardID", board);
        field("categoryID", category);
        field("time", milliseconds);
        field("success", won);
        for (const char* name : {"gameMode", "stars", "letterHints", "bombHints", "fanHints"})
            field(name, count);
    }
};

void PackTenThousandRecords(benchmark::State& state) {
    const std::vector<TypicalRecord> records(10'000);
    // ToJsonText runs inside the loop, so the figure covers serialising as well as packing.
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(save_file::Pack(ToJsonText(records)));
}
BENCHMARK(PackTenThousandRecords)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quendale
