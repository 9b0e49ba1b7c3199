/*
 * Runs a program in-process through RunProgram and compares three results of the run: the exit
 * status, the text on stderr and the lines handed to tellPlayer. The fixture's Run captures stderr
 * afresh at each call, whereas told gathers lines across calls until a test clears it.
 */
#include "game/app/launch_options.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// What a program that stops tells its player, besides stderr.
class Stopping : public testing::Test {
protected:
    int Run(std::vector<const char*> arguments, std::function<void(const LaunchOptions&)> run) {
        // RunProgram reads an argv, so the program's name goes first: {"--size", "9x9"} becomes
        // game --size 9x9 with a count of 3.
        arguments.insert(arguments.begin(), "game");
        testing::internal::CaptureStderr();
        const int status =
            RunProgram({.name = "game",
                        .run = std::move(run),
                        .tellPlayer = [this](const std::string& line) { told.push_back(line); }},
                       static_cast<int>(arguments.size()), arguments.data());
        errors = testing::internal::GetCapturedStderr();
        return status;
    }

    std::vector<std::string> told;
    std::string errors;
};

TEST_F(Stopping, TheLineOnStderrIsAlsoToldAndABadOptionsPointsToTheHelp) {
    // Had the callback been reached with bad options, its own message would be told in place of
    // the one that names the option.
    const auto refuse = [](const LaunchOptions&) { throw std::runtime_error("the data folder is in use"); };
    EXPECT_EQ(Run({"--colour", "red"}, refuse), EXIT_FAILURE);
    EXPECT_EQ(Run({"--size", "9x9"}, refuse), EXIT_FAILURE);
    EXPECT_EQ(Run({}, refuse), EXIT_FAILURE);
    ASSERT_THAT(told,
                ElementsAre(HasSubstr("--colour"), HasSubstr("--size"), "game: the data folder is in use"));
    EXPECT_THAT(told[0], HasSubstr("(see game --help)"));
    EXPECT_THAT(told[1], HasSubstr("(see game --help)"));
    EXPECT_THAT(told[2], Not(HasSubstr("--help")));
    // Run overwrites errors, so only the third run's text is left to compare.
    EXPECT_EQ(errors, told[2] + "\n");

    told.clear();
    EXPECT_EQ(Run({"--size", "540x960"}, [](const LaunchOptions& options) { EXPECT_TRUE(options.size); }),
              EXIT_SUCCESS);
    EXPECT_THAT(told, testing::IsEmpty());
}

}  // namespace
}  // namespace quendale
