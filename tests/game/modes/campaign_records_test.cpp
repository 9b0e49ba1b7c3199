/*
 * Feeds text and numbers to the campaign's progress record, its timer curve and the result-time
 * helpers, and compares what comes back. The record is checked as a round trip: text goes in, and
 * the text written afterwards shows what was kept. The timer tests separate reading settings from
 * building the curve, because a new setting takes effect in two steps. The tests build their own
 * objects and share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "game/modes/campaign/campaign_chunk_progress.h"
#include "game/modes/campaign/campaign_timer.h"
#include "game/modes/result_time.h"

namespace quendale {
namespace {

TEST(CampaignChunkProgress, ReadsEitherSeparatorAndWritesAPoint) {
    // Empty entries and doubled separators vanish on reading. When a name occurs twice the later
    // value wins: "A;9|B;8|A;7" is written as "A;7|B;8".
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
        // The record starts at 7, so a half-applied text would show. In the last case a good "A;1"
        // stands before the bad "B;-7", and even that must leave no trace.
        CampaignChunkProgress record(7);
        EXPECT_FALSE(record.FromJson(text)) << text;
        EXPECT_EQ(record.ToJson(), "7&&&&&&") << text;
    }
}

// The extra share of time that a level gets falls from level to level without a jump: slowly as it leaves a
// point of the curve, faster in between, slowly again as it nears the next, and level beyond the ends.
TEST(CampaignTimer, EasesBetweenItsPointsAndIsLevelBeyondThem) {
    CampaignTimer timer;
    timer.SetDefaultValues();
    // Level 30 lies midway between levels 10 and 50, where an easing with equal ends gives the
    // mean of 0.2 and 0.15, which is 0.175.
    for (const auto& [level, extra] :
         {std::pair{0, 0.3f}, {1, 0.3f}, {10, 0.2f}, {30, 0.175f}, {50, 0.15f}, {100, 0.1f}, {5000, 0.1f}}) {
        EXPECT_FLOAT_EQ(timer.GetLevelTimeDelta(level), extra) << "level " << level;
    }

    std::vector<float> falls;
    for (int level = 1; level < 10; ++level)
        falls.push_back(timer.GetLevelTimeDelta(level) - timer.GetLevelTimeDelta(level + 1));
    EXPECT_TRUE(std::ranges::all_of(falls, [](float fall) { return fall > 0; }));
    // Of the nine falls, the one at index 4, from level 5 to 6, is in the middle of the stretch.
    EXPECT_LT(falls.front(), falls[4]);
    EXPECT_LT(falls.back(), falls[4]);
    EXPECT_FLOAT_EQ(falls.front(), falls.back());
}

TEST(CampaignTimer, SwitchesAtOnceButKeepsNewPointsForTheNextCurve) {
    CampaignTimer timer;
    timer.SetDefaultValues();

    timer.Read(R"({"use_timer": true, "steps": [{"time": 1, "value": 80}, {"time": 1, "value": 5}]})");
    EXPECT_TRUE(timer.useTimer);
    EXPECT_FLOAT_EQ(timer.GetLevelTimeDelta(200), 0.1f);

    // An empty list of steps leaves the points read before in place. The rebuilt curve therefore
    // gives the 80 percent of the first of the two steps, as 0.8.
    timer.Read(R"({"use_timer": false, "steps": []})");
    timer.CreateCurve();
    EXPECT_FALSE(timer.useTimer);
    EXPECT_FLOAT_EQ(timer.GetLevelTimeDelta(200), 0.8f);
}

TEST(CampaignTimer, FallsBackToTheDefaultsForUnreadableSettings) {
    for (const char* text :
         {"", "{", "[]", R"({"use_timer": true, "steps": [{"time": 1, "value": 80}, 4]})"}) {
        CampaignTimer timer;
        // Switched on beforehand, so that finding it off proves that the failed read reset it.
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
    // 59.9998 seconds become 60000 milliseconds first and then read as a full minute, while 67.9
    // still loses its fraction and shows 67 seconds.
    EXPECT_EQ(ReadableTime(59.9998f), "01:00");
}

}  // namespace
}  // namespace quendale
