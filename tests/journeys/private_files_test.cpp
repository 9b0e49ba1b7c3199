/*
 * Runs the game with the umask cleared, has it share a picture and store its key, then walks the
 * data and scratch folders to check the permissions of everything in them.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <filesystem>

#include "game/app/controller.h"
#include "platform/key_storage.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

namespace fs = std::filesystem;

using PrivateFiles = GameTest;

// Whatever the umask lets through, what the game keeps is for its player's eyes only.
TEST_F(PrivateFiles, EverythingTheGameMakesIsItsOwnersAlone) {
    // With no bits masked, the files show the very modes the game asked for. The umask belongs to
    // the whole process, so it is put back before the checks.
    const mode_t before = umask(0);
    Start();
    Controller::Instance().ShareVictoryScreen("01:15");
    Wait(1);
    const bool keyKept = Service<KeyStorage>().Key().has_value();
    Quit();
    umask(before);
    EXPECT_TRUE(keyKept);

    int files = 0;
    for (const fs::path& folder : {dataFolder.Path(), scratchFolder.Path()}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            // Looks at the entry itself, not at what a link points to.
            const fs::perms access = entry.symlink_status().permissions();
            if (entry.is_directory()) {
                EXPECT_EQ(access, fs::perms::owner_all) << entry.path();
            } else {
                EXPECT_EQ(access, fs::perms::owner_read | fs::perms::owner_write) << entry.path();
                ++files;
            }
        }
    }
    for (const char* made : {"state/token.key", "cache/shared_img.png"}) {
        EXPECT_TRUE(fs::exists(scratchFolder / made)) << made;
    }
    EXPECT_TRUE(fs::exists(dataFolder / "services.jsonl") && fs::exists(dataFolder / ".lock"));
    // Without a minimum, empty folders would pass the walk above.
    EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace quendale
