/*
 * Checks how a player's phrase becomes a word puzzle, and how it is saved and loaded. Constructing
 * a QDMessage is enough to read its upper-cased text or save it; the status, the words and the
 * board need ProcessMessage, which Processed runs. Generating the grid is a later step, so
 * FinishGeneration comes before the hidden words are read.
 */
#include "game/puzzle/qd_message.h"

#include "puzzle_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum QDMessageValidationInfo::STATUS;

using Message = PuzzleTest;

QDMessage Processed(std::string_view text) {
    QDMessage message(text);
    message.ProcessMessage();
    return message;
}

TEST_F(Message, SaysWhyAPhraseCannotBeHidden) {
    // A word can be hidden from 3 to 13 letters, counted in letters and not bytes: éé is four
    // bytes of UTF-8 and still too short. One such word is enough. Where several reasons apply,
    // too short wins over too long, and digits win over punctuation.
    for (const auto& [text, status] : {std::pair{"  ", NO_WORDS},
                                       {"a b c", NO_WORDS_MIN},
                                       {"éé", NO_WORDS_MIN},
                                       {"abcdefghijklmn", NO_WORDS_MAX},
                                       {"abcdefghijklmn at", NO_WORDS_MIN},
                                       {"¿no?", NO_WORDS_PUNCTUATION},
                                       {"a 2024!! no!", NO_WORDS_NUMBERS},
                                       {"ééééééééééééé", SUCCESS},
                                       {"a cat", SUCCESS}}) {
        const QDMessage message = Processed(text);
        EXPECT_EQ(message.processResult.status, status) << text;
        EXPECT_EQ(message.GetBoard() != nullptr, status == SUCCESS) << text;
    }
}

TEST_F(Message, HidesEachDistinctWordOnAGridAsWideAsTheLongest) {
    const QDMessage message = Processed("Go, cat! Don't go, 4cat");
    // GO is too short and drops out, while the apostrophe and the 4 are stripped. Both CATs stay
    // in this list, but the board hides the word once.
    EXPECT_THAT(message.GetProcessedWords(), ElementsAre("CAT", "DONT", "CAT"));
    EXPECT_EQ(message.GetOriginalWord("DONT"), "DON'T");
    EXPECT_EQ(message.GetOriginalWord("DOG"), "DOG");
    EXPECT_TRUE(log.Has("Word Not Found: DOG"));

    FinishGeneration();
    EXPECT_THAT(message.GetBoard()->GetBoard()->words, UnorderedElementsAre("CAT", "DONT"));
    EXPECT_EQ(message.GetBoard()->GetFirebaseWord("DONT"), message.ID + "_1_DONT");
    EXPECT_EQ(message.GetBoard()->GetGridSizeWidth(), 5);
    EXPECT_EQ(Processed("an extraordinary day").GetBoard()->GetGridSizeHeight(), 13);
}

TEST_F(Message, UpperCasesByThePlayersLanguageWithOneCellALetter) {
    // The ß grows into two letters; e with a combining accent becomes the single letter É and so
    // needs one cell.
    EXPECT_EQ(QDMessage("straße cafe\u0301").GetFullMessage(), "STRASSE CAFÉ");
    SetLanguage("tr");
    EXPECT_EQ(QDMessage("iyi ışık").GetFullMessage(), "İYİ IŞIK");
}

// A masked word keeps its first letter and its punctuation, so CATS turns cat's into C**'*. A
// leading digit is passed over, giving 4C**, but hello4cat counts as one word and matches neither
// HELLO nor CAT.
TEST_F(Message, MasksAHiddenWordOnlyWhereItIsAWholeWordOfTheText) {
    const struct {
        const char* text;
        std::vector<std::string> hidden;
        const char* shown;
    } cases[] = {
        {"cat cats dog", {"CAT", "DOG"}, "C** CATS D**"},
        {"cat cats dog", {"CATS"}, "CAT C*** DOG"},
        {"cat catastrophically", {"CAT"}, "C** CATASTROPHICALLY"},
        {"My cat's  catalog: cat, cat!", {"CATS", "CAT"}, "MY C**'*  CATALOG: C**, C**!"},
        {"ölçü-2 ölçüler ölçü", {"ÖLÇÜ"}, "Ö***-2 ÖLÇÜLER Ö***"},
        {"дом дома дом", {"ДОМ"}, "Д** ДОМА Д**"},
        {"été étés", {"ÉTÉS"}, "ÉTÉ É***"},
        {"¿Qué? 4cat '(hello)' hello4cat", {"QUÉ", "CAT", "HELLO"}, "¿Q**? 4C** '(H****)' HELLO4CAT"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Processed(each.text).GetMaskedMessage(each.hidden), each.shown) << each.text;
    }
    EXPECT_EQ(Processed("cat cats catastrophically").GetCodedMessage(), "C** C*** CATASTROPHICALLY");
    EXPECT_EQ(QDMessage::WordAsterisc("AB-1C", 2, false), "AB***");
}

TEST_F(Message, ComesBackFromItsRecordWhateverItHolds) {
    for (const std::string text : {"PLAIN", "A|B 100% PIPE", "BACK\\SLASH %7C", "ONE|escaped"}) {
        QDMessage original(text);
        original.SetSubject(text);
        // Far above 2^53, so a detour through a double would lose the final 1.
        original.SetTimestamp(639'000'000'000'000'001);
        original.SetSolutionTime(47.52f);

        QDMessage loaded;
        ASSERT_TRUE(loaded.Load(original.Save())) << original.Save();
        EXPECT_EQ(loaded.GetSubject(), text);
        EXPECT_EQ(loaded.GetFullMessage(), original.GetFullMessage());
        EXPECT_EQ(loaded.Save(), original.Save());
    }
    EXPECT_EQ(QDMessage("50%7c off").Save(), "9||50%7C OFF|0|-1");
}

TEST_F(Message, ReadsEitherDecimalSeparatorAndRefusesDamagedRecords) {
    QDMessage message;
    ASSERT_TRUE(message.Load("7|Hi|HELLO|12|47,5"));
    EXPECT_EQ(message.Save(), "7|Hi|HELLO|12|47.5");
    // In turn: nothing, a field too few, a bare bar that makes six fields, a timestamp that is no
    // number, an empty solution time, and a phrase with no word long enough to hide.
    for (const char* record : {"", "7|Hi|HELLO|12", "7|Hi|HEL|LO|12|-1", "7|Hi|HELLO|soon|-1",
                               "7|Hi|HELLO|12|", "7|Hi|NO|12|-1"}) {
        EXPECT_FALSE(message.Load(record)) << record;
    }
}

TEST_F(Message, LoadingOneLeavesTheGenerationOfAGameAlone) {
    bool ready = false;
    const QDMessage played = Processed("the game");
    played.GetBoard()->GenerateBoard([&](bool generated) { ready = generated; });
    // Loads while the other board is still being generated; had this cancelled that work, ready
    // would stay false.
    EXPECT_TRUE(QDMessage().Load("7|Hi|HELLO|12|-1"));
    FinishGeneration();
    EXPECT_TRUE(ready);
}

}  // namespace
}  // namespace quendale
