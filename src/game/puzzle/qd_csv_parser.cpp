/*
 * Reads the game's tables into languages, categories, words, campaign levels and level times. Each
 * loader wraps its asset in an AssetTable and walks the rows; a row that fails a loader's check is
 * passed to Reject and the reading goes on. LoadCharacterList also refills the shared language
 * list, which levels go through when they choose words, so it has to run before levels are
 * processed. Reading the campaign restarts and then advances the shared seed index.
 */
#include "game/puzzle/qd_csv_parser.h"

#include <optional>
#include <set>
#include <utility>

#include "game/config/languages.h"
#include "game/puzzle/digit_table.h"
#include "platform/text.h"

namespace quendale::QDCSVParser {

namespace {

// Another value would draw other word counts for the levels made from ranges.
constexpr int kWordCountSeed = 11992288;
constexpr int kFirstRangeDigit = 6;

// The campaign table's last four columns, counted back from the end of the row.
enum CampaignColumn { kTwoStars = 1, kThreeStars, kWordCount, kSize };

struct Span {
    int from;
    int to;
};

// Reads "3-8".
std::optional<Span> ParseSpan(std::string_view text) {
    // A minus sign counts as a separator, so neither end can be negative: "-3" yields one piece
    // and no span.
    const std::vector<std::string> ends = Split(text, '-', EmptyPieces::Drop);
    if (ends.size() != 2) return std::nullopt;
    const auto from = ParseInt(ends[0]);
    const auto to = ParseInt(ends[1]);
    if (!from || !to || *from > *to) return std::nullopt;
    return Span{*from, *to};
}

// Turns the rows of the campaign table into the pool of levels.
class CampaignReader {
public:
    // Reads the whole table at once. The seed index is reset first, so that loading the campaign
    // again starts from the same digit as before.
    explicit CampaignReader(const TextAsset& asset) : table(asset, 2 + kSize) {
        *Macros::seedIndex = kFirstRangeDigit;
        for (const CSVRow& row : table.Rows()) {
            const int side = ParseInt(FromEnd(row, kSize)).value_or(0);
            // A size that cannot be read became 0 above and is rejected here as well.
            if (side < 1) {
                table.Reject(row, "the size is not a positive number");
            } else if (row.cells[0].Text().find('-') == std::string::npos) {
                ReadLevel(row, {side, side});
            } else {
                ReadRange(row, {side, side});
            }
        }
    }

    QDCampaignLevels levels;

private:
    // In a table of 9 columns, `kSize` is column 5 and `kTwoStars` is column 8, the last.
    std::string FromEnd(const CSVRow& row, CampaignColumn column) const {
        return row.cells[table.Width() - column].Text();
    }

    // The reference stays valid while the list grows, because the list holds pointers to the
    // levels.
    QDCampaignLevel& AddLevel(std::string id, int index) {
        QDCampaignLevel& level = *levels.emplace_back(std::make_shared<QDCampaignLevel>());
        level.SetIDAndIndex(std::move(id), index);
        return level;
    }

    void ReadLevel(const CSVRow& row, GridSize size) {
        const auto wordCount = ParseInt(FromEnd(row, kWordCount));
        const auto threeStars = ParseInt(FromEnd(row, kThreeStars));
        const auto twoStars = ParseInt(FromEnd(row, kTwoStars));
        // Checked before the level is added, so a rejected row leaves no half-filled level and
        // uses up no number.
        if (!wordCount || !threeStars || !twoStars)
            return table.Reject(row, "a count or a time is not a number");

        std::vector<QDCampaignLevel::WordIDs> wordIDs;
        // The columns between the category and the last four hold word IDs, one language each:
        // columns 2 to 4 of 9. Their order is kept, since it decides the order of the random draws
        // later.
        for (int column = 2; column < table.Width() - kSize; ++column) {
            wordIDs.push_back({row.cells[column].header, row.cells[column].Text()});
        }
        // The ID counts from 0 and the index from 1: the first such row becomes "x_0" with index
        // 1.
        AddLevel(fmt::format("x_{}", explicitRows), explicitRows + 1)
            .SetRawInfo(row.cells[1].Text(), std::move(wordIDs), size, *wordCount, *threeStars, *twoStars);
        ++explicitRows;
    }

    // A range grows by whole digits of the level table until it is long enough.
    void ReadRange(const CSVRow& row, GridSize size) {
        const auto range = ParseSpan(row.cells[0].Text());
        const auto wordCounts = ParseSpan(FromEnd(row, kWordCount));
        if (!range) return table.Reject(row, "the levels are not a range such as 3-8");
        // A single number fails, and so does a range without spread such as "5-5".
        if (!wordCounts || wordCounts->from == wordCounts->to) {
            return table.Reject(row, "the word count is not a range such as 4-6");
        }
        const DigitTable& digits = DigitTable::NormalLevels();
        // "3-8" leaves 5 missing. The ends serve only for this difference, not as indexes of the
        // levels.
        int missing = range->to - range->from;
        // The difference is what the table still offers from the current digit to the end of its
        // period, so the seed index cannot run past that end.
        if (missing > digits.FirstIndexOf(digits.Period()) - digits.FirstIndexOf(*Macros::seedIndex)) {
            return table.Reject(row, "the range is longer than the pool can grow");
        }

        for (int chunk = 0; missing > 0; ++chunk) {
            // A digit is used whole: with 5 missing, digits of 3 and 4 add 7 levels. The seed
            // index runs on into the next range row, while `chunk` starts again at 0.
            const int count = digits.CountIn((*Macros::seedIndex)++);
            // Each level draws its word count from the one generator, so a range row added or
            // removed can change the counts of the rows after it. The level gets no words and the
            // placeholder category, which must be replaced before ProcessInfo can find a category.
            for (int position = 0; position < count; ++position) {
                AddLevel(fmt::format("{}_{}", chunk, position), digits.FirstIndexOf(chunk) + position)
                    .SetRawInfo(QDCampaignLevel::kAnyCategory, {}, size,
                                generator.Range(wordCounts->from, wordCounts->to));
            }
            missing -= count;
        }
    }

    AssetTable table;
    DeterministicRandom generator{kWordCountSeed};
    // Counts accepted rows only.
    int explicitRows = 0;
};

}  // namespace

// Rebuilds the shared language list in the order of the rows; that order also matters for levels
// without word IDs, whose languages draw in turn from one generator.
ByLanguage<std::string> LoadCharacterList(const TextAsset& asset) {
    const AssetTable table(asset, 3);
    ByLanguage<std::string> alphabets;
    Macros::languages->clear();
    for (const CSVRow& row : table.Rows()) {
        // Tested before the insertion, so a row without an alphabet does not block a later one for
        // the same language.
        if (row.cells[2].Text().empty()) {
            table.Reject(row, "the alphabet is empty");
        } else if (!alphabets.try_emplace(row.cells[0].Text(), row.cells[2].Text()).second) {
            table.Reject(row, "the language is there already");
        } else {
            Macros::languages->push_back({row.cells[0].Text(), row.cells[1].Text()});
        }
    }
    return alphabets;
}

std::vector<std::shared_ptr<QDCategory>> LoadCategories(const TextAsset& asset) {
    const AssetTable table(asset, 3);
    std::vector<std::shared_ptr<QDCategory>> categories;
    std::set<std::string> ids;
    for (const CSVRow& row : table.Rows()) {
        if (!ids.insert(row.cells[0].Text()).second) {
            table.Reject(row, "the category is there already");
            continue;
        }
        QDCategory& category = *categories.emplace_back(std::make_shared<QDCategory>(row.cells[0].Text()));
        // The result is ignored: a category with an unreadable colour is kept and has the default
        // one.
        category.SetColor(row.cells[1].Text());
        // The last column is left out. The header of each other column names the language.
        for (int column = 2; column < table.Width() - 1; ++column) {
            category.AddNameEntry(row.cells[column].header,
                                  row.cells[column].IsText() ? row.cells[column].Text() : "");
        }
    }
    return categories;
}

// Repeated IDs are not filtered here; QDCategory::AddWord drops them within a category.
QDWords LoadWords(const TextAsset& asset, Complaints* gathered) {
    const AssetTable table(asset, 3, gathered);
    QDWords words;
    for (const CSVRow& row : table.Rows()) {
        auto word = std::make_shared<QDWord>(row.cells[0].Text());
        const std::string category = row.cells[1].Text();
        // Matches the rounds of the loop below: a width of 9 gives 3 languages, in columns 2, 4
        // and 6.
        word->ReserveLanguages(static_cast<std::size_t>(table.Width() - 2) / 2);
        // Each language has a column of notes after its own, and the row has one at its end.
        for (int column = 2; column + 2 < table.Width(); column += 2) {
            word->AddNameEntry(category, row.cells[column].Text(), row.cells[column].header);
        }
        words.push_back(std::move(word));
    }
    return words;
}

// The reader is a temporary, so its list is moved out and not copied.
QDCampaignLevels LoadCampaign(const TextAsset& asset) {
    return CampaignReader(asset).levels;
}

// The first time given for a level wins. Zero and negative times are accepted here.
std::unordered_map<std::string, float> LoadLevelTimes(const TextAsset& asset) {
    const AssetTable table(asset, 2);
    std::unordered_map<std::string, float> times;
    for (const CSVRow& row : table.Rows()) {
        const auto seconds = row.cells[1].Float();
        if (!seconds) {
            table.Reject(row, "the time is not a number");
        } else if (!times.try_emplace(row.cells[0].Text(), *seconds).second) {
            table.Reject(row, "the level is there already");
        }
    }
    return times;
}

}  // namespace quendale::QDCSVParser
