#include <gtest/gtest.h>

#include <limits>

#include "game/modes/campaign/campaign_chunk_progress.h"
#include "game/modes/campaign/campaign_timer.h"
#include "game/modes/game_result.h"

namespace quendale {
namespace {

TEST(CampaignChunkProgress, ReadsEitherSeparatorAndWritesAPoint) {
    const std::pair<const char*, const char*> cases[] = {
        {"3&&&A;47.52|B;60&&&C;21.3", "3&&&A;47.52|B;60&&&C;21.3"},
        {"3&&&A;47,52|B;60&&&C;21,3", "3&&&A;47.52|B;60&&&C;21.3"},
        {"5&&&&&&", "5&&&&&&"},
        {"5&&&|A;;0|&&&", "5&&&A;0&&&"},
        {"5&&&A;9|B;8|A;7&&&", "5&&&A;7|B;8&&&"},
    };
    for (const auto& [stored, written] : cases) {
        CampaignChunkProgress record;
        EXPECT_TRUE(record.FromJson(stored)) << stored;
        EXPECT_EQ(record.ToJson(), written);
    }
}

TEST(CampaignChunkProgress, RefusesADamagedTextWhole) {
    for (const char* text : {"", "5&&&A;12", "5&&&&&&&&&", "x&&&&&&", "-1&&&&&&", "2000000000&&&&&&",
                             "5&&&A&&&", "5&&&A;soon&&&", "5&&&A;-1&&&", "5&&&A;nan&&&", "5&&&A;1&&&B;-7"}) {
        CampaignChunkProgress record(7);
        EXPECT_FALSE(record.FromJson(text)) << text;
        EXPECT_EQ(record.ToJson(), "7&&&&&&") << text;
    }
}

TEST(CampaignTimer, EasesBetweenItsPointsAndIsLevelBeyondThem) {
    CampaignTimer timer;
    timer.SetDefaultValues();

    constexpr float t = 4.0f / 9;
    EXPECT_FLOAT_EQ(timer.GetLevelTimeDelta(0), 0.3f);
    EXPECT_FLOAT_EQ(timer.GetLevelTimeDelta(5), 0.3f - 0.1f * (3 * t * t - 2 * t * t * t));
    EXPECT_FLOAT_EQ(timer.GetLevelTimeDelta(5000), 0.1f);
}

TEST(CampaignTimer, SwitchesAtOnceButKeepsNewPointsForTheNextCurve) {
    CampaignTimer timer;
    timer.SetDefaultValues();

    timer.Read(R"({"use_timer": true, "steps": [{"time": 1, "value": 80}, {"time": 1, "value": 5}]})");
    EXPECT_TRUE(timer.useTimer);
    EXPECT_FLOAT_EQ(timer.GetLevelTimeDelta(200), 0.1f);

    timer.Read(R"({"use_timer": false, "steps": []})");
    timer.CreateCurve();
    EXPECT_FALSE(timer.useTimer);
    EXPECT_FLOAT_EQ(timer.GetLevelTimeDelta(200), 0.8f);
}

TEST(CampaignTimer, FallsBackToTheDefaultsForUnreadableSettings) {
    for (const char* text :
         {"", "{", "[]", R"({"use_timer": true, "steps": [{"time": 1, "value": 80}, 4]})"}) {
        CampaignTimer timer;
        timer.useTimer = true;
        timer.Read(text);
        EXPECT_FALSE(timer.useTimer) << text;
        EXPECT_FLOAT_EQ(timer.GetLevelTimeDelta(0), 0.3f) << text;
    }
}

TEST(GameResult, RoundsToTheMillisecondBeforeItCutsOffSeconds) {
    EXPECT_EQ(WholeMilliseconds(47.52f), 47520);
    EXPECT_EQ(WholeMilliseconds(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(ReadableTime(67.9f), "01:07");
    EXPECT_EQ(ReadableTime(59.9998f), "01:00");
}

}  // namespace
}  // namespace quendale
