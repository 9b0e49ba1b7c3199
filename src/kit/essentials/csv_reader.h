#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quendale {

// One value under its column's header: an integer if it reads as one, else a finite number, else a text.
struct CSVCell {
    std::string header;
    std::variant<int, float, std::string> value;

    bool IsText() const { return std::holds_alternative<std::string>(value); }
    // A number comes back in its shortest form: "007" reads "7".
    std::string Text() const;
    std::optional<int> Int() const;
    // Of an integer too.
    std::optional<float> Float() const;
};

struct CSVRow {
    // In the text, where the header is line 1.
    int line = 0;
    // In the order of the columns. A short line has fewer than the header.
    std::vector<CSVCell> cells;

    // Null when the row has no cell under that header.
    const CSVCell* Find(std::string_view header) const;
};

namespace CSVReader {

// Commas between double quotes do not split. A cell loses the quotes at its ends and every backslash. Lines
// whose first cell is empty are skipped; a repeated header keeps its first place and takes the later value.
std::vector<CSVRow> Read(std::string_view text);

}  // namespace CSVReader

}  // namespace quendale
