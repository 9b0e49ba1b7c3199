/*
 * Follows what the game hands to the platform when a player writes to support, recommends the game
 * or shares a victory. The tests press the buttons or call the Controller, then read the calls
 * back from the Journal and the words on the Toast. Settings and screen size have to be in place
 * before Start. A shared victory goes out a while after the call, so the tests wait before they
 * look.
 */
#include <gmock/gmock.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>

#include "game/app/controller.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::MatchesRegex;

using Sharing = GameTest;

// A PNG file states them right after its signature, with the high byte first.
std::pair<int, int> WidthAndHeight(const std::string& png) {
    // Reads the low two of a number's four bytes, enough up to 65,535. The cast matters where char
    // is signed: the width 450 is 1 * 256 + 194, and 194 would otherwise come out negative.
    const auto number = [&](std::size_t end) {
        return static_cast<unsigned char>(png.at(end - 2)) * 256 +
               static_cast<unsigned char>(png.at(end - 1));
    };
    // The width ends before byte 20 of the file and the height before byte 24.
    return {number(20), number(24)};
}

TEST_F(Sharing, TheSettingsWriteToSupportAndRecommendTheGame) {
    settings = {{"support_address", "help@example.com"}, {"share_link", "https://example.com/play"}};
    Start();
    Enter("settingsButton", "SETTINGS");
    ScrollTo("contactButton");
    Tap("contactButton");
    const std::string link = Journal({{"service", "url"}}).at(0)["name"];
    // The pattern has to match the whole link, so a space, a line break or an "&" left unescaped
    // in subject or body would fail.
    EXPECT_THAT(link,
                MatchesRegex("mailto:help@example.com\\?subject=[-%._~A-Za-z0-9]+&body=[-%._~A-Za-z0-9]+"));
    EXPECT_THAT(UnescapeUrl(link), HasSubstr("issue:\n\nGame Language: en\nPlatform: Linux\n"));

    Tap("shareButton");
    EXPECT_THAT(Journal({{"service", "share"}}).at(0)["params"].value("text", ""),
                EndsWith("\n\n https://example.com/play"));
    EXPECT_EQ(Toast(), "Copied to the clipboard");
}

TEST_F(Sharing, AVictoryIsSharedOnceWithABandOfTheScreen) {
    settings["store_link"] = "https://example.com/store";
    // The larger screen is cut to a band 1400 high. The smaller one is lower than that and goes in
    // whole, at its own size.
    for (const auto& [display, picture] :
         {std::pair{Vec2{1080, 1920}, std::pair{1080, 1400}}, {Vec2{450, 800}, {450, 800}}}) {
        size = display;
        Start();
        // Entries of the first pass are still in the journal during the second, so new ones are
        // counted from here.
        const std::size_t earlier = Journal({{"service", "share"}}).size();
        Controller::Instance().ShareVictoryScreen("01:15");
        Wait(0.2);
        // Comes while the first share is still being prepared, and must not lead to another.
        Controller::Instance().ShareVictoryScreen("01:15");
        Wait(1);

        const auto shares = Journal({{"service", "share"}});
        ASSERT_EQ(shares.size(), earlier + 1);
        const nlohmann::json& share = shares.back()["params"];
        EXPECT_THAT(share.value("text", ""),
                    AllOf(HasSubstr("01:15"), EndsWith("\nhttps://example.com/store")));
        EXPECT_EQ(WidthAndHeight(ReadFile(share.value("file", "")).value()), picture);
        EXPECT_THAT(Toast(), HasSubstr("shared_img.png"));
        // The next pass needs a fresh start to take on its own display size.
        Quit();
    }
}

TEST_F(Sharing, AVictoryWhosePictureCannotBeWrittenIsSharedWithoutIt) {
    Start();
    // A folder with the picture's name makes writing the file fail. It can be made only after the
    // start, as the running world says where the cache is.
    std::filesystem::create_directories(World::Current().CacheFolder() / "shared_img.png");
    Controller::Instance().ShareVictoryScreen("01:15");
    Wait(1);
    EXPECT_FALSE(Journal({{"service", "share"}}).at(0)["params"].contains("file"));
}

}  // namespace
}  // namespace quendale
