/*
 * Checks turning records into JSON text and back. A record lists its fields once in Fields, and
 * that single list serves both directions, with its order giving the order in the text. The tests
 * cover exact round trips, lenient reading of missing or unknown fields, and refusal of wrong
 * types, ranges and nesting.
 */
#include "engine/scene/record.h"

#include <gtest/gtest.h>

namespace quendale {
namespace {

// The gap shows that the enumerator's value, 5, is written and not its position.
enum class Suit { Hearts, Spades = 5 };

struct Card {
    Suit suit = Suit::Hearts;
    bool faceUp = false;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("suit", suit);
        field("faceUp", faceUp);
    }
    friend bool operator==(const Card&, const Card&) = default;
};

// The defaults mostly differ from zero and empty, so a field left alone can be told from one that
// was overwritten.
struct Hand {
    std::string owner = "nobody";
    int bet = 7;
    std::int64_t dealtAt = 0;
    float odds = 0.5f;
    std::optional<std::string> note = "new";
    std::vector<Card> cards;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("owner", owner);
        field("bet", bet);
        field("dealtAt", dealtAt);
        field("odds", odds);
        field("note", note);
        field("cards", cards);
    }
    friend bool operator==(const Hand&, const Hand&) = default;
};

TEST(Record, IsWrittenInItsFieldsOrderAndReadsBack) {
    // The large number is 2^53 + 1, which a double can't hold, so it survives only if integers
    // bypass floating point.
    const Hand hand{"Zoë \"Z\"\n\\", -3, 9007199254740993, 0.1f, std::nullopt, {{Suit::Spades, true}, {}}};
    const std::string text = ToJsonText(hand);

    EXPECT_EQ(text, R"({"owner":"Zoë \"Z\"\n\\","bet":-3,"dealtAt":9007199254740993,"odds":0.1,"note":null,)"
                    R"("cards":[{"suit":5,"faceUp":true},{"suit":0,"faceUp":false}]})");
    EXPECT_EQ(FromJsonText<Hand>(text), hand);
}

TEST(Record, KeepsDefaultsForWhatIsMissingAndIgnoresWhatIsUnknown) {
    // Null keeps the default of a plain field, whereas it empties an optional one. 12.0 passes as
    // an integer because it has no fraction.
    EXPECT_EQ(FromJsonText<Hand>(R"({"owner":null,"bet":12.0,"later":[{}]})"), Hand{.bet = 12});
}

TEST(Record, StaysReadableWithValuesThatJsonCannotHold) {
    const Hand hand{.owner = "a\xff", .odds = std::numeric_limits<float>::quiet_NaN()};
    // NaN comes back as the default 0.5, and the invalid byte as the replacement character.
    EXPECT_EQ(FromJsonText<Hand>(ToJsonText(hand)), Hand{.owner = "a\uFFFD"});
}

TEST(Record, RefusesTheWrongShape) {
    // The numbers lie just past int and 64-bit limits or far beyond float. A null element is
    // refused, though a null field isn't.
    for (const char* text : {"", "[]", "{", R"({"owner":1})", R"({"bet":"1"})", R"({"bet":2147483648})",
                             R"({"bet":-1e30})", R"({"dealtAt":9223372036854775808.0})", R"({"odds":1e300})",
                             R"({"cards":{}})", R"({"cards":[null]})", R"({"cards":[{"faceUp":1}]})"}) {
        EXPECT_THROW(FromJsonText<Hand>(text), RecordError) << text;
    }
}

TEST(Record, RefusesAbsurdNestingButNotBracketsInAText) {
    const std::string opening(100'000, '[');
    EXPECT_THROW(ParseJson(opening + std::string(opening.size(), ']')), RecordError);
    // The escaped quote must not end the string, or the brackets behind it would count as nesting.
    EXPECT_EQ(ParseJson("\"\\\"" + opening + "\""), "\"" + opening);
}

}  // namespace
}  // namespace quendale
