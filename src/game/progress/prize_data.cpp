/*
 * Turns prizes into semicolon-separated texts and back, and keeps a ledger of them. Ledger lookups
 * go by chunk index and stop at the first match, so the order of the records matters.
 */
#include "game/progress/prize_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "platform/text.h"

namespace quendale {

std::string PrizeData::ToText() const {
    return fmt::format("{1}{0}{2}{0}{3}{0}{4}", splitter_fields, ID, previousChunk, reward,
                       collected ? "True" : "False");
}

std::optional<PrizeData> PrizeData::FromText(std::string_view text) {
    const std::vector<std::string> pieces = Split(text, splitter_fields);
    // Only the count of pieces can reject a text: "TROPHY_3;3;50;True" has four and reads, while
    // an unreadable number merely becomes 0.
    if (pieces.size() != 4) return std::nullopt;
    return PrizeData{.ID = pieces[0],
                     .previousChunk = ParseInt(pieces[1]).value_or(0),
                     .reward = ParseInt(pieces[2]).value_or(0),
                     .collected = EqualsIgnoringCase(pieces[3], "true")};
}

bool PrizeLedger::IsCollected(int chunkIndex) const {
    const auto record = std::ranges::find(records, chunkIndex, &PrizeData::previousChunk);
    return record != records.end() && record->collected;
}

void PrizeLedger::Collect(int chunkIndex, int reward) {
    const auto record = std::ranges::find(records, chunkIndex, &PrizeData::previousChunk);
    if (record == records.end()) return AppendCollected(chunkIndex, reward);
    // The reward already on record stays; the one passed in serves only a new record.
    record->collected = true;
}

void PrizeLedger::AppendCollected(int chunkIndex, int reward) {
    // Does not look for an existing record of the chunk, as Collect does first.
    records.push_back({idPrefix + std::to_string(chunkIndex), chunkIndex, reward, true});
}

void PrizeLedger::Load(const SaveNode& texts) {
    for (const std::string& text : texts.AsTexts()) {
        // Adds to the records already held instead of replacing them.
        if (const auto record = PrizeData::FromText(text)) records.push_back(*record);
    }
}

std::vector<std::string> PrizeLedger::ToTexts() const {
    std::vector<std::string> texts;
    std::ranges::transform(records, std::back_inserter(texts), &PrizeData::ToText);
    return texts;
}

}  // namespace quendale
