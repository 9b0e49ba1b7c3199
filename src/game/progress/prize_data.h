#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/essentials/save_node.h"

namespace quendale {

// The trophy or checkpoint that follows a campaign chunk.
struct PrizeData {
    static constexpr char splitter_fields = ';';

    std::string ID;
    int previousChunk = 0;
    int reward = 0;
    bool collected = false;

    // "<ID>;<previousChunk>;<reward>;<True or False>"
    std::string ToText() const;
    static std::optional<PrizeData> FromText(std::string_view text);
};

using TrophyData = PrizeData;
using CheckpointData = PrizeData;

// The records of one kind of prize. Where a chunk has several, its first one counts.
class PrizeLedger {
public:
    explicit PrizeLedger(std::string_view idPrefix) : idPrefix(idPrefix) {}

    bool IsCollected(int chunkIndex) const;
    // Marks the chunk's record, or adds one.
    void Collect(int chunkIndex, int reward);
    void AppendCollected(int chunkIndex, int reward);

    // Skips the texts that do not read.
    void Load(const SaveNode& texts);
    std::vector<std::string> ToTexts() const;

private:
    std::string idPrefix;
    std::vector<PrizeData> records;
};

}  // namespace quendale
