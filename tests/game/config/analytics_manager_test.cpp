/*
 * Calls the game's logging methods and checks in the journal what each of two services, Firebase
 * and Facebook, was sent. Events pass to both under the same name and with the same parameters,
 * but Facebook's begin only when its service is up, some frames after the launch.
 */
#include "game/config/analytics_manager.h"

#include <gmock/gmock.h>

#include "game/config/shell_test.h"

namespace quendale {
namespace {

using namespace FirebaseMacros;
using GameEvents = ShellTest;

TEST_F(GameEvents, BothServicesGetTheCataloguesNamesAndParameters) {
    Launch();
    // Without these frames the Facebook half of the checks would find no events.
    Frames();
    const auto& analytics = GameAnalytics();
    // Looks at the latest event of a name, because several names are sent more than once. The
    // ASSERT leaves the lambda before back() can be called on an empty list. Parsed JSON is
    // compared, so the order of keys does not matter and 30 equals 30.0.
    const auto expect = [&](const std::string& name, const char* parameters) {
        for (const char* service : {"firebase", "facebook"}) {
            const auto sent = Events(name, service);
            ASSERT_FALSE(sent.empty()) << service << " " << name;
            EXPECT_EQ(sent.back(), nlohmann::json::parse(parameters)) << service << " " << name;
        }
    };

    analytics.LogScreen(SCREEN::SECRET_MESSAGE_DRAFTS);
    expect("screen", R"({"name": "SECRET_MESSAGE_DRAFTS"})");
    analytics.LogGameStatus(GAME_MODE::CAMPAIGN, GAME_STATUS::WON, GAME_DIFFICULTY::EASY, 83.5);
    expect("game", R"({"mode": "CAMPAIGN", "status": "WON", "difficulty": "EASY", "time": 83.5})");
    // When no time is given, its key is left out altogether rather than sent as null or 0.
    analytics.LogGameStatus(GAME_MODE::DAILY, GAME_STATUS::PAUSED, GAME_DIFFICULTY::NOT_SET);
    expect("game", R"({"mode": "DAILY", "status": "PAUSED", "difficulty": "NOT_SET"})");
    analytics.LogGameAction(GAME_MODE::CLASSIC, GAME_DIFFICULTY::HARD, GAME_ACTION::HINT_FAN);
    expect("game_action", R"({"mode": "CLASSIC", "difficulty": "HARD", "action": "HINT_FAN"})");
    analytics.LogGameWon(GAME_MODE::CAMPAIGN_BONUS, GAME_DIFFICULTY::MEDIUM, 12.5);
    expect("GAME_WON", R"({"mode": "CAMPAIGN_BONUS", "difficulty": "MEDIUM", "time": 12.5})");
    analytics.LogGameLost(GAME_MODE::DAILY, GAME_DIFFICULTY::BEGINNER, 30);
    expect("GAME_LOST", R"({"mode": "DAILY", "difficulty": "BEGINNER", "time": 30})");
    // The checkpoint's own name becomes the key and the number its value, unlike the events with
    // fixed keys.
    analytics.LogCheckpoint(CHECKPOINT::LEVEL, 11);
    expect("CHECKPOINT", R"({"LEVEL": 11})");
    // The status goes into the event's name and there are no parameters. The spelling differs by
    // status: DAILY_3 keeps its capitals, DAILY_COLLECTED becomes daily_collected.
    analytics.LogDaily(DAILY::DAILY_3);
    expect("DAILY_3", "{}");
    analytics.LogDaily(DAILY::DAILY_COLLECTED);
    expect("daily_collected", "{}");
    analytics.LogDailyReward(2);
    expect("daily_reward_collected", R"({"level": 2})");
    analytics.LogMessageStatus(MESSAGE_ACTION::ARCHIVE_DELETED);
    expect("message", R"({"action": "ARCHIVE_DELETED"})");
    analytics.LogCategoryUnlock("6_Fruit");
    expect("category_unlock", R"({"category": "6_Fruit"})");
    analytics.LogMonetization(MONETIZATION_ACTION::REWARD_AD_WATCHED);
    expect("monetization", R"({"action": "REWARD_AD_WATCHED"})");
    analytics.LogInterstitials(INTERSTITIALS_ACTION::ERROR, "no fill");
    expect("interstitials", R"({"action": "ERROR", "value": "no fill"})");
    analytics.LogSettingsChange(SETTINGS_PROPERTY::LANGUAGE, std::string("sv"));
    expect("settings", R"({"property": "LANGUAGE", "value": "sv"})");
    analytics.LogAppRater(APPRATER_ACTION::CLOSED);
    expect("APP_RATER", R"({"action": "CLOSED"})");
    // The key stars_given appears only when a number of stars is passed.
    analytics.LogAppRater(APPRATER_ACTION::STARS_GIVEN, 4);
    expect("APP_RATER", R"({"action": "STARS_GIVEN", "stars_given": 4})");
    analytics.LogShare(SHARE_ORIGIN::FINISH);
    expect("SHARE", R"({"origin": "FINISH"})");
    analytics.LogIDFA("DENIED");
    expect("IDFA_STATUS", R"({"value": "DENIED"})");

    // One call reaches two services but writes a single line to the log.
    EXPECT_EQ(log.Count("[FirebaseLogger.LogEvent][SHARE] origin:FINISH"), 1);
}

TEST_F(GameEvents, AnUnknownDailyStatusIsAnErrorAndNoEvent) {
    Launch();
    // The cast makes a value outside the catalogue. Its number goes into the error message, and
    // neither service gets an event.
    GameAnalytics().LogDaily(static_cast<DAILY>(9));
    EXPECT_TRUE(log.Has("LogDaily - Missing Firebase Report [9]"));
    EXPECT_THAT(Journal({{"call", "event"}}), testing::IsEmpty());
}

TEST_F(GameEvents, AppEventsBeginOnceTheirServiceIsUpAndEachReturnIsAnActivation) {
    Launch();
    // Logged before the first frame, when only Firebase takes events. Facebook still has none
    // after the frames, so an early event is dropped for it and not kept for later.
    GameAnalytics().LogScreen(SCREEN::CAMPAIGN);
    Frames();
    EXPECT_EQ(Events("screen", "firebase").size(), 1u);
    EXPECT_EQ(Events("screen", "facebook").size(), 0u);

    world->SetPaused(true);
    // The one activation dates from the service coming up; pausing adds none, and the return makes
    // it two.
    EXPECT_EQ(Journal({{"call", "activate"}}).size(), 1u);
    world->SetPaused(false);
    EXPECT_EQ(Journal({{"call", "activate"}}).size(), 2u);
}

}  // namespace
}  // namespace quendale
