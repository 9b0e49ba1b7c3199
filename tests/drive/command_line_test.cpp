#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/text.h"
#include "support/patience.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Runs the built programs with no display, from a folder that is also their home.
class CommandLine : public testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::string out;
        std::vector<std::string> errorLines;
    };

    Outcome Run(std::string_view program, std::string_view arguments, std::string_view input = "") {
        WriteFileAtomically(home / "in", input);
        // No sound device is looked for, and a run that hangs is ended.
        const std::string command = fmt::format(
            "cd '{0}' && timeout --kill-after=5 {1} env -i HOME='{0}' SDL_AUDIODRIVER=dummy '{2}' {3} "
            "<in >out 2>err",
            home.Path().string(), std::chrono::duration_cast<std::chrono::seconds>(kPatience).count(),
            (AssetsFolder().parent_path() / program).string(), arguments);
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), *ReadFile(home / "out"),
                Split(*ReadFile(home / "err"), '\n', EmptyPieces::Drop)};
    }

    void ExpectRefusal(std::string_view program, std::string_view arguments, const std::string& complaint) {
        const Outcome outcome = Run(program, arguments);
        EXPECT_EQ(outcome.status, EXIT_FAILURE) << program << " " << arguments;
        EXPECT_THAT(outcome.errorLines, ElementsAre(HasSubstr(complaint))) << program << " " << arguments;
    }

    TempFolder home;
};

TEST_F(CommandLine, BothProgramsRefuseABadStartInOneLine) {
    WriteFileAtomically(home / "bad.json", R"({"backend_url": "http://example.com"})");
    const FolderLock otherGame(home / "busy");
    for (const char* program : {"quendale", "quendale-drive"}) {
        ExpectRefusal(program, "--colour red", "--colour");
        ExpectRefusal(program, "--size 0x800", "--size");
        ExpectRefusal(program, "--config missing.json", "missing.json");
        ExpectRefusal(program, "--config bad.json", "backend_url");
        ExpectRefusal(program, "--data-dir bad.json/saves", "bad.json/saves");
        ExpectRefusal(program, "--data-dir busy", "busy");
    }
    ExpectRefusal("quendale", "", "no display");
    ExpectRefusal("quendale-drive", "--now tomorrow", "--now");
    ExpectRefusal("quendale-drive", "--seed many", "--seed");
}

TEST_F(CommandLine, HelpAndVersionStartNoGame) {
    EXPECT_THAT(Run("quendale", "--help").out, HasSubstr("--data-dir"));
    const Outcome version = Run("quendale", "--version");
    EXPECT_EQ(version.status, EXIT_SUCCESS);
    EXPECT_THAT(version.out, testing::StartsWith("quendale "));
    EXPECT_FALSE(std::filesystem::exists(home / ".local"));
}

TEST_F(CommandLine, TheSameSeedGivesTheDriverTheSameRun) {
    const auto lastAnswer = [&](std::string_view folder) {
        const Outcome outcome =
            Run("quendale-drive", fmt::format("--data-dir {} --seed 7 --now 2026-03-14T10:00:00", folder),
                "wait 10\nview\n");
        EXPECT_EQ(outcome.status, EXIT_SUCCESS);
        return Split(outcome.out, '\n').at(1);
    };
    EXPECT_EQ(lastAnswer("first"), lastAnswer("second"));
    EXPECT_EQ(ReadFile(home / "first/device_id").value(), ReadFile(home / "second/device_id").value());
}

}  // namespace
}  // namespace quendale
