#include "platform/files.h"

#include <gmock/gmock.h>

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
    EXPECT_THROW(ReadFile(folder.Path()), std::system_error);
}

TEST(Files, WritesOnlyWhenTheBytesDiffer) {
    const TempFolder folder;
    const fs::path file = folder / "new/save";
    WriteFileAtomically(file, "one");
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
    const auto write = [&] {
        const FullDisk disk(8);
        WriteFileAtomically(folder / "save", "more than the disk has room for");
    };

    EXPECT_THROW(write(), std::system_error);
    EXPECT_EQ(ReadFile(folder / "save"), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, AKilledWriterLeavesTheOldOrTheNewContent) {
    const TempFolder folder;
    const fs::path file = folder / "save";
    const std::array contents{std::string(1 << 20, 'a'), std::string(1 << 21, 'b')};
    WriteFileAtomically(file, contents[0]);

    for (std::uintmax_t round = 0; round < 16; ++round) {
        ChildProcess writer([&] {
            for (std::size_t turn = 0;; ++turn) WriteFileAtomically(file, contents[turn % 2]);
        });
        ASSERT_TRUE(writer.Started());
        // Each round strikes when a write has come a little further.
        const auto writtenSoFar = [&] {
            std::error_code absent;
            return fs::file_size(folder / "save.tmp", absent) >= round << 16 && !absent;
        };
        ASSERT_TRUE(Eventually(writtenSoFar)) << "no write went through save.tmp in round " << round;
        writer.Kill();

        const auto found = ReadFile(file);
        ASSERT_TRUE(found == contents[0] || found == contents[1]) << "round " << round;
        WriteFileAtomically(file, "what the killed writer left does not block the next");
        WriteFileAtomically(file, contents[0]);
    }
}

TEST(Files, ADamagedFileNeverReplacesAnEarlierOne) {
    const TempFolder folder;
    const ConsoleCapture log;
    for (const char* content : {"first", "second"}) {
        WriteFileAtomically(folder / "save", content);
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
        EXPECT_THAT(lock, ThrowsMessage<std::runtime_error>(HasSubstr("is in use")));
    }
    EXPECT_NO_THROW(lock());
    EXPECT_THAT([&] { FolderLock inAFile(folder / "data/.lock/data"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cannot use the data folder")));
}

}  // namespace
}  // namespace quendale
