/*
 * Parses an asset and keeps the rows that fill the table's full width, reporting the others by
 * line.
 */
#include "game/puzzle/asset_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "platform/console.h"

namespace quendale {

AssetTable::AssetTable(const TextAsset& asset, int leastWidth, Complaints* gathered)
    : name(asset.name), gathered(gathered), width(leastWidth) {
    std::vector<CSVRow> all = CSVReader::Read(asset.text);
    // The width must be final before any row is judged. With a least width of 3 and rows of 5, 4
    // and 5 cells it becomes 5, and the second row is rejected.
    for (const CSVRow& row : all) width = std::max(width, static_cast<int>(row.cells.size()));
    rows.reserve(all.size());
    for (CSVRow& row : all) {
        if (std::ssize(row.cells) == width) {
            rows.push_back(std::move(row));
        } else {
            Reject(row, "it has too few cells");
        }
    }
}

void AssetTable::Reject(const CSVRow& row, std::string_view reason) const {
    std::string complaint = fmt::format("{}:{}: row skipped, {}", name, row.line, reason);
    if (gathered) {
        gathered->push_back(std::move(complaint));
    } else {
        console::Error("{}", complaint);
    }
}

}  // namespace quendale
