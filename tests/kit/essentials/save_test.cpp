/*
 * Follows saved records from memory to disk and back, including what happens when files are
 * damaged, unreadable or the disk is full. SaveManager asks its registered savers for records and
 * writes one file for each, plus a file named "save" that holds all of them by id.
 * PersistentDataHelper types load and save a file of their own. Both pass through save_file, which
 * scrambles the text, so tests use StoredText to compare contents. The order of registering,
 * saving and destroying matters throughout.
 */
#include <gmock/gmock.h>

#include <set>

#include "kit/essentials/bare_json.h"
#include "kit/essentials/persistent_data_helper.h"
#include "kit/essentials/save_manager.h"
#include "kit/essentials/saveable_manager.h"
#include "kit/essentials/u_dictionary.h"
#include "platform/files.h"
#include "support/full_disk.h"
#include "support/world_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Purse : Component, ISaveable {
    Purse(std::string id, Json record) : id(std::move(id)), record(std::move(record)) {}
    std::string SaveId() const override { return id; }
    Json Save() const override { return record; }
    // Spoils the record on destruction, so a save made too late would store -1 and be noticed.
    void OnDestroy() override { record = {{"coins", -1}}; }

    std::string id;
    Json record;
};

struct Diary : PersistentDataHelper<Diary> {
    // The 5 is what a test sees when loading has fallen back to defaults.
    int coins = 5;
    UDictionary<int, std::string> pages;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("coins", coins);
        field("pages", pages);
    }
};

class Saving : public WorldTest {
public:
    // Ends the world while this class's members still exist. The manager's isInitialized callback
    // reads the initialized field through this; left to the base destructor, the world would end
    // after that field was gone.
    ~Saving() override { world.reset(); }

protected:
    Saving() {
        Build<SaveManager>([this](SaveManager& manager) {
            manager.saveInterval = 10;
            manager.isInitialized = [this] { return initialized; };
        });
        // Lets the manager start up before a test registers its first saver.
        Frames();
    }

    static SaveManager& Saves() { return *SaveManager::Instance(); }

    Purse& AddPurse(const std::string& id, int coins) {
        Purse& purse = Spawn<Purse>(id, Json{{"coins", coins}});
        Saves().Register(purse);
        return purse;
    }

    // 0 when nothing readable is stored.
    static int StoredCoins(std::string_view id) {
        const auto record = SaveManager::LoadSave(id);
        return record ? (*record)["coins"].AsInt() : 0;
    }

    std::string StoredText(const std::string& name) const {
        // A missing file makes value() throw, so the test fails there and does not compare an
        // empty text.
        return save_file::Unpack(ReadFile(dataFolder / name).value());
    }

    // The set sorts the names, which is why the expected lists are in alphabetical order.
    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path())) {
            names.insert(entry.path().filename());
        }
        return names;
    }

    bool initialized = true;
};

TEST(SaveFile, TheScrambleKeepsItsRhythmThroughALongFile) {
    std::string plain;
    std::string scrambled;
    for (int period = 0; period < 50; ++period) {
        plain += "000000000";
        // The shifts run 2, 3, ... 9, 1 and then repeat, so nine characters '0' become 234567891.
        // Fifty rounds make 450 characters, enough to show a rhythm that slips at some inner
        // boundary.
        scrambled += "234567891";
    }
    save_file::Encode(plain);
    EXPECT_EQ(plain, scrambled);
}

TEST_F(Saving, WritesTheseExactBytes) {
    AddPurse("purse", 50);
    Saves().ForceSaveNow();

    // {coins:50} is e2NvaW5zOjUwfQ== in Base64, whose bytes rise by 2, 3, ... 9, 1, 2, ...
    EXPECT_EQ(ReadFile(dataFolder / "purse"), "g5R{g^=\x83PlX{kWDE");
    EXPECT_EQ(StoredText("save"), "{purse:{coins:50}}");
}

TEST_F(Saving, WritesNothingUntilTheGameIsInitialised) {
    initialized = false;
    AddPurse("purse", 1);
    // Tries the forced save, the pause and the interval of 10 seconds in turn; none may write
    // while initialized is false.
    Saves().ForceSaveNow();
    world->SetPaused(true);
    Wait(11);
    EXPECT_THAT(Files(), IsEmpty());

    initialized = true;
    // A single frame is enough to write once the game is ready, without a new request.
    Frames();
    EXPECT_EQ(StoredCoins("purse"), 1);
}

TEST_F(Saving, HappensOnTheIntervalAndOnAPauseButNotOnResuming) {
    // Refers into the purse's own record, so the assignments below change what its next Save
    // returns.
    Json& coins = AddPurse("purse", 1).record["coins"];
    Wait(9);
    EXPECT_EQ(StoredCoins("purse"), 0);
    Wait(2);
    EXPECT_EQ(StoredCoins("purse"), 1);

    coins = 2;
    world->SetPaused(true);
    coins = 3;
    world->SetPaused(false);
    // The pause stored 2; the 3 set during the pause is not written by resuming.
    EXPECT_EQ(StoredCoins("purse"), 2);

    // Turning the clock back a day must not delay the next save, so the interval cannot be
    // measured by wall-clock time.
    world->SetWallClock(UtcNow() - std::chrono::days(1));
    Wait(11);
    EXPECT_EQ(StoredCoins("purse"), 3);
}

TEST_F(Saving, MakesItsLastRunWhileTheSaversAreWholeAndSkipsThoseThatLeft) {
    AddPurse("destroyed", 1).Object().Destroy();
    Saves().Unregister(AddPurse("unregistered", 2));
    // AddPurse has already registered this purse; the second attempt is logged and has no other
    // effect.
    Saves().Register(AddPurse("twice", 3));
    EXPECT_EQ(log.Count("The ISaveable twice has already been registed"), 1);
    Frames();

    // Ending the world triggers the last save. The stored 3, not the -1 from OnDestroy, shows that
    // it runs before the savers are destroyed.
    Restart();
    EXPECT_THAT(Files(), ElementsAre("save", "twice"));
    EXPECT_EQ(StoredCoins("twice"), 3);
}

TEST_F(Saving, KeepsTheLastRecordOfASaveableManagerWhenItsOwnEndComes) {
    struct Bank : SaveableManager<Bank> {
        std::string SaveId() const override { return "bank"; }
        Json Save() const override { return {{"coins", 9}}; }
    };
    // Bank is not registered by the test, as its base class sees to that. It goes before the
    // manager does, so the manager must still hold its record when its own destruction makes the
    // last save.
    Spawn<Bank>().Object().DestroyNow();
    Saves().Object().DestroyNow();

    EXPECT_EQ(StoredText("save"), "{bank:{coins:9}}");
}

TEST_F(Saving, GoesOnPastASaverWhoseRecordHasAHole) {
    Purse& broken = AddPurse("broken", 1);
    Purse& sound = AddPurse("sound", 1);
    Saves().ForceSaveNow();

    // A null inside a record makes saving that record fail. It is tried twice, by Save and by
    // ForceSaveNow, hence two log entries.
    broken.record["coins"] = nullptr;
    sound.record["coins"] = 2;
    Saves().Save(broken);
    Saves().ForceSaveNow();

    EXPECT_EQ(log.Count("An exception occured while saving broken"), 2);
    // The common file keeps the last good record of "broken", while "sound" moves on to 2.
    EXPECT_EQ(StoredText("save"), "{broken:{coins:1},sound:{coins:2}}");
    EXPECT_EQ(StoredCoins("broken"), 1);
}

TEST_F(Saving, LosesNothingOnAFullDiskAndCatchesUpAfterwards) {
    Purse& purse = AddPurse("purse", 1);
    Diary diary = Diary::Load("diary");
    Saves().ForceSaveNow();
    ASSERT_TRUE(diary.Save());

    purse.record["coins"] = diary.coins = 2;
    {
        // The disk is full just inside these braces, so the save after them can succeed.
        const FullDisk disk(4);
        Saves().ForceSaveNow();
        EXPECT_FALSE(diary.Save());
    }
    EXPECT_TRUE(log.Has("while saving purse") && log.Has("while saving save") && log.Has("diary.dat"));
    // The same three names as before mean that the failed writes left no partial files behind.
    EXPECT_THAT(Files(), ElementsAre("diary.dat", "purse", "save"));
    EXPECT_EQ(StoredCoins("purse"), 1);
    EXPECT_EQ(Diary::Load("diary").coins, 5);

    Saves().ForceSaveNow();
    // A failed write must not mark the record as stored; otherwise this save would see no change
    // and leave the old 1 in the file.
    EXPECT_EQ(StoredCoins("purse"), 2);
}

TEST_F(Saving, SetsEveryKindOfDamagedFileAsideAndGoesOnWithDefaults) {
    using save_file::Pack;
    const std::string whole = Pack(R"({"coins":123456})");
    std::string noise(4096, '\0');
    for (char& byte : noise) byte = static_cast<char>(Random().Range(0, 256));
    // The cases run from outside to inside: an empty file, files cut short, random bytes raw and
    // packed, text that was not packed, nesting 200,000 levels deep, then well-formed texts whose
    // top level or "coins" has the wrong kind or does not fit an integer.
    const std::vector<std::string> damaged = {
        "",
        whole.substr(0, whole.size() - 1),
        whole.substr(0, 16),
        noise,
        Pack(noise),
        R"({"coins":1})",
        Pack(R"({"coins":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"),
        Pack("[1,2]"),
        Pack("null"),
        Pack(R"({"coins":{"gold":1}})"),
        Pack(R"({"coins":"many"})"),
        Pack(R"({"coins":1e99})"),
    };
    // An undamaged file in the same folder must still be readable after all the rounds.
    WriteFileAtomically(dataFolder / "neighbour", whole);

    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        log.Clear();
        for (const char* name : {"purse", "diary.dat"}) WriteFileAtomically(dataFolder / name, damaged[i]);

        EXPECT_EQ(StoredCoins("purse"), 0);
        EXPECT_EQ(Diary::Load("diary").coins, 5);

        // One error for each of the two files, no matter how the damage shows itself.
        EXPECT_EQ(log.Lines(console::Level::Error).size(), 2u);
        // Earlier copies are kept: the first round gives "purse.damaged", the second
        // "purse.2.damaged" and so on, each with the bytes it was found with.
        const std::string ending = i == 0 ? ".damaged" : fmt::format(".{}.damaged", i + 1);
        EXPECT_EQ(ReadFile(dataFolder / ("purse" + ending)), damaged[i]);
        EXPECT_EQ(ReadFile(dataFolder / ("diary.dat" + ending)), damaged[i]);
    }
    EXPECT_EQ(StoredCoins("neighbour"), 123456);
}

TEST_F(Saving, AFileThatCannotBeReadIsNeitherSetAsideNorWrittenOver) {
    namespace fs = std::filesystem;
    // A folder in the file's place fails at the first read, and so does a link to the memory of a process
    // at its start, as a bad disk would.
    const std::vector<std::function<void(const fs::path&)>> unreadable = {
        [](const fs::path& path) { fs::create_directory(path); },
        [](const fs::path& path) { fs::create_symlink("/proc/self/mem", path); },
    };
    for (std::size_t i = 0; i < unreadable.size(); ++i) {
        SCOPED_TRACE(i);
        for (const char* name : {"purse", "diary.dat"}) unreadable[i](dataFolder / name);

        // Throwing keeps a file that exists but cannot be read apart from one that is absent, so
        // the caller does not start again with defaults and save over it.
        EXPECT_THROW(SaveManager::LoadSave("purse"), UnreadableFile);
        EXPECT_THROW(Diary::Load("diary"), UnreadableFile);
        Purse& purse = AddPurse("purse", 9);
        Saves().ForceSaveNow();
        // Nothing saves the diary here, so its entry keeps the type it was made with. An equal
        // type means that the purse's entry was not replaced by a regular file. symlink_status
        // looks at the link itself, not at its target.
        EXPECT_EQ(fs::symlink_status(dataFolder / "purse").type(),
                  fs::symlink_status(dataFolder / "diary.dat").type());
        EXPECT_THAT(Files(), ElementsAre("diary.dat", "purse", "save"));

        // The next round registers another purse under the same id, so this one has to leave
        // first.
        Saves().Unregister(purse);
        for (const char* name : {"purse", "diary.dat", "save"}) fs::remove(dataFolder / name);
    }
}

TEST_F(Saving, ReadsARecordTolerantlyAndSetsAMisshapenOneAsideOnce) {
    save_file::Write(dataFolder / "purse", R"({n:"12",on:"True",off:0,list:["a",7],map:{x:1}})");
    const SaveNode record = SaveManager::LoadSave("purse").value();

    // Values convert where they can: the text "12" reads as a number, "True" as true and the
    // number 7 as text. The 0 counts as false even though the default given is true.
    EXPECT_EQ(record["n"].AsInt(), 12);
    EXPECT_TRUE(record["on"].AsBool() && !record["off"].AsBool(true));
    EXPECT_THAT(record["list"].AsTexts(), ElementsAre("a", "7"));
    EXPECT_THAT(record["map"].Keys(), ElementsAre("x"));
    EXPECT_EQ(record["absent"]["deeper"].AsText("fallback"), "fallback");
    // Neither conversions nor absent fields count as damage, so the file is still in its place.
    EXPECT_THAT(Files(), ElementsAre("purse"));

    // Asking a plain value for its items is a wrong shape, and that sets the file aside although
    // it was loaded long before.
    EXPECT_THAT(record["n"].Items(), IsEmpty());
    // A second wrong shape in the same record gives the default without another error or another
    // copy.
    EXPECT_TRUE(record["list"]["x"].AsBool(true));
    EXPECT_THAT(Files(), ElementsAre("purse.damaged"));
    EXPECT_THAT(log.Lines(console::Level::Error), ElementsAre(testing::HasSubstr("n is not a list")));
}

TEST_F(Saving, WritesAnUnchangedRecordAgainOnceItsFileHasBeenSetAside) {
    AddPurse("purse", 7);
    Saves().ForceSaveNow();
    // Looks for a field inside the number 7, which gives the default and sets the purse's file
    // aside.
    ASSERT_TRUE(SaveManager::LoadSave("purse").value()["coins"]["deeper"].AsBool(true));
    ASSERT_THAT(Files(), ElementsAre("purse.damaged", "save"));

    // The record equals the one last saved, yet it must be written, since its file is no longer
    // there.
    Saves().ForceSaveNow();
    EXPECT_EQ(StoredCoins("purse"), 7);
}

TEST_F(Saving, ASelfSavingRecordLivesInItsOwnFileUntilItIsCleared) {
    Diary diary = Diary::Load("shelf", "diary");
    EXPECT_EQ(diary.FilePath(), dataFolder / "shelf/diary.dat");
    // Key 9 comes before 1 on purpose: the stored text has to keep the order of insertion, not
    // sort the keys.
    diary.pages = {{9, "z"}, {1, "a"}};
    ASSERT_TRUE(diary.Save(/*debug=*/true));

    const std::string text = R"({"coins":5,"pages":{"keys":[9,1],"values":["z","a"]}})";
    EXPECT_EQ(StoredText("shelf/diary.dat"), text);
    // The debug flag adds a readable copy beside the scrambled file.
    EXPECT_EQ(ReadFile(dataFolder / "shelf/diary.dat.txt"), text);
    EXPECT_EQ(ToJsonText(Diary::Load("shelf", "diary")), text);

    diary.Clear();
    EXPECT_EQ(Diary::Load("shelf", "diary").pages.Count(), 0u);
}

TEST(BareJson, HasBareKeysAndNoBlanks) {
    const Json record = {{"count", 3}, {"name", "x"}, {"on", true}, {"list", {1, 2.5}}};
    EXPECT_EQ(ConvertToJsonString(record), R"({count:3,name:"x",on:true,list:[1,2.5]})");
    EXPECT_EQ(ConvertToJsonString({{"name", "x"}}, /*escapeQuotes=*/true), R"({\"name\":\"x\"})");
}

TEST(BareJson, ReadsBackWhateverItWrites) {
    using namespace std::string_literals;
    for (const std::string& text : {""s, "two\r\nlines\t"s, "\"quoted\""s, "ends in \\"s, "\\n \\u0041 \\\n"s,
                                    "a:b, {c} [d]"s, "ŻÓŁĆ😀"s, "nul\0byte"s, "true"s, "12"s}) {
        // Each text serves as a key, as a value and as a list element, because keys are written
        // bare and need their own care. "true" and "12" must come back as texts, not as a boolean
        // and a number.
        const Json record = {{text, text}, {"nested", {{"list", {text, -1e-7, Json::object()}}}}};
        EXPECT_EQ(ParseBareJson(ConvertToJsonString(record)), record) << text;
    }
    // The byte C5 opens a two-byte UTF-8 character that does not follow, so it comes back as the
    // replacement character U+FFFD.
    EXPECT_EQ(ParseBareJson(ConvertToJsonString("cut \xC5")), "cut \uFFFD");
}

}  // namespace
}  // namespace quendale
