/*
 * Checks the text helpers: a CSV reader that gives each cell a type, a JSON indenter, info files
 * stored as JSON, and white space removal. Most cases pass a string in and compare what comes out.
 * The info file test instead walks one path through three states, missing, written and cut off, so
 * its steps depend on their order.
 */
#include <gmock/gmock.h>

#include "kit/essentials/csv_reader.h"
#include "kit/essentials/json_utils.h"
#include "kit/essentials/string_extensions.h"
#include "kit/essentials/u_dictionary.h"
#include "support/world_test.h"

namespace quendale {
namespace {

TEST(CSVReader, TellsIntegersNumbersAndTextsApart) {
    using Value = decltype(CSVCell::value);
    // The expected values carry a type too: 007 must become the integer 7, and 4294967296, which
    // is 2 to the power of 32, is too big for a 32-bit integer and becomes a float. Quotes keep a
    // comma inside its cell and turn 2,5 into text.
    const std::vector<std::pair<std::string, Value>> cases = {
        {"007", 7},     {"2.5", 2.5f},   {"4294967296", 4294967296.0f}, {"\"a,b\"", "a,b"},
        {"a\\b", "ab"}, {"NAN", "NAN"},  {"INFINITY", "INFINITY"},      {"\"2,5\"", "2,5"},
        {"", ""},       {"0-20", "0-20"}};
    for (const auto& [cell, value] : cases) {
        EXPECT_EQ(CSVReader::Read("id,cell,last\n1," + cell + ",x").at(0).Find("cell")->value, value) << cell;
    }
}

TEST(CSVReader, NumbersItsRowsAcrossEveryKindOfLineEndAndCopesWithRaggedOnes) {
    EXPECT_TRUE(CSVReader::Read("").empty() && CSVReader::Read("a,b\n").empty());

    std::vector<std::string> seen;
    for (const CSVRow& row : CSVReader::Read("a,b,a\r\n1,2,3,4\n\r\n,skipped\r05\n")) {
        seen.push_back(fmt::format("line {}", row.line));
        for (const CSVCell& cell : row.cells) seen.back() += fmt::format(" {}={}", cell.header, cell.Text());
    }
    EXPECT_THAT(seen, testing::ElementsAre("line 2 a=3 b=2", "line 5 a=5"));
}

TEST(JSONUtils, IndentsEverythingButTheInsideOfTexts) {
    EXPECT_EQ(JSONUtils::FormatJson(R"({"a":"x:\",{\\","b":[1,2]})"),
              "{\n\t\"a\": \"x:\\\",{\\\\\",\n\t\"b\": [\n\t\t1,\n\t\t2\n\t]\n}");
}

using InfoFiles = WorldTest;

TEST_F(InfoFiles, ReadBackOrGiveTheDefaultWithALogLine) {
    using Table = UDictionary<int, int>;
    const auto path = dataFolder / "table.json";
    EXPECT_EQ(JSONUtils::LoadInfo<Table>(path).Count(), 0u);
    EXPECT_TRUE(log.Has("File does not exist: " + path.string()));

    JSONUtils::SaveInfo(Table{{1, 2}}, path);
    EXPECT_EQ(JSONUtils::LoadInfo<Table>(path)[1], 2);

    WriteFileAtomically(path, "{");
    EXPECT_EQ(JSONUtils::LoadInfo<Table>(path).Count(), 0u);
    // One error comes from the missing file and one from the cut-off JSON; the good load between
    // them adds none.
    EXPECT_EQ(log.Lines(console::Level::Error).size(), 2u);
}

TEST(StringExtensions, RemovesWhiteSpaceOfAnyScript) {
    EXPECT_EQ(StringExtensions::RemoveWhitespace(" à\tb\u00A0c\u3000\n"), "àbc");
}

}  // namespace
}  // namespace quendale
