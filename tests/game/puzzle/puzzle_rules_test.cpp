/*
 * Checks upper-casing and word choice with the language and random source passed in as arguments.
 * Small categories are built in memory, words are drawn from them or a list is completed, and the
 * texts in one language are compared without regard to order, so the tests fix which words qualify
 * and not their sequence.
 */
#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/puzzle/qd_category.h"
#include "game/puzzle/word_language.h"

// The word rules, given their language and random source, without a world or the player's settings.
namespace quendale {
namespace {

using testing::UnorderedElementsAreArray;

// Each word is {English text, German text}.
QDCategory MakeCategory(const std::vector<std::pair<std::string, std::string>>& words) {
    QDCategory category("1");
    for (const auto& [english, german] : words) {
        // The ID uses the count before the word is added, so IDs start at w0 and BEAR below is w2.
        auto word = std::make_shared<QDWord>("w" + std::to_string(category.WordCount()));
        word->AddWord(english, "en");
        word->AddWord(german, "de");
        category.AddWord(std::move(word));
    }
    return category;
}

std::vector<std::string> Texts(const QDWords& words, std::string_view language) {
    std::vector<std::string> texts;
    for (const auto& word : words) texts.push_back(word->GetWord(language));
    return texts;
}

TEST(PuzzleRules, UpperCaseFollowsTheLanguageItIsGiven) {
    // Upper-casing can change the length: straße has six letters and STRASSE seven.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"iyi ışık", "tr", "İYİ IŞIK"},
        {"iyi", "en", "IYI"},
        {"straße", "de", "STRASSE"},
        {"cafe\u0301", "fr", "CAFÉ"},
    };
    for (const auto& [text, language, upper] : cases)
        EXPECT_EQ(ToGridCase(text, language), upper) << language;
}

TEST(PuzzleRules, DrawsAndCompletionsTakeTheirLanguageAndSource) {
    const QDCategory category = MakeCategory(
        {{"CAT", "KATZE"}, {"HIPPOPOTAMUS", "NILPFERD"}, {"BEAR", "BÄR"}, {"BRUIN", "BÄR"}, {"OWL", ""}});
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
        {"en", {"CAT", "BEAR", "BRUIN", "OWL"}},
        {"de", {"KATZE", "BÄR"}},
    };
    for (const auto& [language, texts] : cases) {
        RandomSource random(1);
        // The limits differ: a draw takes words shorter than 6, a completion words of up to 5, so
        // KATZE and BRUIN with their five letters pass both.
        const QDWords drawn = category.GetRandomWords(9, 6, language, random);
        EXPECT_THAT(Texts(drawn, language), UnorderedElementsAreArray(texts)) << language;
        RandomSource twin(1);
        EXPECT_EQ(category.GetRandomWords(9, 6, language, twin), drawn) << language;

        DeterministicRandom generator(4);
        const QDWords completed = category.CompleteWithRandomWords({}, 9, 5, language, generator);
        EXPECT_THAT(Texts(completed, language), UnorderedElementsAreArray(texts)) << language;
    }

    const QDWords bear{category.GetWordByID("w2")};
    // BEAR and BRUIN are different words that share BÄR, so sameness depends on the language.
    EXPECT_TRUE(QDCategory::HasWord(bear, *category.GetWordByID("w3"), "de"));
    EXPECT_FALSE(QDCategory::HasWord(bear, *category.GetWordByID("w3"), "en"));
}

}  // namespace
}  // namespace quendale
