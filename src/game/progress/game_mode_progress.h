#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quendale {

// One trophy of three stars.
struct GameModeProgressStep {
    int trophy = 0;
    std::string nameKey;
    // Wins for each star; levels, in the campaign.
    int step = 0;
    int rewardStar = 0;
    // Paid for the third star, in place of `rewardStar`.
    int rewardTrophy = 0;
};

struct GameModeCheckpoints {
    // Campaign levels from one checkpoint to the next.
    int step = 0;
    int reward = 0;
};

// A mode's star level, from 0, and the trophy and star that it stands for.
struct StarProgress {
    int level = 0;
    int stars = 0;
    int trophyIndex = 0;

    // As the player sees them: at level 0 nothing has been earned yet.
    int StarsOfTrophy(int index) const;

    bool operator==(const StarProgress&) const = default;
};

struct TrophyPrize {
    int trophyIndex = 0;
    int stars = 0;
    int reward = 0;

    bool operator==(const TrophyPrize&) const = default;
};

// The trophies of the campaign, classic play and the secret messages, and where the campaign's prizes lie
// along its levels.
class GameModeProgress {
public:
    using Table = std::vector<GameModeProgressStep>;

    static constexpr int STARS_PER_TROPHY = 3;

    // A text that does not parse, has a step below 1 or has a campaign without checkpoints changes nothing.
    void Process(std::string_view jsonStr);

    static int GetStepForLevel(int level, const Table& table);
    // The coins for reaching that star level.
    static int GetRewardForLevel(int level, const Table& table);
    int GetRewardForClassicLevel(int level) const { return GetRewardForLevel(level, classic); }
    int GetRewardForMessageLevel(int level) const { return GetRewardForLevel(level, message); }

    // Stops at the last trophy's third star.
    static StarProgress GetSimpleProgress(int games, const Table& table);
    StarProgress GetCampaignProgress(int games) const { return GetSimpleProgress(games, campaign); }
    StarProgress GetClassicProgress(int games) const { return GetSimpleProgress(games, classic); }
    StarProgress GetMessageProgress(int games) const { return GetSimpleProgress(games, message); }

    // The first prize between two campaign levels, which count from 1. A checkpoint's prize is its coins.
    std::optional<TrophyPrize> ShouldHaveTrophy(int levelStart, int levelEnd) const;
    std::optional<int> ShouldHaveCheckpoint(int levelStart, int levelEnd) const;

    // Both bounds belong to the range, and may come in either order.
    static bool IsBetween(std::int64_t testValue, int bound1, int bound2);

private:
    GameModeCheckpoints checkpoints;
    Table campaign;
    Table classic;
    Table message;
};

}  // namespace quendale
