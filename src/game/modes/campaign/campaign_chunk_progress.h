#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendale {

// The best times of the levels that were solved in one chunk of the campaign.
class CampaignChunkProgress {
public:
    static constexpr float kUnsolved = -1;
    // In the stored form: between its three parts, between levels, and between a level's ID and its time.
    static constexpr std::string_view splitter = "&&&";
    static constexpr std::string_view splitter_simple = "|";
    static constexpr char splitter_fields = ';';

    struct Solution {
        std::string ID;
        // In seconds.
        float time = 0;
    };

    explicit CampaignChunkProgress(int chunkIndex = 0) : chunkIndex(chunkIndex) {}

    bool HasLevel(std::string_view id) const { return GetLevelTime(id) >= 0 || GetBonusLevelTime(id) >= 0; }
    float GetLevelTime(std::string_view id) const;
    float GetBonusLevelTime(std::string_view id) const;
    // Keeps the better of the two times. False when the level is in neither list.
    bool UpdateValue(std::string_view id, float time);

    // The stored form: "3&&&3_0;47.52|3_1;60&&&3_0_bonus;21.3". A text that is refused changes nothing.
    std::string ToJson() const;
    bool FromJson(std::string_view text);

    int chunkIndex;
    // Both in the order they were first solved.
    std::vector<Solution> solvedLevels;
    std::vector<Solution> solvedBonusLevels;

private:
    bool ReadSolutions(std::string_view text, std::vector<Solution>& list);
};

}  // namespace quendale
