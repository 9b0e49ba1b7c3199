#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "kit/essentials/csv_reader.h"

namespace quendale {

struct TextAsset {
    // The file's name, for error messages.
    std::string name;
    std::string text;
};

// The complete rows of a comma-separated asset. A row shorter than the others is rejected.
class AssetTable {
public:
    AssetTable(const TextAsset& asset, int leastWidth);

    // Each has `Width` cells.
    const std::vector<CSVRow>& Rows() const { return rows; }
    int Width() const { return width; }

    // Logs that the row is skipped, and why.
    void Reject(const CSVRow& row, std::string_view reason) const;

private:
    std::string name;
    std::vector<CSVRow> rows;
    int width;
};

}  // namespace quendale
