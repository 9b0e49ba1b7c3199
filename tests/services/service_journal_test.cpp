#include "services/local/service_journal.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/url_opener.h"
#include "services/analytics_service.h"
#include "services/app_events_service.h"
#include "services/crash_report_service.h"
#include "support/full_disk.h"
#include "support/services_test.h"

namespace quendale {
namespace {

using ServiceJournalTest = ServicesTest;

TEST_F(ServiceJournalTest, ACallIsOneLineWhateverItHolds) {
    Service<AnalyticsService>().LogEvent("game",
                                         {{"mode", "A\nB\xFF"}, {"level", std::int64_t{3}}, {"time", 1.5}});
    Service<UrlOpener>().Open("https://example.com");

    EXPECT_EQ(ReadFile(dataFolder / "services.jsonl"),
              R"({"service":"firebase","call":"event","name":"game","params":{"mode":"A\nB)"
              "\uFFFD"
              R"(","level":3,"time":1.5}})"
              "\n"
              R"({"service":"url","call":"open","name":"https://example.com","params":{}})"
              "\n");
}

TEST_F(ServiceJournalTest, RollsOverWithoutLosingTheLatestLines) {
    const std::string third(ServiceJournal::kMaxBytes / 3, 'x');
    for (int line = 0; line < 5; ++line) Service<CrashReportService>().Log(third);

    EXPECT_EQ(Journal().size(), 1u);
    EXPECT_EQ(file_size(dataFolder / "services.jsonl.1"), 2 * file_size(dataFolder / "services.jsonl"));
}

TEST_F(ServiceJournalTest, AFullDiskIsLoggedOnceAndStopsNobody) {
    {
        const FullDisk disk;
        for (int line = 0; line < 3; ++line) Service<CrashReportService>().Log("lost");
    }
    Service<CrashReportService>().Log("kept");
    EXPECT_EQ(log.Count("journal is failing"), 1);
    EXPECT_EQ(Journal().size(), 1u);
}

TEST_F(ServiceJournalTest, AShareGoesToTheClipboardAndThePlayerIsTold) {
    Service<ShareSheet>().Share({.text = "I won", .title = "Result", .file = "/pictures/win.png"});

    EXPECT_EQ(Service<Clipboard>().GetText(), "I won");
    EXPECT_EQ(shares.at(0).file, "/pictures/win.png");
    EXPECT_EQ(Journal({{"service", "share"}}).at(0)["params"]["file"], "/pictures/win.png");
}

TEST_F(ServiceJournalTest, AppEventsComeUpInALaterFrameAndSpareAnOwnerThatLeft) {
    auto& events = Service<AppEventsService>();
    const Tracked owner;
    bool upWhenTold = false;
    events.Initialize(owner, [&] { upWhenTold = events.IsInitialized(); });
    events.Initialize(Tracked(), [] { ADD_FAILURE() << "its owner is gone"; });

    EXPECT_FALSE(events.IsInitialized());
    Frames();
    EXPECT_TRUE(upWhenTold);
}

}  // namespace
}  // namespace quendale
