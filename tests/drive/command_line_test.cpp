/*
 * Drives the two built programs from outside, through a shell, and judges them by exit status,
 * output streams and the files they leave. Each test gets its own temporary folder, which serves
 * as working folder, as HOME and as the place of the redirected streams, so relative paths in the
 * arguments mean paths in it. Run starts a program and collects the result, and ExpectRefusal
 * builds on it for starts that must fail. Survey takes a picture of a folder, so that a refused
 * start can be shown to have changed nothing.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/text.h"
#include "support/patience.h"
#include "support/temp_folder.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Runs the built programs with no display, from a folder that is also their home.
class CommandLine : public testing::Test {
protected:
    struct Outcome {
        int status = 0;
        std::string out;
        std::vector<std::string> errorLines;
    };

    // Goes through the shell for the redirections, so the arguments are split and expanded as
    // shell words. The environment is emptied by env -i, which hides a display of the machine
    // running the tests. The redirections create out and err before the program starts, so both
    // can be read even when it writes nothing.
    Outcome Run(std::string_view program, std::string_view arguments, std::string_view input = "") {
        WriteFileAtomically(home / "in", input);
        // No sound device is looked for, and a run that hangs is ended.
        const std::string command = fmt::format(
            "cd '{0}' && timeout --kill-after=5 {1} env -i HOME='{0}' SDL_AUDIODRIVER=dummy '{2}' {3} "
            "<in >out 2>err",
            home.Path().string(), std::chrono::duration_cast<std::chrono::seconds>(kPatience).count(),
            (AssetsFolder().parent_path() / program).string(), arguments);
        // The value from system is a raw wait status, and WEXITSTATUS takes the exit code out of
        // it. A run that times out ends with the code of timeout, 124, and so matches neither
        // EXIT_SUCCESS nor EXIT_FAILURE.
        const int status = std::system(command.c_str());
        return {WEXITSTATUS(status), *ReadFile(home / "out"),
                Split(*ReadFile(home / "err"), '\n', EmptyPieces::Drop)};
    }

    // ElementsAre with one matcher demands exactly one line that is not empty on the error stream,
    // so a second complaint fails the test as surely as a missing one.
    void ExpectRefusal(std::string_view program, std::string_view arguments, const std::string& complaint) {
        const Outcome outcome = Run(program, arguments);
        EXPECT_EQ(outcome.status, EXIT_FAILURE) << program << " " << arguments;
        EXPECT_THAT(outcome.errorLines, ElementsAre(HasSubstr(complaint))) << program << " " << arguments;
    }

    TempFolder home;
};

TEST_F(CommandLine, BothProgramsRefuseABadStartInOneLine) {
    WriteFileAtomically(home / "bad.json", R"({"backend_url": "http://example.com"})");
    // The test process holds this lock to the end of the test, which makes the folder one in use
    // for every program started below.
    const FolderLock otherGame(home / "busy");
    for (const char* program : {"quendale", "quendale-drive"}) {
        ExpectRefusal(program, "--colour red", "--colour");
        ExpectRefusal(program, "--size 0x800", "--size");
        ExpectRefusal(program, "--config missing.json", "missing.json");
        ExpectRefusal(program, "--config bad.json", "backend_url");
        // bad.json is a regular file, so no folder can be made beneath it.
        ExpectRefusal(program, "--data-dir bad.json/saves", "bad.json/saves");
        ExpectRefusal(program, "--data-dir busy", "busy");
    }
    ExpectRefusal("quendale", "", "no display");
    ExpectRefusal("quendale-drive", "--now tomorrow", "--now");
    ExpectRefusal("quendale-drive", "--seed many", "--seed");
}

TEST_F(CommandLine, ABadOptionsLinePointsToTheHelp) {
    const FolderLock otherGame(home / "busy");
    for (const char* program : {"quendale", "quendale-drive"}) {
        for (const char* option : {"--colour red", "--size 0x800", "--data-dir"}) {
            EXPECT_THAT(Run(program, option).errorLines,
                        ElementsAre(HasSubstr(fmt::format("(see {} --help)", program))))
                << program << " " << option;
        }
        // Here the options are well formed and the folder is what is wrong, so a pointer to the
        // help would mislead.
        EXPECT_THAT(Run(program, "--data-dir busy").errorLines, ElementsAre(Not(HasSubstr("--help"))));
    }
}

// Every entry below the folder, and the folder itself, as far as looking can tell.
std::map<std::string, std::string> Survey(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    // Looks at a link itself and not at its target, and reads contents from regular files alone.
    // Opening a FIFO that has no writer would block the test.
    const auto describe = [](const fs::path& path) {
        const fs::file_status status = fs::symlink_status(path);
        std::string description =
            fmt::format("{} {:o} {}", static_cast<int>(status.type()), static_cast<int>(status.permissions()),
                        fs::last_write_time(path).time_since_epoch().count());
        if (fs::is_symlink(status)) return description + " -> " + fs::read_symlink(path).string();
        if (fs::is_regular_file(status)) return description + " " + ReadFile(path).value();
        return description;
    };
    // The folder itself counts too: creating or deleting an entry changes its modification time,
    // so even a file that came and went leaves a trace.
    std::map<std::string, std::string> survey{{".", describe(folder)}};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        survey[fs::relative(entry.path(), folder).string()] = describe(entry.path());
    return survey;
}

TEST_F(CommandLine, AKeptFileThatCannotBeReadStopsTheGameAndLeavesTheFolderAsItWas) {
    namespace fs = std::filesystem;
    const fs::path data = home / "data";
    // A good run first, so that the folder holds real kept files to spoil.
    ASSERT_EQ(Run("quendale-drive", "--data-dir data --seed 3", "wait 10\n").status, EXIT_SUCCESS);
    ASSERT_TRUE(fs::exists(data / "coins_manager") && fs::exists(data / "statistics.dat"));
    // With the lock file gone, one left behind by a refused run shows up as a difference between
    // the two surveys.
    fs::remove(data / ".lock");

    struct Case {
        const char* program;
        const char* file;
        // Puts something unreadable at the path, which has to be vacant by then.
        std::function<void(const fs::path&)> spoil;
        const char* reason;
    };
    const auto folder = [](const fs::path& path) { fs::create_directory(path); };
    // Reading the memory of a process at its start fails as a bad disk does.
    const auto badDisk = [](const fs::path& path) { fs::create_symlink("/proc/self/mem", path); };
    // A program that waited at the FIFO for a writer would be ended by the timeout and miss the
    // expected status.
    const auto pipe = [](const fs::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); };
    const std::vector<Case> cases = {
        {"quendale-drive", "coins_manager", folder, "Is a directory"},
        {"quendale-drive", "statistics.dat", badDisk, "Input/output error"},
        {"quendale-drive", "preferences.json", pipe, "Invalid argument"},
        {"quendale-drive", "device_id", folder, "Is a directory"},
        {"quendale", "settings_manager", badDisk, "Input/output error"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        // The good file is parked outside the surveyed folder. The survey comes after the
        // spoiling, since both steps change the folder's modification time.
        fs::rename(data / each.file, home / "kept");
        each.spoil(data / each.file);
        const auto before = Survey(data);

        const Outcome outcome = Run(each.program, "--data-dir data", "wait 10\n");
        EXPECT_EQ(outcome.status, EXIT_FAILURE);
        EXPECT_THAT(outcome.errorLines,
                    ElementsAre(HasSubstr(
                        fmt::format("cannot read {}: {}", (data / each.file).string(), each.reason))));
        EXPECT_EQ(Survey(data), before);

        // Removes the link, the FIFO or the empty folder, never what a link points to. Putting the
        // good file back leaves the next case with a single spoilt file.
        fs::remove(data / each.file);
        fs::rename(home / "kept", data / each.file);
    }
}

TEST_F(CommandLine, HelpAndVersionStartNoGame) {
    EXPECT_THAT(Run("quendale", "--help").out, HasSubstr("--data-dir"));
    const Outcome version = Run("quendale", "--version");
    EXPECT_EQ(version.status, EXIT_SUCCESS);
    EXPECT_THAT(version.out, testing::StartsWith("quendale "));
    // HOME is the test's folder, so anything stored under ~/.local would appear here.
    EXPECT_FALSE(std::filesystem::exists(home / ".local"));
}

TEST_F(CommandLine, TheSameSeedGivesTheDriverTheSameRun) {
    // Each run gets a folder of its own, so the second cannot pick up what the first saved, and a
    // fixed clock, so the time of day makes no difference.
    const auto lastAnswer = [&](std::string_view folder) {
        const Outcome outcome =
            Run("quendale-drive", fmt::format("--data-dir {} --seed 7 --now 2026-03-14T10:00:00", folder),
                "wait 10\nview\n");
        EXPECT_EQ(outcome.status, EXIT_SUCCESS);
        // There is one answer per line: index 0 belongs to "wait 10" and index 1 to "view".
        return Split(outcome.out, '\n').at(1);
    };
    EXPECT_EQ(lastAnswer("first"), lastAnswer("second"));
    EXPECT_EQ(ReadFile(home / "first/device_id").value(), ReadFile(home / "second/device_id").value());
}

}  // namespace
}  // namespace quendale
