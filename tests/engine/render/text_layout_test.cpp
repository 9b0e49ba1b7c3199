/*
 * Checks how text is broken, sized, aligned and kerned. The EvenText tests swap in metrics of one
 * fixed width, so expected lines and positions can be worked out by hand; the RealText tests use
 * the default font and check tolerances and glyph lookup. Layout results are compared through
 * Lines, which turns placed letters back into strings.
 */
#include "engine/render/text_layout.h"

#include <gmock/gmock.h>

#include "platform/utf8.h"
#include "support/world_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;

// Every letter is half the size wide, so 10 units at the size used here.
class EvenMetrics final : public FontMetrics {
public:
    Line LineOf(Font) override { return {0.8f, 0.2f}; }
    bool HasGlyph(Font, char32_t) override { return true; }
    float Advance(Font, char32_t) override { return 0.5f; }
    float Kerning(Font, char32_t, char32_t) override { return 0; }
};

class EvenText : public WorldTest {
protected:
    EvenText() { Provide<FontMetrics>(std::make_shared<EvenMetrics>()); }

    // Rebuilds the lines from the letters' baselines: a change of y opens a new line. The infinite
    // start differs from a finite y, so the first letter opens a line before back() is used.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines;
        float baseline = INFINITY;
        for (const TextLayout::Letter& each : layout.letters) {
            if (std::exchange(baseline, each.origin.y) != each.origin.y) lines.emplace_back();
            lines.back() += utf8::Encode(each.letter);
        }
        return lines;
    }

    TextStyle style{.size = 20, .wrap = true, .lineHeight = 1};
};

TEST_F(EvenText, WrapsAfterBlanksAndHyphensButNeverAtANoBreakSpace) {
    // A width of 70 holds seven letters. "one two" fills it exactly, and the three blanks after it
    // hang over without counting.
    const auto lines = [&](std::u32string_view text) { return Lines(LayOutText(text, style, {70, 200})); };
    EXPECT_THAT(lines(U"one two   three"), ElementsAre("one two   ", "three"));
    EXPECT_THAT(lines(U"well-known"), ElementsAre("well-", "known"));
    EXPECT_THAT(lines(U"a\n\nb"), ElementsAre("a\n", "\n", "b"));
    EXPECT_THAT(lines(U"ah oui\u00A0!"), ElementsAre("ah ", "oui\u00A0!"));
}

TEST_F(EvenText, EvensOutTheLinesOfACentredTextOnly) {
    // Filling greedily puts "aa bb cc" (80 of 90) on the first line and strands "dd", which is
    // what Align::Start gives below.
    const auto lines = [&] { return Lines(LayOutText(U"aa bb cc dd", style, {90, 200})); };
    EXPECT_THAT(lines(), ElementsAre("aa bb ", "cc dd"));
    style.horizontal = Align::Start;
    EXPECT_THAT(lines(), ElementsAre("aa bb cc ", "dd"));
}

TEST_F(EvenText, ShrinksBeforeItBreaksAWordAndSaysWhenNothingHelps) {
    style.minSize = 10;
    // Ten letters are 5 times the size wide, so 70 allows at most size 14.
    const TextLayout shrunk = LayOutText(U"abcdefghij", style, {70, 200});
    EXPECT_THAT(Lines(shrunk), ElementsAre("abcdefghij"));
    EXPECT_NEAR(shrunk.size, 13.5f, 0.5f);
    EXPECT_FALSE(shrunk.overflows);

    // Even at the minimum of 10 a letter takes 5 units, so six fit in 30. Breaking inside a word
    // counts as overflowing.
    const TextLayout broken = LayOutText(U"abcdefghij", style, {30, 200});
    EXPECT_THAT(Lines(broken), ElementsAre("abcdef", "ghij"));
    EXPECT_TRUE(broken.overflows);

    EXPECT_TRUE(LayOutText(U"a\nb\nc", style, {100, 25}).overflows);
    EXPECT_EQ(LayOutText(U"ab c", style, {-5, 0}).letters.size(), 4u);
}

TEST_F(EvenText, AlignsWithoutTrailingBlanksAndMirrorsRightToLeftText) {
    style.horizontal = style.vertical = Align::End;
    EXPECT_EQ(LayOutText(U"ab  ", style, {100, 100}).bounds, (Rect{{80, 0}, {100, 20}}));

    style.horizontal = style.vertical = Align::Start;
    style.rightToLeft = true;
    const TextLayout mirrored = LayOutText(U"ab", style, {100, 100});
    // Start now means the right edge: 100 less one advance of 10. The baseline lies 0.8 * 20 = 16
    // below the top.
    EXPECT_EQ(mirrored.letters[0].origin, (Vec2{90, 84}));
    EXPECT_EQ(mirrored.letters[1].origin, (Vec2{80, 84}));
}

using RealText = WorldTest;

TEST_F(RealText, FitsABoxOfExactlyItsOwnSize) {
    const TextStyle style{.font = Font::Default(), .size = 44, .minSize = 20, .wrap = true};
    const Vec2 own = LayOutText(U"Größte Überraschung", style, {INFINITY, INFINITY}).bounds.Size();
    // A box smaller by a rounding error must neither shrink nor wrap the text.
    const TextLayout layout = LayOutText(U"Größte Überraschung", style, own * 0.99999f);
    EXPECT_EQ(layout.size, 44);
    EXPECT_FALSE(layout.overflows);
}

TEST_F(RealText, KernsPairsAndNoticesMissingGlyphs) {
    FontMetrics& metrics = Service<FontMetrics>();
    EXPECT_LT(metrics.Kerning(Font::Default(), U'T', U'o'), -0.03f);
    EXPECT_NEAR(metrics.Kerning(Font::Default(), U'H', U'H'), 0, 0.003f);
    EXPECT_NEAR(metrics.Kerning(Font::Default(), U'j', U'u'), 0, 0.02f);

    EXPECT_FALSE(LayOutText(U"ğŁß\u00A0ç\n", {.font = Font::Default()}, {}).lacksGlyph);
    EXPECT_TRUE(LayOutText(U"語", {.font = Font::Default()}, {}).lacksGlyph);
}

}  // namespace
}  // namespace quendale
