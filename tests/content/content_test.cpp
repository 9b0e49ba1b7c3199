// The rules of docs/content.md. Each failure names the place to mend.

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "game/config/firebase_macros.h"
#include "game/config/languages.h"
#include "game/config/remote_config_vars.h"
#include "game/config/settings_manager.h"
#include "game/config/sound_manager.h"
#include "game/puzzle/qd_data.h"
#include "platform/culture.h"
#include "platform/enum_name.h"
#include "platform/text.h"
#include "platform/utf8.h"
#include "support/services_test.h"

namespace quendale {
namespace {

using testing::IsEmpty;

// The two limits measure differently: the shortest counts the letters on the grid, the longest the
// word as written, with its blanks and hyphens.
constexpr int kShortestWord = 3;
constexpr int kLongestWord = 12;
// More rows than words are asked for, because a language other than English may leave cells empty.
// A category of exactly 48 rows can spare 8 in each language.
constexpr int kRowsPerCategory = 48;
constexpr int kWordsPerLanguage = 40;

// What it takes to fill the small boards: so many words of at most so many letters.
struct Quota {
    int letters;
    int words;
};
// The quotas overlap: the 8 words of up to 5 letters also count among the 16 of up to 7 and the 26
// of up to 9.
constexpr std::array<Quota, 3> kShortWordQuotas{{{5, 8}, {7, 16}, {9, 26}}};

// How far a colour is from grey, from 0 to 1. Locked categories are drawn in the grey of quiet text.
constexpr float kLeastChroma = 0.2f;

// The gap between the strongest and the weakest channel. Any grey gives 0, and (0.75, 0.5, 0.5)
// gives 0.25, which just passes. Alpha plays no part.
float Chroma(const Color& color) {
    return std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b});
}

int Length(std::string_view text) {
    return static_cast<int>(utf8::Length(text));
}

// Begins a failure message with the spot to mend, such as "assets/data/words.csv:17, column fr: ".
std::string Place(std::string_view file, const CSVRow& row, std::string_view column) {
    return fmt::format("assets/data/{}:{}, column {}: ", file, row.line, column);
}

// Collects the placeholders with their braces. "{0} of {1}, {0}" gives "{0}" and "{1}": being a
// set, it forgets order and repetition, so a translation may move a placeholder or use it twice.
std::set<std::string> Placeholders(std::string_view text) {
    std::set<std::string> found;
    for (auto open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        found.emplace(text.substr(open, text.find('}', open) - open + 1));
    }
    return found;
}

class Content : public ServicesTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test here starts from freshly loaded
    // data. The members below are initialised before this body runs, which is why `data` can be
    // used in it.
    Content() {
        Spawn<SaveManager>();
        data.LoadInfo();
        data.ProcessData();
    }

    // By key. Read line by line, because the game's reader lets a repeated key pass.
    std::map<std::string, std::string> ReadTexts(const std::string& code) {
        const std::string file = "text/" + code + ".txt";
        std::map<std::string, std::string> texts;
        int number = 0;
        // A file that cannot be read counts as empty and gives no keys. The failure then shows in
        // the test that looks for the keys.
        for (const std::string& line : Split(world->GetResources().ReadText(file).value_or(""), '\n')) {
            const std::string place = fmt::format("assets/{}:{}: ", file, ++number);
            // The number has already been raised for this line, so skipped lines still count and
            // the reported place matches the file.
            if (Trim(line).empty() || line.starts_with('#') || line.starts_with('@')) continue;
            // Only the first equals sign divides the line: "A = b = c" has the key "A" and the
            // text "b = c". A line without one gets an empty text and so fails the next check.
            const std::size_t equals = line.find('=');
            const std::string text = equals == line.npos ? "" : Trim(line.substr(equals + 1));
            EXPECT_TRUE(!text.empty() && utf8::IsValid(text)) << place << "expected KEY = text, in UTF-8";
            EXPECT_TRUE(texts.emplace(Trim(line.substr(0, equals)), text).second)
                << place << "the key is there twice";
        }
        return texts;
    }

    // Copied before the constructor's body loads anything, so that a test can compare the list as
    // it was built in with the list after loading.
    const std::vector<Language> builtInLanguages = *Macros::languages;
    QDData& data = Provide<QDData>(QDData::FromResources());
};

TEST_F(Content, EveryRowLoads) {
    // The loading took place in the fixture's constructor, so all that is left to do is to look at
    // the errors it logged.
    EXPECT_THAT(log.Lines(console::Level::Error), IsEmpty());
}

TEST_F(Content, TheLanguagesAreTheSameEverywhere) {
    std::vector<std::string> codes;
    for (const Language& language : *Macros::languages) codes.push_back(language.code);
    // Order does not matter, but a language without a file and a file without a language both
    // fail.
    EXPECT_THAT(world->GetResources().List("text", ".txt"), testing::UnorderedElementsAreArray(codes))
        << "assets/text needs one file for each row of alphabets.csv";
    for (const std::string& code : codes) {
        EXPECT_EQ(std::ranges::count(builtInLanguages, code, &Language::code), 1)
            << "Macros::languages lacks " << code
            << ", so a saved choice of it would be dropped at the next start";
    }
}

TEST_F(Content, EveryCategoryIsListedNamedAndDrawn) {
    std::vector<std::string> ids;
    for (const CSVRow& row : CSVReader::Read(data.categoriesCSVFile->text)) {
        const auto place = [&row](std::string_view column) { return Place("categories.csv", row, column); };
        // The id is stored in the same step, because the whole list is compared with the default
        // order at the end. The assertion must stop the test, since everything below reads from
        // `category`.
        const auto category = data.GetCategory(ids.emplace_back(row.cells[0].Text()));
        ASSERT_TRUE(category) << place("id") << "the category has no words";
        EXPECT_GE(category->WordCount(), kRowsPerCategory) << place("id") << "too few rows in words.csv";
        EXPECT_EQ(category->GetColor().a, 1) << place("colour") << "expected #RRGGBB";
        EXPECT_GE(Chroma(category->GetColor()), kLeastChroma)
            << place("colour") << "too grey: the list draws a locked category in grey";
        for (const Language& language : *Macros::languages) {
            const CSVCell* name = row.Find(language.code);
            EXPECT_TRUE(name && name->IsText() && !name->Text().empty()) << place(language.code) << "no name";
            // The expectation above reports a missing column but lets the test go on, so the null
            // has to be passed over here.
            if (!name) continue;
            const Culture culture = Culture::Find(language.code).value_or(Culture());
            // The name is brought into the form in which words stand on the grid, with the
            // capitals of its own language. A name "Sea Life" is then compared as "SEALIFE", and
            // would match a word written "SEA LIFE" or "SEA-LIFE".
            const std::string asWord = Board::GridForm(culture.ToUpper(name->Text()));
            for (const auto& word : category->GetWords()) {
                EXPECT_NE(Board::GridForm(word->GetWord(language.code)), asWord)
                    << place(language.code) << name->Text() << " is also a word of the category, "
                    << word->ID;
            }
        }
        const std::string missing = "assets/sprites lacks Categories/" + category->ID;
        EXPECT_TRUE(category->GetIcon()) << missing << "_icon";
        EXPECT_TRUE(category->GetBackground()) << missing << "_background";
        EXPECT_TRUE(category->GetBackgroundShadow()) << missing << "_shadow";
    }

    const auto order = std::ranges::find(*FirebaseMacros::RemoteConfigVarString,
                                         FirebaseMacros::REMOTE_CONFIG_INIT_CATEGORIES_ORDER,
                                         &RemoteConfigVar<std::string>::key);
    // `ids` follows the rows of the file, while the default may have any order. An id that is
    // missing, unknown or repeated fails.
    EXPECT_THAT(Split(order->defaultValue, ','), testing::UnorderedElementsAreArray(ids))
        << "the default of " << order->key << " must list every category once";
}

TEST_F(Content, EveryWordCanStandOnABoardAndOnlyOnce) {
    const std::vector<CSVRow> rows = CSVReader::Read(data.wordsCSVFile->text);
    std::set<std::string> ids;
    for (const CSVRow& row : rows) {
        EXPECT_TRUE(ids.insert(row.cells[0].Text()).second) << Place("words.csv", row, "id") << "used twice";
        EXPECT_TRUE(data.GetCategory(row.cells.at(1).Text()))
            << Place("words.csv", row, "category") << "unknown";
    }

    for (const Language& language : *Macros::languages) {
        const Culture culture = Culture::Find(language.code).value_or(Culture());
        // Decoded so that each element is a whole letter. Searching the UTF-8 bytes instead could
        // match parts of different letters.
        const std::u32string alphabet = utf8::Decode(data.GetCharacterList(language.code));
        // Capitals are recognised by their staying the same when raised. The language's own
        // culture does the raising, because the capital of a letter can depend on the language.
        EXPECT_TRUE(std::ranges::all_of(alphabet, IsLetter) &&
                    culture.ToUpper(utf8::Encode(alphabet)) == utf8::Encode(alphabet))
            << "assets/data/alphabets.csv, " << language.code << ": expected capital letters only";

        // Begun anew for each language and keyed by category as well, so the same word may stand
        // in two categories or in two languages.
        std::set<std::pair<std::string, std::string>> seen;
        for (const CSVRow& row : rows) {
            const std::string place = Place("words.csv", row, language.code);
            const CSVCell* cell = row.Find(language.code);
            ASSERT_TRUE(cell) << place << "missing";
            const std::string word = cell->Text();
            if (word.empty()) {
                // Other languages may leave a word out, and their empty cells skip the checks
                // below. English may not.
                EXPECT_NE(language.code, kEnglish) << place << "English is never empty";
                continue;
            }
            const std::string letters = Board::GridForm(word);
            // "A-B" fails, as only two letters of it reach the grid. "ICE CREAM VAN" fails as
            // well: it has 11 letters but is 13 long as written.
            EXPECT_TRUE(Length(letters) >= kShortestWord && Length(word) <= kLongestWord)
                << place << word << " is not " << kShortestWord << " to " << kLongestWord << " letters long";
            EXPECT_EQ(utf8::Decode(letters).find_first_not_of(alphabet), alphabet.npos)
                << place << word << " has a letter that is not among the capitals of its alphabet";
            // The grid form is compared, so "SEA LION" and "SEALION" count as one word.
            EXPECT_TRUE(seen.emplace(row.cells[1].Text(), letters).second)
                << place << word << " is in its category twice";
        }
    }
}

// A word of a category in one language, in the letters the grid shows.
struct Entry {
    // Points into the rows that the test holds, which must outlive the entry.
    const CSVRow* row;
    std::string word;
    // Whole code points instead of bytes, so that the word can be reversed and searched without
    // splitting a letter.
    std::u32string letters;
};

// Else the shorter word could be found in the cells of the longer one: forwards, or read backwards.
void ExpectNoWordInsideAnother(const std::vector<Entry>& entries, std::string_view language) {
    // Every ordered pair is tried, since either word may be the one inside. Equal letters are
    // passed over, which also keeps a word from being compared with itself.
    for (const Entry& inner : entries) {
        const std::u32string backwards(inner.letters.rbegin(), inner.letters.rend());
        for (const Entry& outer : entries) {
            // The same letters twice are told apart above.
            if (outer.letters == inner.letters) continue;
            // "ART" lies in "CART" forwards. "RAT" read backwards is "TAR" and lies in "STAR". Two
            // words of equal length fail too when one is the other reversed, and are then reported
            // once from each side.
            const bool forwards = outer.letters.find(inner.letters) != std::u32string::npos;
            if (forwards || outer.letters.find(backwards) != std::u32string::npos) {
                ADD_FAILURE() << Place("words.csv", *inner.row, language) << inner.word
                              << (forwards ? "" : " read backwards") << " lies inside " << outer.word
                              << " of line " << outer.row->line;
            }
        }
    }
}

// The grid shows neither blanks nor hyphens, so the words are compared without them.
TEST_F(Content, NoWordLiesInsideAnotherOfItsCategory) {
    const std::vector<CSVRow> rows = CSVReader::Read(data.wordsCSVFile->text);
    for (const Language& language : *Macros::languages) {
        // Gathered by category, since words of different categories are not compared with each
        // other. The map begins empty for each language.
        std::map<std::string, std::vector<Entry>> categories;
        for (const CSVRow& row : rows) {
            const CSVCell* cell = row.Find(language.code);
            // An empty word must not get in, because an empty text is found inside every other and
            // would fail against all of them.
            if (!cell || cell->Text().empty()) continue;
            categories[row.cells[1].Text()].push_back(
                {&row, cell->Text(), utf8::Decode(Board::GridForm(cell->Text()))});
        }
        for (const auto& [category, entries] : categories) ExpectNoWordInsideAnother(entries, language.code);
    }
}

TEST_F(Content, EveryCategoryCanFillEveryBoardInEveryLanguage) {
    for (const auto& category : data.GetCategories()) {
        for (const Language& language : *Macros::languages) {
            const std::string place =
                fmt::format("assets/data/words.csv, category {}, column {}: ", category->ID, language.code);
            // Counts the words whose length, both in this language and in English, is within the
            // limit. One of 4 letters here and 8 in English counts towards the quota for 9, but
            // not for 5 or 7. A word that this language lacks has length 0 and is left out.
            const auto countUpTo = [&](int letters) {
                return std::ranges::count_if(category->GetWords(), [&](const auto& word) {
                    const int length = Length(word->GetWord(language.code));
                    return length > 0 && std::max(length, Length(word->GetWord(kEnglish))) <= letters;
                });
            };
            EXPECT_GE(countUpTo(kLongestWord), kWordsPerLanguage) << place << "too few words";
            // Each quota is checked by itself, so a category can pass for 9 letters and still fail
            // for 5.
            for (const auto& [letters, words] : kShortWordQuotas) {
                EXPECT_GE(countUpTo(letters), words)
                    << place << "too few words of up to " << letters << " letters, here and in English";
            }
        }
    }
}

TEST_F(Content, HandPickedLevelsNameWordsOfTheirCategory) {
    for (const CSVRow& row : CSVReader::Read(data.campaignCSVFile->text)) {
        for (const Language& language : *Macros::languages) {
            const std::string place = Place("campaign.csv", row, language.code);
            const CSVCell* cell = row.Find(language.code);
            ASSERT_TRUE(cell) << place << "missing";
            // Empty pieces are dropped, so an empty cell names no words and passes, and a stray
            // semicolon does no harm.
            for (const std::string& id : Split(cell->Text(), ';', EmptyPieces::Drop)) {
                const auto word = data.GetWord(id);
                // The word is tested first, so an unknown id is reported like one from another
                // category instead of being dereferenced.
                EXPECT_TRUE(word && word->CategoryID == row.cells[1].Text())
                    << place << id << " is not in the level's category";
            }
        }
    }
}

TEST_F(Content, EveryLevelOfThePoolHasItsWordsAndTimeForOneStar) {
    const int poolSize = static_cast<int>(data.GetLevelPool().size());
    // With an empty pool the loops below would check nothing and the test would pass.
    ASSERT_GT(poolSize, 0);
    for (const Language& language : *Macros::languages) {
        // Set before the chunks are asked for, and the words are read from the pool only after
        // that, so each round checks the levels under its own language.
        SettingsManager::Instance().language = language.code;
        // Asks for chunk after chunk until their levels add up to the pool. A pool of 50 in chunks
        // of 20 takes three calls, with `done` at 20, 40 and 60.
        for (int chunk = 0, done = 0; done < poolSize; ++chunk)
            done += data.GetChunk(chunk)->GetLevelsCount();

        for (const auto& level : data.GetLevelPool()) {
            const QDWords& words = level->GetWords();
            // A word fits when the language has it and it is no longer than the board is wide.
            const auto fitting = std::ranges::count_if(words, [&](const auto& word) {
                const int length = Length(word->GetWord(language.code));
                return length > 0 && length <= level->boardSize.width;
            });
            // Both comparisons are needed. With 8 words of which 7 fit, a level that asks for 7
            // passes the first and fails the second.
            EXPECT_TRUE(fitting == level->wordCount && fitting == std::ssize(words))
                << "assets/data/campaign.csv, level " << level->ID << ", column " << language.code << ": "
                << fitting << " of " << words.size() << " words fit, and the level asks for "
                << level->wordCount;
        }
    }

    // The times are checked once, outside the loop over the languages. Three stars must need a
    // shorter time than two, and the level must last longer than the time for two: with 60 and 90,
    // a level time of 90 fails and 91 passes.
    for (const auto& level : data.GetLevelPool()) {
        EXPECT_LT(level->GetTime3Stars(), level->GetTime2Stars())
            << "assets/data/campaign.csv, level " << level->ID;
        EXPECT_GT(data.GetLevelTime(level->ID, level->index), level->GetTime2Stars())
            << "assets/data/level_times.csv, level " << level->ID
            << ": missing, or too short to earn one star";
    }
}

TEST_F(Content, EveryLanguageHasTheEnglishKeysAndPlaceholders) {
    const auto english = ReadTexts("en");
    // Without English keys there would be nothing to look for in the other languages.
    ASSERT_THAT(english, testing::Not(IsEmpty()));
    for (const Language& language : *Macros::languages) {
        const std::string place = "assets/text/" + language.code + ".txt, ";
        const auto texts = ReadTexts(language.code);
        for (const auto& [key, text] : english) {
            // Stops the test, because `texts.at(key)` on the next line would throw for a missing
            // key.
            ASSERT_TRUE(texts.contains(key)) << place << key << ": missing";
            EXPECT_EQ(Placeholders(texts.at(key)), Placeholders(text)) << place << key;
        }
        // The other direction: together with the loop above it makes the two sets of keys equal.
        for (const auto& [key, text] : texts)
            EXPECT_TRUE(english.contains(key)) << place << key << ": not in en.txt";
    }
}

// French sets these marks off from their word, with a space that never breaks, so that none begins a line.
TEST_F(Content, FrenchKeepsItsMarksOnTheLineOfTheirWord) {
    constexpr std::u32string_view kSetOff = U"?!:;%";
    constexpr char32_t kNoBreakSpace = U'\u00A0';
    for (const auto& [key, text] : ReadTexts("fr")) {
        const std::u32string letters = utf8::Decode(text);
        // Decoded letters let `i - 1` reach the whole character before the mark, where the
        // no-break space would take two bytes in UTF-8.
        for (std::size_t i = 0; i < letters.size(); ++i) {
            if (kSetOff.find(letters[i]) == kSetOff.npos) continue;
            // At the start of a text an ordinary space stands in for the missing character, so a
            // mark that comes first fails.
            const char32_t before = i > 0 ? letters[i - 1] : U' ';
            // A mark may also follow another one. In "?!" only the question mark needs the space
            // before it.
            EXPECT_TRUE(before == kNoBreakSpace || kSetOff.find(before) != kSetOff.npos)
                << "assets/text/fr.txt, " << key << ": expected a no-break space (U+00A0) before \""
                << utf8::Encode(letters[i]) << "\" in " << text;
        }
    }
}

TEST_F(Content, EverySoundHasItsFile) {
    const std::vector<SoundInfo> table = GameSoundTable();
    // Walks the enumeration by number, so it relies on values without gaps from 0 and on
    // `LEVEL_START` being the last. A sound added after it would not be checked until this bound
    // is moved.
    for (int number = 0; number <= static_cast<int>(SOUND_ID::LEVEL_START); ++number) {
        const auto id = static_cast<SOUND_ID>(number);
        const auto sound = std::ranges::find(table, id, &SoundInfo::id);
        // A sound without a row in the table fails at the first half, before its file is looked
        // at.
        EXPECT_TRUE(sound != table.end() && std::filesystem::exists(sound->audioClip.file))
            << "assets/sounds lacks " << EnumName(id);
    }
}

}  // namespace
}  // namespace quendale
