/*
 * Checks the journal in which local services write down their calls, one JSON object to a line.
 * Services are called as the game would call them, and the tests then read services.jsonl, or
 * services.jsonl.1 once the journal has rolled over. The last tests cover effects outside the
 * journal: the clipboard, the share shown to the player, and callbacks that come in a later frame.
 */
#include "services/local/service_journal.h"

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/text.h"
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

    // The line break in the value stays escaped inside its line, and the byte that is not UTF-8
    // becomes a replacement character.
    EXPECT_EQ(ReadFile(dataFolder / "services.jsonl"),
              R"({"service":"firebase","call":"event","name":"game","params":{"mode":"A\nB)"
              "\uFFFD"
              R"(","level":3,"time":1.5}})"
              "\n"
              R"({"service":"url","call":"open","name":"https://example.com","params":{}})"
              "\n");
}

TEST_F(ServiceJournalTest, RollsOverWithoutLosingTheLatestLines) {
    // Two such lines fit, but a third does not, because of the JSON around the text. Of five
    // lines, the third pushes out 1 and 2, and the fifth pushes out 3 and 4, so the old file ends
    // up with two lines and the current one with one.
    const std::string third(ServiceJournal::kMaxBytes / 3, 'x');
    for (int line = 0; line < 5; ++line) Service<CrashReportService>().Log(third);

    EXPECT_EQ(Journal().size(), 1u);
    EXPECT_EQ(file_size(dataFolder / "services.jsonl.1"), 2 * file_size(dataFolder / "services.jsonl"));
}

TEST_F(ServiceJournalTest, ALineNeverOutgrowsTheJournalAndSaysWhatWasCut) {
    const std::string huge(3 * ServiceJournal::kMaxBytes, 'x');
    Service<CrashReportService>().Log(huge);
    // Each of these letters takes six bytes in JSON.
    const std::string controls(ServiceJournal::kMaxBytes / 2, '\x01');
    // Either text alone would take three times the limit once escaped, so both must be cut, while
    // the small number stays whole.
    Service<AnalyticsService>().LogEvent("game",
                                         {{"a", controls}, {"b", controls}, {"level", std::int64_t{3}}});

    std::vector<nlohmann::json> entries;
    // The older file comes first, so the entries are in the order of the calls.
    for (const char* name : {"services.jsonl.1", "services.jsonl"}) {
        for (const std::string& line :
             Split(ReadFile(dataFolder / name).value_or(""), '\n', EmptyPieces::Drop)) {
            // The one is for the line break, which Split took away.
            EXPECT_LE(line.size() + 1, ServiceJournal::kMaxBytes);
            entries.push_back(nlohmann::json::parse(line));
        }
    }
    ASSERT_EQ(entries.size(), 2u);
    const std::string name = entries[0]["name"];
    // A failure prints only the start of the name, which is nearly as long as the journal may be.
    EXPECT_TRUE(name.starts_with("xxxx") && name.ends_with("… (3000000 characters)")) << name.substr(0, 9);
    const nlohmann::json& params = entries[1]["params"];
    EXPECT_TRUE(params["a"].get<std::string>().starts_with("\x01\x01"));
    EXPECT_TRUE(params["b"].get<std::string>().ends_with("… (500000 characters)"));
    EXPECT_EQ(params["level"], 3);
}

TEST_F(ServiceJournalTest, AFullDiskIsLoggedOnceAndStopsNobody) {
    {
        // With no room at all, every write to a file fails until the end of this block.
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
    // The temporary owner is gone by the end of this statement, before any later frame.
    events.Initialize(Tracked(), [] { ADD_FAILURE() << "its owner is gone"; });

    EXPECT_FALSE(events.IsInitialized());
    Frames();
    EXPECT_TRUE(upWhenTold);
}

}  // namespace
}  // namespace quendale
