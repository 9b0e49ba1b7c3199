/*
 * Keeps row lengths beside a binary indexed tree of their sums. Changing one length updates the
 * few sums that cover it, while inserting or removing rows rebuilds the tree in linear time.
 * Indices passed to Insert and Remove must already be valid.
 */
#include "engine/ui/row_lengths.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace quendale {
namespace {

// 12 is 1100 in binary and gives 4. Zero gives 0, so a walk upwards must start from 1.
int LowestBit(int number) {
    return number & -number;
}

}  // namespace

void RowLengths::Insert(int index, int count, double estimate) {
    rows.insert(rows.begin() + index, count, Row{estimate});
    RebuildSums();
}

void RowLengths::Remove(int index, int count) {
    rows.erase(rows.begin() + index, rows.begin() + index + count);
    RebuildSums();
}

void RowLengths::SetMeasured(int index, double length) {
    const double growth = length - std::exchange(rows.at(index), {length, true}).length;
    // With 16 rows, a change to row 4 touches nodes 5, 6, 8 and 16.
    for (int node = index + 1; node <= Count(); node += LowestBit(node)) sums[node] += growth;
}

void RowLengths::DoubtAll() {
    for (Row& row : rows) row.measured = false;
}

double RowLengths::Start(int index) const {
    double start = 0;
    // Start(6) adds node 6, which covers rows 4 and 5, and node 4, which covers rows 0 to 3.
    for (int node = index; node > 0; node -= LowestBit(node)) start += sums.at(node);
    return start;
}

int RowLengths::IndexAt(double place) const {
    int passed = 0;
    for (auto step = static_cast<int>(std::bit_floor(rows.size())); step > 0; step /= 2) {
        // With five rows of 100 and place 250, step 4 is refused (400), step 2 is taken and leaves
        // 50, and step 1 is refused (100), giving row 2.
        if (passed + step >= Count() || sums[passed + step] > place) continue;
        passed += step;
        place -= sums[passed];
    }
    return passed;
}

void RowLengths::RebuildSums() {
    sums.assign(rows.size() + 1, 0);
    for (int node = 1; node <= Count(); ++node) {
        sums[node] += rows[node - 1].length;
        // Nodes that feed into this one have lower numbers, so its sum is complete when it is
        // passed up.
        if (const int above = node + LowestBit(node); above <= Count()) sums[above] += sums[node];
    }
}

}  // namespace quendale
