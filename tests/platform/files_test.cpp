/*
 * Checks that files are replaced whole or not at all, under a full disk, a killed writer and links
 * planted in the way. A write goes to a draft beside the file, which then takes the file's name,
 * so several tests look at save.tmp or count what is left in the folder. Others cover setting
 * damaged files aside, the lock on a data folder, access rights and the check that a folder can be
 * read.
 */
#include "platform/files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <system_error>

#include "platform/folder_lock.h"
#include "support/console_capture.h"
#include "support/full_disk.h"
#include "support/patience.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AMissingFileIsNothingAndAnUnreadableOneIsAnError) {
    const TempFolder folder;
    EXPECT_EQ(ReadFile(folder / "absent"), std::nullopt);
    // A folder is there but cannot be read as a file, which must not pass for a missing one.
    EXPECT_THROW(ReadFile(folder.Path()), std::system_error);
}

TEST(Files, WritesOnlyWhenTheBytesDiffer) {
    const TempFolder folder;
    const fs::path file = folder / "new/save";
    WriteFileAtomically(file, "one");
    // Holds on to the first file itself. As long as both names lead to the same file nothing was
    // replaced; after a real write the link still shows the old bytes.
    fs::create_hard_link(file, folder / "first");

    WriteFileAtomically(file, "one");
    EXPECT_TRUE(fs::equivalent(file, folder / "first"));

    WriteFileAtomically(file, "two");
    EXPECT_EQ(ReadFile(file), "two");
    EXPECT_EQ(ReadFile(folder / "first"), "one");
}

TEST(Files, AFullDiskLeavesTheOldContentAndNoLitter) {
    const TempFolder folder;
    WriteFileAtomically(folder / "save", "old");
    // The full disk lasts for this one call, so the checks afterwards run under normal conditions.
    const auto write = [&] {
        const FullDisk disk(8);
        WriteFileAtomically(folder / "save", "more than the disk has room for");
    };

    EXPECT_THROW(write(), std::system_error);
    EXPECT_EQ(ReadFile(folder / "save"), "old");
    // The one entry is the save itself; a draft left behind would make two.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, AKilledWriterLeavesTheOldOrTheNewContent) {
    const TempFolder folder;
    const fs::path file = folder / "save";
    // They differ in letter and length, so a cut or mixed file matches neither.
    const std::array contents{std::string(1 << 20, 'a'), std::string(1 << 21, 'b')};
    WriteFileAtomically(file, contents[0]);

    for (std::uintmax_t round = 0; round < 16; ++round) {
        ChildProcess writer([&] {
            // Turn 0 repeats what the file already holds and is skipped. From turn 1 on the
            // contents alternate, so each turn really writes.
            for (std::size_t turn = 0;; ++turn) WriteFileAtomically(file, contents[turn % 2]);
        });
        ASSERT_TRUE(writer.Started());
        // Each round strikes when a write has come a little further.
        const auto writtenSoFar = [&] {
            std::error_code absent;
            // Round 0 asks only that the draft exists, round 15 for 983040 bytes, which is still
            // below the smaller content. On an error file_size returns the largest number and
            // would pass the comparison, hence the second condition.
            return fs::file_size(folder / "save.tmp", absent) >= round << 16 && !absent;
        };
        ASSERT_TRUE(Eventually(writtenSoFar)) << "no write went through save.tmp in round " << round;
        writer.Kill();

        const auto found = ReadFile(file);
        ASSERT_TRUE(found == contents[0] || found == contents[1]) << "round " << round;
        // The killed writer may have left its draft, and the next write must get past it.
        WriteFileAtomically(file, "what the killed writer left does not block the next");
        // Puts the starting content back, on which the next round relies.
        WriteFileAtomically(file, contents[0]);
    }
}

TEST(Files, ADamagedFileNeverReplacesAnEarlierOne) {
    const TempFolder folder;
    const ConsoleCapture log;
    for (const char* content : {"first", "second"}) {
        WriteFileAtomically(folder / "save", content);
        // The second damaged file finds save.damaged taken and gets a number instead of replacing
        // it.
        SetAsideDamaged(folder / "save", "cut short");
    }
    EXPECT_FALSE(fs::exists(folder / "save"));
    EXPECT_EQ(ReadFile(folder / "save.damaged"), "first");
    EXPECT_EQ(ReadFile(folder / "save.2.damaged"), "second");
    EXPECT_EQ(log.Count("cut short"), 2);
}

TEST(FolderLock, KeepsASecondGameOutUntilTheFirstEnds) {
    const TempFolder folder;
    const auto lock = [&] { FolderLock second(folder / "data"); };
    {
        const FolderLock first(folder / "data");
        // Both locks belong to one process, so the lock has to hold between two objects, not just
        // between two processes.
        EXPECT_THAT(lock, ThrowsMessage<std::runtime_error>(HasSubstr("is in use")));
    }
    EXPECT_NO_THROW(lock());
    // The path leads through .lock, which is a file, so no folder can be made there.
    EXPECT_THAT([&] { FolderLock inAFile(folder / "data/.lock/data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot use the data folder")));
}

// Sets the umask for as long as it lives.
class ScopedUmask {
public:
    // umask returns the mask it replaces, which the destructor puts back. The mask belongs to the
    // whole process.
    explicit ScopedUmask(mode_t mask) : before(umask(mask)) {}
    ~ScopedUmask() { umask(before); }
    ScopedUmask(const ScopedUmask&) = delete;
    ScopedUmask& operator=(const ScopedUmask&) = delete;

private:
    mode_t before;
};

fs::perms AccessOf(const fs::path& path) {
    // Looks at the entry itself and does not follow a link.
    return fs::symlink_status(path).permissions();
}

TEST(Files, EveryFileAndFolderMadeIsItsOwnersAloneWhateverTheUmask) {
    const TempFolder folder;
    // A mask of 0 takes no rights away, so whatever is too open here was asked for by the code
    // under test.
    const ScopedUmask permissive(0);
    WriteFileAtomically(folder / "saves/deep/record", "1");
    AppendToFile(folder / "journal/lines", "1\n");
    MakeFolders(folder / "made/twice");
    // Making a folder that already exists must succeed and leave its rights alone.
    MakeFolders(folder / "made/twice");
    const FolderLock lock(folder / "locked");

    constexpr auto kFile = fs::perms::owner_read | fs::perms::owner_write;
    for (const char* file : {"saves/deep/record", "journal/lines", "locked/.lock"}) {
        EXPECT_EQ(AccessOf(folder / file), kFile) << file;
    }
    for (const char* made : {"saves", "saves/deep", "journal", "made", "made/twice", "locked"}) {
        EXPECT_EQ(AccessOf(folder / made), fs::perms::owner_all) << made;
    }
    EXPECT_THAT([&] { MakeFolders(folder / "saves/deep/record/below"); },
                ThrowsMessage<std::system_error>(HasSubstr("Not a directory")));
}

TEST(Files, AReplacementNeverWritesThroughALinkPlantedAsItsDraft) {
    const TempFolder folder;
    WriteFileAtomically(folder / "victim", "untouched");
    for (const Draft draft : {Draft::Reused, Draft::Unique}) {
        fs::create_symlink(folder / "victim", folder / "record.tmp");
        try {
            WriteFileAtomically(folder / "record", "new", draft);
        } catch (const std::system_error&) {
            // A draft that cannot be made safely may fail the write; it must not go elsewhere.
        }
        EXPECT_EQ(ReadFile(folder / "victim"), "untouched");
        // Removes the link, not the file it points to, and does not fail if the write has already
        // taken it away.
        fs::remove(folder / "record.tmp");
    }
    // At least one of the two writes must have gone through; refusing both would be no solution.
    EXPECT_EQ(ReadFile(folder / "record"), "new");
}

TEST(Files, TheCheckOfAFolderReadsEveryFileAndNamesTheFirstThatCannotBeRead) {
    const TempFolder folder;
    const fs::path data = folder / "data";
    // The folder does not exist yet, which counts as readable.
    EXPECT_NO_THROW(CheckReadable(data, {}));
    WriteFileAtomically(data / "record", "1");
    MakeFolders(data / "own");
    // A folder of this name and the draft below are passed over, and own is exempt by the list.
    // The plain folder made later is not.
    MakeFolders(data / "record.damaged");
    WriteFileAtomically(data / "left.tmp", "");
    EXPECT_NO_THROW(CheckReadable(data, {"own"}));

    const auto refused = [&](const char* reason) {
        return ThrowsMessage<UnreadableFile>(
            HasSubstr(fmt::format("{}: {}", (data / "odd").string(), reason)));
    };
    MakeFolders(data / "odd");
    EXPECT_THAT([&] { CheckReadable(data, {"own"}); }, refused("Is a directory"));
    fs::remove(data / "odd");
    // Opening a pipe for reading would normally wait for a writer, so the check has to refuse it
    // without getting stuck.
    ASSERT_EQ(mkfifo((data / "odd").c_str(), 0600), 0);
    EXPECT_THAT([&] { CheckReadable(data, {"own"}); }, refused("Invalid argument"));
    fs::remove(data / "odd");
    // Reading the memory of a process at its start fails as a bad disk does.
    fs::create_symlink("/proc/self/mem", data / "odd");
    EXPECT_THAT([&] { CheckReadable(data, {"own"}); }, refused("Input/output error"));
    EXPECT_THAT([&] { ReadFile(data / "odd"); }, refused("Input/output error"));
}

}  // namespace
}  // namespace quendale
