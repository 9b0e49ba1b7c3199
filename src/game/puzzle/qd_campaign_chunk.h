#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/world_local.h"
#include "game/puzzle/qd_campaign_level.h"
#include "kit/essentials/save_manager.h"

namespace quendale {

// A stretch of the campaign in one category: three to five levels and one or two bonus levels. It is built
// from its index whenever it is needed, so saved progress holds nothing but level IDs.
class QDCampaignChunk final : public ISaveable {
public:
    // An empty chunk outside the campaign. Such chunks are numbered from 1 as they are made.
    QDCampaignChunk() : ID(std::to_string(++*lastID)) {}
    QDCampaignChunk(int index, std::shared_ptr<const QDCategory> category);

    void AddLevel(std::shared_ptr<QDCampaignLevel> level);
    void AddBonusLevel(std::shared_ptr<QDCampaignLevel> level);

    const QDCampaignLevels& GetLevels() const { return levels; }
    const QDCampaignLevels& GetBonusLevels() const { return bonusLevels; }
    int GetLevelsCount() const { return static_cast<int>(levels.size()); }
    int GetBonusLevelsCount() const { return static_cast<int>(bonusLevels.size()); }

    // By its position in the chunk or, when `global`, by its index in the campaign, also beyond this chunk.
    std::shared_ptr<QDCampaignLevel> GetLevel(int number, bool global = false) const;
    std::shared_ptr<QDCampaignLevel> GetLevel(std::string_view id) const;
    // Likewise, but never beyond this chunk.
    std::shared_ptr<QDCampaignLevel> GetBonusLevel(int number, bool global = false) const;

    // On the campaign map.
    int GetChunkHeight() const;
    // The indexes of the first and the last normal level. These three need a chunk that has levels.
    std::pair<int, int> GetLevelStartEnd() const { return {levels.front()->index, levels.back()->index}; }
    bool IsLastLevel(const QDCampaignLevel& level) const { return level.ID == levels.back()->ID; }
    bool IsLastLevelSolved() const;

    std::string SaveId() const override { return "QDCampaingChunk"; }
    Json Save() const override;
    // There is nothing to restore: the index says it all.
    void Load() {}
    // The levels and their words, for whoever reviews the campaign.
    std::string PrintChunk() const;

    std::string ID;
    int index = 0;
    std::shared_ptr<const QDCategory> Category;

private:
    static inline WorldLocal<int> lastID;

    QDCampaignLevels levels;
    QDCampaignLevels bonusLevels;
};

}  // namespace quendale
