/*
 * Keeps the normal and the bonus levels of a chunk in two lists, in the order they were added, and
 * finds levels in them by position, campaign index or ID. Null levels are dropped on the way in,
 * which lets the searches, Save and PrintChunk follow each pointer unchecked. A normal level that
 * the chunk lacks is looked up in the shared level data.
 */
#include "game/puzzle/qd_campaign_chunk.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/puzzle/puzzle_hooks.h"
#include "game/puzzle/qd_data.h"

namespace quendale {

namespace {

// A negative position or one past the end gives null.
std::shared_ptr<QDCampaignLevel> At(const QDCampaignLevels& levels, int position) {
    return position >= 0 && position < std::ssize(levels) ? levels[position] : nullptr;
}

// Returns the first match, or null. The field is read through the shared pointer, so a null entry
// in the list would crash here.
template <class Key, class Field>
std::shared_ptr<QDCampaignLevel> Find(const QDCampaignLevels& levels, const Key& key, Field field) {
    const auto found = std::ranges::find(levels, key, field);
    return found == levels.end() ? nullptr : *found;
}

std::vector<std::string> IDsOf(const QDCampaignLevels& levels) {
    std::vector<std::string> ids;
    for (const auto& level : levels) ids.push_back(level->ID);
    return ids;
}

std::string Print(const QDCampaignLevels& levels) {
    std::string text;
    for (const auto& level : levels) {
        text += fmt::format("  [{}][{}]", level->index, level->ID);
        for (const auto& word : level->GetWords()) text += " " + word->GetWord();
        text += '\n';
    }
    return text;
}

}  // namespace

QDCampaignChunk::QDCampaignChunk(int index, std::shared_ptr<const QDCategory> category)
    : ID(std::to_string(index)), index(index), Category(std::move(category)) {}

void QDCampaignChunk::AddLevel(std::shared_ptr<QDCampaignLevel> level) {
    if (level) levels.push_back(std::move(level));
}

void QDCampaignChunk::AddBonusLevel(std::shared_ptr<QDCampaignLevel> level) {
    if (level) bonusLevels.push_back(std::move(level));
}

// With levels 7 to 10 in the chunk, number 2 is level 9, global 8 is its own level 8, and global
// 12 goes to the level data.
std::shared_ptr<QDCampaignLevel> QDCampaignChunk::GetLevel(int number, bool global) const {
    if (!global) return At(levels, number);
    const auto own = Find(levels, number, &QDCampaignLevel::index);
    return own ? own : LevelData().GetLevel(number);
}

std::shared_ptr<QDCampaignLevel> QDCampaignChunk::GetLevel(std::string_view id) const {
    return Find(levels, id, &QDCampaignLevel::ID);
}

std::shared_ptr<QDCampaignLevel> QDCampaignChunk::GetBonusLevel(int number, bool global) const {
    return global ? Find(bonusLevels, number, &QDCampaignLevel::index) : At(bonusLevels, number);
}

// Anything but three or four levels, even an empty chunk, gets the large height.
int QDCampaignChunk::GetChunkHeight() const {
    switch (levels.size()) {
        case 3: return Macros::CHUNK_HEIGHT_SMALL;
        case 4: return Macros::CHUNK_HEIGHT_MEDIUM;
        default: return Macros::CHUNK_HEIGHT_LARGE;
    }
}

bool QDCampaignChunk::IsLastLevelSolved() const {
    return puzzleHooks->levelSolvedTime(*levels.back()) > 0;
}

// A chunk without a category writes an empty category ID.
Json QDCampaignChunk::Save() const {
    return {{"ID", ID},
            {"CategoryID", Category ? Category->ID : ""},
            {"LevelsID", IDsOf(levels)},
            {"BonusLevelsID", IDsOf(bonusLevels)}};
}

std::string QDCampaignChunk::PrintChunk() const {
    return fmt::format("[{}][{}] Chunk - {}\n{}{}", index, ID, Category ? Category->GetName() : "",
                       Print(levels), Print(bonusLevels));
}

}  // namespace quendale
