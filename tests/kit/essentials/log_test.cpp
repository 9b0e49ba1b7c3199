/*
 * Checks the two logging front ends, Log and Logger, by what reaches the console, the log file and
 * an on-screen label. Log works without any set-up but takes its settings from a template named
 * "Log" when there is one, so that template must be added before the first call.
 */
#include "kit/essentials/log.h"

#include <gmock/gmock.h>

#include "kit/essentials/logger.h"
#include "kit/essentials/time_utils.h"
#include "platform/files.h"
#include "support/world_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;

class Logging : public WorldTest {
protected:
    // One day plus 3723 seconds, which is 1 hour, 2 minutes and 3 seconds, gives 2 January 1970 at
    // 01:02:03. The stamp puts the month first.
    Logging() { world->SetWallClock(EpochConverter::FromUnixTime(86400 + 3723)); }

    const std::string stamp = "[01/02/1970 01:02:03]";
};

TEST_F(Logging, LaysRecordsOutUnderTheirStampWithoutAnySetUp) {
    Log::Warning("A", "B");
    Log::Fatal("C");
    const std::runtime_error error("oops");
    Log::AddToLog("Class", "Function", "message", &error, Log::Texts{"x"});

    // Two texts go on indented lines of their own, while a single one follows the stamp directly.
    EXPECT_THAT(log.Lines(console::Level::Warning), ElementsAre(stamp + "\n\tA\n\tB"));
    EXPECT_THAT(log.Lines(console::Level::Error), ElementsAre(stamp + " C"));
    EXPECT_TRUE(log.Has(stamp + "\n\tClass\tFunction\tmessage\toops\tArgs:\t\t- x\n"));
}

TEST_F(Logging, FiltersOnlyTheConsoleByPriority) {
    auto& label = Spawn<Label>();
    world->GetResources().AddTemplate({"Log", [&](SceneObject& object) {
                                           auto& settings = object.Add<Log>();
                                           settings.logPriorityConsole = Log::LOG_PRIORITY::ERROR;
                                           settings.useFile = settings.useUI = true;
                                           settings.textLogUI = label;
                                           settings.customTagsRaw = "a;;B";
                                       }});
    Log::Info("first");
    Log::Error("second");
    Frames(2);

    // The priority holds "first" back from the console alone; the file and the label get both
    // records. The file lists the oldest first, the label the newest first.
    EXPECT_TRUE(!log.Has("first") && log.Has("second"));
    EXPECT_EQ(ReadFile(dataFolder / "log.txt"), stamp + " first\n" + stamp + " second\n");
    EXPECT_EQ(label.Text(), stamp + " second\n" + stamp + " first\n");
    // Tags match regardless of case, and the blank between the two semicolons does not become a
    // tag.
    EXPECT_TRUE(Log::ContainsTag("b") && !Log::ContainsTag(""));
}

TEST_F(Logging, TheOnScreenLoggerShowsEachLineOnce) {
    auto& label = Spawn<Label>();
    auto& logger = Spawn<Logger>();
    logger.logText = label;
    logger.enableTextColor = true;
    logger.errorColor = kBlack;
    // The second Logger is reported, and the label below still shows each line once.
    Spawn<Logger>();

    Logger::Log("Tag", "fine");
    Logger::LogError("Tag", "bad");
    EXPECT_EQ(label.Text(), "\n[Tag] fine\n<color=#000000FF>[Tag] bad</color>");
    EXPECT_TRUE(log.Has("[Tag] bad") && log.Has("more than one Logger"));
}

}  // namespace
}  // namespace quendale
