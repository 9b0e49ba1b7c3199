/*
 * Stores the best solving time of each level in a chunk, with one list for normal levels and one
 * for bonus levels, and converts both to and from a single text. Lookups and updates go by level
 * ID. Reading fills a separate object and checks it before it replaces the current one, and it
 * reuses UpdateValue so that repeated IDs merge.
 */
#include "game/modes/campaign/campaign_chunk_progress.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/text.h"

namespace quendale {
namespace {

using Solutions = std::vector<CampaignChunkProgress::Solution>;

// Years of play without a break. A stored index beyond it is damage, and no map could hold that many rows.
constexpr int kFurthestChunk = 1'000'000;

auto Find(auto& solutions, std::string_view id) {
    return std::ranges::find(solutions, id, &CampaignChunkProgress::Solution::ID);
}

float TimeIn(const Solutions& solutions, std::string_view id) {
    const auto found = Find(solutions, id);
    return found == solutions.end() ? CampaignChunkProgress::kUnsolved : found->time;
}

std::string Write(const Solutions& solutions) {
    std::vector<std::string> entries;
    entries.reserve(solutions.size());
    for (const auto& [id, time] : solutions)
        entries.push_back(id + CampaignChunkProgress::splitter_fields + FloatToText(time));
    return Join(entries, CampaignChunkProgress::splitter_simple);
}

}  // namespace

float CampaignChunkProgress::GetLevelTime(std::string_view id) const {
    return TimeIn(solvedLevels, id);
}

float CampaignChunkProgress::GetBonusLevelTime(std::string_view id) const {
    return TimeIn(solvedBonusLevels, id);
}

// Searches the normal list first, then the bonus list. True means the level was found, even if its
// time stayed: 60 against a stored 47.5 keeps 47.5. On false, adding the entry to the right list
// is up to the caller, as in ReadSolutions.
bool CampaignChunkProgress::UpdateValue(std::string_view id, float time) {
    for (Solutions* list : {&solvedLevels, &solvedBonusLevels}) {
        if (const auto found = Find(*list, id); found != list->end()) {
            found->time = std::min(found->time, time);
            return true;
        }
    }
    return false;
}

std::string CampaignChunkProgress::ToJson() const {
    return Join(std::vector{std::to_string(chunkIndex), Write(solvedLevels), Write(solvedBonusLevels)},
                splitter);
}

bool CampaignChunkProgress::FromJson(std::string_view text) {
    const std::vector<std::string> parts = Split(text, splitter);
    if (parts.size() != 3) return false;

    // Text that is no number becomes -1 and so fails the range check below.
    CampaignChunkProgress read(ParseInt(parts[0]).value_or(-1));
    if (read.chunkIndex < 0 || read.chunkIndex > kFurthestChunk) return false;
    if (!read.ReadSolutions(parts[1], read.solvedLevels)) return false;
    if (!read.ReadSolutions(parts[2], read.solvedBonusLevels)) return false;
    *this = std::move(read);
    return true;
}

bool CampaignChunkProgress::ReadSolutions(std::string_view text, Solutions& list) {
    // Empty pieces are dropped, so an empty part gives an empty list. "3_0;50|3_0;47.5" gives one
    // entry with 47.5.
    for (const std::string& entry : Split(text, splitter_simple, EmptyPieces::Drop)) {
        const std::vector<std::string> fields = Split(entry, splitter_fields, EmptyPieces::Drop);
        // An entry needs an ID and a time; further fields are ignored.
        if (fields.size() < 2) return false;
        // A negative time would count as unsolved, and yet no win could ever beat it.
        const std::optional<float> time = ParseFloatWithEitherSeparator(fields[1]);
        if (!time || *time < 0) return false;
        if (!UpdateValue(fields[0], *time)) list.push_back({fields[0], *time});
    }
    return true;
}

}  // namespace quendale
