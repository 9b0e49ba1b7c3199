/*
 * Reads saved lists whose texts hold an index and a fixed number of values, leaving out what does
 * not fit; entries keep their stored order, duplicates included.
 */
#include "game/modes/daily/indexed_entries.h"

#include <optional>
#include <utility>

#include "platform/text.h"

namespace quendale {

std::vector<IndexedEntry> ReadIndexedEntries(const SaveNode& texts, std::size_t itemCount,
                                             std::size_t valueCount) {
    std::vector<IndexedEntry> entries;
    for (const std::string& text : texts.AsTexts()) {
        const std::vector<std::string> pieces = Split(text, ';', EmptyPieces::Drop);
        // Empty pieces are dropped before the count, so "2;;1" has two pieces and is skipped where
        // two values are expected.
        if (pieces.size() != valueCount + 1) continue;
        const std::optional<int> index = ParseInt(pieces.front());
        if (!index || *index < 0 || std::cmp_greater_equal(*index, itemCount)) continue;
        entries.push_back({static_cast<std::size_t>(*index), {pieces.begin() + 1, pieces.end()}});
    }
    return entries;
}

}  // namespace quendale
