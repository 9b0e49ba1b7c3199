/*
 * Answers questions about chunks and levels from running sums of the digits, using division for
 * whole periods.
 */
#include "game/puzzle/digit_table.h"

#include <algorithm>

#include "game/config/macros_tables.h"

namespace quendale {

DigitTable::DigitTable(std::string_view digits) {
    // The digits 312 give the sums 0, 3, 4, 6. Chunk 4 then starts at 1 * 6 + 3 = 9.
    for (const char digit : digits) sums.push_back(sums.back() + (digit - '0'));
}

const DigitTable& DigitTable::NormalLevels() {
    static const DigitTable table(Macros::levelsSeed);
    return table;
}

const DigitTable& DigitTable::BonusLevels() {
    static const DigitTable table(Macros::bonusSeed);
    return table;
}

int DigitTable::CountIn(int chunk) const {
    const int position = chunk % Period();
    return sums[position + 1] - sums[position];
}

int DigitTable::FirstIndexOf(int chunk) const {
    return chunk / Period() * sums.back() + sums[chunk % Period()];
}

int DigitTable::ChunkOf(int levelIndex) const {
    // The first larger sum lies just past the wanted chunk, so chunks with digit 0 are skipped.
    const auto next = std::ranges::upper_bound(sums, levelIndex % sums.back());
    return levelIndex / sums.back() * Period() + static_cast<int>(next - sums.begin()) - 1;
}

}  // namespace quendale
