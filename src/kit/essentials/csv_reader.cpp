#include "kit/essentials/csv_reader.h"

#include <algorithm>
#include <utility>

#include "platform/text.h"

namespace quendale {
namespace {

bool EndsLine(char c) {
    return c == '\n' || c == '\r';
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = static_cast<std::size_t>(std::ranges::find_if(text, EndsLine) - text.begin());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end);
        const bool pair = text.starts_with("\r\n") || text.starts_with("\n\r");
        text.remove_prefix(std::min<std::size_t>(pair ? 2 : 1, text.size()));
    }
    return lines;
}

// A comma lies outside quotes when an even number of them follows it.
void SplitCells(std::string_view line, std::vector<std::string_view>& cells) {
    cells.clear();
    auto quotesAhead = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesAhead;
        if (line[i] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    cells.push_back(line.substr(start));
}

decltype(CSVCell::value) ReadValue(std::string_view cell) {
    while (cell.starts_with('"')) cell.remove_prefix(1);
    while (cell.ends_with('"')) cell.remove_suffix(1);
    std::string text(cell);
    std::erase(text, '\\');
    // A number starts with one of these once its spaces are gone, and most cells are words.
    const std::size_t first = text.find_first_not_of(kAsciiWhitespace);
    if (first == std::string::npos ||
        std::string_view("0123456789+-.").find(text[first]) == std::string_view::npos)
        return text;
    if (const auto integer = ParseInt(text)) return *integer;
    if (const auto number = ParseFloat(text)) return *number;
    return text;
}

// For each column, the place of its header among the distinct ones, which come in the order they first
// appear: a repeated header shares the place of its first.
std::vector<std::size_t> HeaderPlaces(const std::vector<std::string_view>& headers) {
    std::vector<std::size_t> places;
    std::vector<std::string_view> distinct;
    for (const std::string_view header : headers) {
        const auto found = std::ranges::find(distinct, header);
        places.push_back(static_cast<std::size_t>(found - distinct.begin()));
        if (found == distinct.end()) distinct.push_back(header);
    }
    return places;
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
    std::vector<std::string_view> headers;
    SplitCells(lines.front(), headers);
    const std::vector<std::size_t> places = HeaderPlaces(headers);

    std::vector<CSVRow> rows;
    rows.reserve(lines.size() - 1);
    std::vector<std::string_view> cells;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        SplitCells(lines[index], cells);
        if (cells.front().empty()) continue;

        CSVRow& row = rows.emplace_back(CSVRow{.line = static_cast<int>(index) + 1});
        const std::size_t columns = std::min(headers.size(), cells.size());
        row.cells.reserve(columns);
        // Places grow by at most one a column, so a new one is always the next.
        for (std::size_t column = 0; column < columns; ++column) {
            if (places[column] == row.cells.size())
                row.cells.push_back({.header = std::string(headers[column])});
            row.cells[places[column]].value = ReadValue(cells[column]);
        }
    }
    return rows;
}

}  // namespace quendale
