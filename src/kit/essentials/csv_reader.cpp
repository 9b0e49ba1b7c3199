#include "kit/essentials/csv_reader.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace quendale {
namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        const bool pair = text.starts_with("\r\n") || text.starts_with("\n\r");
        text.remove_prefix(std::min<std::size_t>(pair ? 2 : 1, text.size()));
    }
    return lines;
}

// A comma lies outside quotes when an even number of them follows it.
std::vector<std::string_view> SplitCells(std::string_view line) {
    std::vector<std::string_view> cells;
    auto quotesAhead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAhead;
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

decltype(CSVCell::value) ReadValue(std::string_view cell) {
    std::string text = Trim(cell, "\"");
    std::erase(text, '\\');
    if (const auto integer = ParseInt(text)) return *integer;
    if (const auto number = ParseFloat(text)) return *number;
    return text;
}

}  // namespace

std::string CSVCell::Text() const {
    if (IsText()) return std::get<std::string>(value);
    return Int() ? std::to_string(*Int()) : FloatToText(*Float());
}

std::optional<int> CSVCell::Int() const {
    const int* integer = std::get_if<int>(&value);
    return integer ? std::optional(*integer) : std::nullopt;
}

std::optional<float> CSVCell::Float() const {
    if (IsText()) return std::nullopt;
    return Int() ? static_cast<float>(*Int()) : std::get<float>(value);
}

const CSVCell* CSVRow::Find(std::string_view header) const {
    const auto cell = std::ranges::find(cells, header, &CSVCell::header);
    return cell == cells.end() ? nullptr : &*cell;
}

std::vector<CSVRow> CSVReader::Read(std::string_view text) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty()) return {};
    const std::vector<std::string_view> headers = SplitCells(lines.front());

    std::vector<CSVRow> rows;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::vector<std::string_view> cells = SplitCells(lines[index]);
        if (cells.front().empty()) continue;

        CSVRow& row = rows.emplace_back(CSVRow{.line = static_cast<int>(index) + 1});
        for (std::size_t column = 0; column < std::min(headers.size(), cells.size()); ++column) {
            auto cell = std::ranges::find(row.cells, headers[column], &CSVCell::header);
            if (cell == row.cells.end())
                cell = row.cells.insert(cell, {.header = std::string(headers[column])});
            cell->value = ReadValue(cells[column]);
        }
    }
    return rows;
}

}  // namespace quendale
