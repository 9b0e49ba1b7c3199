/*
 * Checks the text helpers: UTF-8 by letters, splitting and parsing, pattern filling, URL escapes,
 * and the rules that depend on a language. Most cases sit on an edge, where a simpler
 * implementation would give another answer.
 */
#include "platform/text.h"

#include <gmock/gmock.h>

#include "platform/culture.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

using testing::ElementsAre;

TEST(Utf8, CountsLettersAndNotBytes) {
    // Four letters and an emoji, though they take 2 + 2 + 2 + 1 + 4 = 11 bytes.
    EXPECT_EQ(utf8::Length("żółw😀"), 5u);
    EXPECT_EQ(utf8::Left("żółw", 2), "żó");
    EXPECT_EQ(utf8::Left("żółw", 9), "żółw");
    EXPECT_EQ(utf8::Reverse("żółw😀"), "😀włóż");
}

TEST(Utf8, BadBytesBecomeReplacementsAndSpareTheirNeighbours) {
    // In turn: a byte that UTF-8 never uses, a lead byte without its follower, an overlong form, a
    // surrogate, and a four-byte letter cut after three.
    for (const std::string bad : {"\xFF", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF0\x9F\x98"}) {
        const std::u32string letters = utf8::Decode("x" + bad + "y");
        EXPECT_FALSE(utf8::IsValid(bad));
        EXPECT_TRUE(letters.starts_with(U"x\uFFFD") && letters.ends_with(U"\uFFFDy"));
    }
    EXPECT_EQ(utf8::Encode(char32_t{0x110000}), "\uFFFD");
}

TEST(Text, SplitsTrimsAndReplaces) {
    EXPECT_THAT(Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(Split("a--b----", "--", EmptyPieces::Drop), ElementsAre("a", "b"));
    EXPECT_EQ(Trim(" \ta b\r\n"), "a b");
    EXPECT_EQ(Trim("  "), "");
    // The text put in is not searched again, or this would never end.
    EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, ReadsOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +42 "), 42);
    EXPECT_EQ(ParseInt64("-3000000000"), -3'000'000'000);
    EXPECT_EQ(ParseFloatWithEitherSeparator("1,5"), 1.5f);
    EXPECT_EQ(FloatToText(0.1f), "0.1");
    // The last one is one more than the largest 32-bit int.
    for (const char* text : {"", "+", "+-1", "1.0", "12a", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"NAN", "inf", "-INFINITY", "1e99", "1,5", "0x1"})
        EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Text, FillsPatternsAndKeepsWhatItDoesNotUnderstand) {
    // A value that looks like a placeholder stays as it is: {1} gives "{0}", which is not filled
    // in turn.
    EXPECT_EQ(FormatComposite("{1}, {0}{0}", 7, "{0}"), "{0}, 77");
    // Doubled braces stand for single ones, so "{{", "{0}" and "}}" give "{", "1" and "}".
    EXPECT_EQ(FormatComposite("{{{0}}} {{0}}", 1), "{1} {0}");
    EXPECT_EQ(FormatComposite("{2} {x} {} } {0", 1), "{2} {x} {} } {0");
}

TEST(Text, EscapesUrlsBothWays) {
    EXPECT_EQ(EscapeUrl("a b&c=é+~\n"), "a%20b%26c%3D%C3%A9%2B~%0A");
    EXPECT_EQ(UnescapeUrl("a%20b%c3%A9+%zz%-1%4"), "a bé+%zz%-1%4");
}

TEST(Culture, CasesOrdersAndNamesMonthsByLanguage) {
    const Culture turkish = *Culture::Find("TR");
    const Culture german = *Culture::Find("de");
    EXPECT_EQ(turkish.ToUpper("iı"), "İI");
    EXPECT_EQ(Culture().ToUpper("iß"), "ISS");

    // German sorts ä with a, while Swedish puts it after z.
    EXPECT_LT(german.Compare("äpfel", "Zebra"), 0);
    EXPECT_GT(Culture::Find("sv")->Compare("äpple", "Zebra"), 0);

    EXPECT_EQ(Culture::Find("pl")->MonthName(std::chrono::March), "marca");
    EXPECT_EQ(Culture().MonthName(std::chrono::March), "March");
}

TEST(Culture, KnowsRegionalCodesButNotMadeUpOnes) {
    EXPECT_EQ(Culture::Find("pt-br")->Language(), "pt");
    EXPECT_FALSE(Culture::Find("qq"));
    EXPECT_FALSE(Culture::Find(""));
}

TEST(Culture, ComposesLettersWithTheirMarks) {
    EXPECT_EQ(NormalizeNfc("e\u0301"), "\u00E9");
}

}  // namespace
}  // namespace quendale
