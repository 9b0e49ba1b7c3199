#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/world_local.h"
#include "game/puzzle/asset_table.h"
#include "game/puzzle/qd_campaign_level.h"

// Reads the five level-data tables, whose layouts docs/content.md describes. A row that makes no sense is
// skipped with an error that names its file and line.
namespace quendale::QDCSVParser {

// Also replaces the table of languages.
ByLanguage<std::string> LoadCharacterList(const TextAsset& asset);
std::vector<std::shared_ptr<QDCategory>> LoadCategories(const TextAsset& asset);
// Touches nothing shared, so it may run on another thread when it is given somewhere to gather complaints.
QDWords LoadWords(const TextAsset& asset, Complaints* gathered = nullptr);
// The IDs and indexes are provisional: building a chunk renumbers its levels.
QDCampaignLevels LoadCampaign(const TextAsset& asset);
std::unordered_map<std::string, float> LoadLevelTimes(const TextAsset& asset);

}  // namespace quendale::QDCSVParser

namespace quendale::Macros {

// The campaign loader's place in `levelsSeed`.
inline WorldLocal<int> seedIndex{7};

}  // namespace quendale::Macros
