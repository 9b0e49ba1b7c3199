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

// Why rows were skipped, gathered for the log by a table that is read on another thread.
using Complaints = std::vector<std::string>;

// The complete rows of a comma-separated asset. A row shorter than the others is rejected.
class AssetTable {
public:
    // Without `gathered`, complaints go straight to the log.
    AssetTable(const TextAsset& asset, int leastWidth, Complaints* gathered = nullptr);

    // Each has `Width` cells.
    const std::vector<CSVRow>& Rows() const { return rows; }
    int Width() const { return width; }

    // Says that the row is skipped, and why.
    void Reject(const CSVRow& row, std::string_view reason) const;

private:
    std::string name;
    Complaints* gathered;
    std::vector<CSVRow> rows;
    int width;
};

}  // namespace quendale
