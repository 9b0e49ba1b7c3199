/*
 * Checks which names and words a category hands out: names fall back to English, draws skip
 * unsuitable or repeated words, and completion adds words to a given list. One test counts the
 * steps that completion takes from its generator, since a change in their number would shift
 * whatever is drawn next.
 */
#include "puzzle_test.h"

namespace quendale {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using Category = PuzzleTest;

TEST_F(Category, NamesFallBackToEnglishButWordsDoNot) {
    const auto category = MakeCategory({{"CAT", "KATZE"}});
    EXPECT_EQ(category->GetName("de"), "");
    category->AddNameEntry("en", "Animals");
    category->AddNameEntry("de", "");
    category->AddNameEntry("sv", "Djur");
    SetLanguage("sv");

    EXPECT_EQ(category->GetName(), "Djur");
    // An empty entry counts as missing, like the absent French one.
    EXPECT_EQ(category->GetName("de"), "Animals");
    EXPECT_EQ(category->GetName("fr"), "Animals");
    // The Firebase name uses English although Swedish is current.
    EXPECT_EQ(category->GetFirebaseName(), "1_Animals");
    EXPECT_EQ(category->GetWordByID("w0")->GetWord(), "");
}

TEST_F(Category, DrawsDistinctWordsShorterThanTheLimitAndStopsWhenThereAreNoMore) {
    const auto category =
        MakeCategory({{"A", "BÄR"}, {"B", "BÄR"}, {"C", "MÖWEN"}, {"D", "SCHAFE"}, {"E", ""}, {"F", "ESEL"}});
    SetLanguage("de");
    EXPECT_THAT(Texts(category->GetRandomWords(9, 6), "de"), UnorderedElementsAre("BÄR", "MÖWEN", "ESEL"));
    EXPECT_EQ(category->GetRandomWords(2, 6).size(), 2);
}

TEST_F(Category, CompletionSpendsOneStepOnEveryDraw) {
    // The second word is no candidate in German; the fifth is one, but its English is too long.
    const auto category = MakeCategory({{"CAT", "KATZE"},
                                        {"FLY", "FLIEGE"},
                                        {"DOG", "HUND"},
                                        {"BEAR", "BÄR"},
                                        {"HEDGEHOG", "IGEL"},
                                        {"LION", "LÖWE"}});
    SetLanguage("de");

    // From seed 0 the draws among five are 3, 2, 2, 4.
    DeterministicRandom generator(0);
    // The candidates are CAT, DOG, BEAR, HEDGEHOG and LION. Draw 3 hits HEDGEHOG and is rejected,
    // 2 adds BEAR, the second 2 repeats it, and 4 adds LION, so two words cost four steps. FLY was
    // given and stays.
    const QDWords list = category->CompleteWithRandomWords({category->GetWordByID("w1")}, 3, 5, generator);
    EXPECT_THAT(Texts(list), ElementsAre("FLY", "BEAR", "LION"));
    EXPECT_EQ(category->CompleteWithRandomWords(list, 3, 5, generator), list);

    DeterministicRandom twin(0);
    // Four steps also show that completing the full list drew nothing.
    for (int step = 0; step < 4; ++step) twin.Next();
    EXPECT_EQ(generator.Next(), twin.Next());
}

TEST_F(Category, CompletionEndsWhenNoCandidateCanJoin) {
    const auto category =
        MakeCategory({{"CAT", "KATZE"}, {"PUSS", "KATZE"}, {"HEDGEHOG", "IGEL"}, {"DOG", "HUND"}});
    SetLanguage("de");
    // HEDGEHOG is too long in English and KATZE can join once, so the list ends at two words of
    // four.
    EXPECT_THAT(Texts(category->CompleteWithRandomWords({}, 4, 5), "de"),
                UnorderedElementsAre("KATZE", "HUND"));

    // Without a single word in the player's language, English decides.
    SetLanguage("sv");
    EXPECT_THAT(Texts(category->CompleteWithRandomWords({}, 4, 3)), ElementsAre(AnyOf("CAT", "DOG")));
}

}  // namespace
}  // namespace quendale
