#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "kit/essentials/save_node.h"

// What the three progression tables have in common. Each is filled from a remote text, and its lookups need
// at least one row.
namespace quendale {

// Where a number of wins leads: a level, the wins made in it, and the wins that pass it.
struct LevelProgress {
    int level = 0;
    int progress = 0;
    int step = 0;

    bool HasBegun() const { return level > 0 || progress > 0; }
    float Share() const { return static_cast<float>(progress) / static_cast<float>(step); }

    bool operator==(const LevelProgress&) const = default;
};

namespace progress_table {

// Nothing, and a line in the log, for a text that is not JSON.
std::optional<SaveNode> Parse(std::string_view text);
// Logs that a table is not taken, because nobody could ever pass one of its steps.
void Refuse(std::string_view table);

// Replaces the rows with those of the list, ordered by `key`. An absent or empty list leaves them.
template <class Row, class Read>
void ReadRows(std::vector<Row>& rows, const SaveNode& list, int Row::*key, Read read) {
    const std::vector<SaveNode> items = list.Items();
    if (items.empty()) return;
    rows.clear();
    std::ranges::transform(items, std::back_inserter(rows), read);
    std::ranges::stable_sort(rows, {}, key);
}

template <class Row>
bool StepsArePassable(const std::vector<Row>& rows, int Row::*step) {
    return std::ranges::all_of(rows, [step](const Row& row) { return row.*step >= 1; });
}

// The last row that begins at or below that level, or else the first.
template <class Row>
const Row& RowForLevel(const std::vector<Row>& rows, int level) {
    const auto above = std::ranges::upper_bound(rows, level, {}, &Row::level);
    return above == rows.begin() ? rows.at(0) : *std::prev(above);
}

template <class StepOfLevel>
LevelProgress Climb(int wins, StepOfLevel stepOf) {
    LevelProgress place{.level = 0, .progress = wins, .step = stepOf(0)};
    while (place.progress >= place.step) {
        place.progress -= place.step;
        place.step = stepOf(++place.level);
    }
    return place;
}

}  // namespace progress_table
}  // namespace quendale
