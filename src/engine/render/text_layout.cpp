/*
 * Sets a text in a box: measures it, breaks it into lines, shrinks it until it fits, and places
 * each letter. The `Ruler` measures at size 1, so trying another size needs only a new limit for
 * the line width, not new metrics. `LayOutText` first settles the size, then evens out centred
 * lines, and last turns lines into pen positions. Lines are index ranges into the text, and
 * together they cover it without gaps.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/world.h"

namespace quendale {
namespace {

// Coarse, so that labels of one style that shrink end up at a few common sizes.
constexpr float kShrinkStep = 0.92f;
// In canvas units: what rounding may take from a box that was made to measure.
constexpr float kTolerance = 0.05f;

// Control characters, line breaks among them, count as blank too.
bool IsBlank(char32_t letter) {
    return letter <= U' ';
}

// The letter itself stays on the line it ends; the next line begins after it.
bool MayBreakAfter(char32_t letter) {
    return IsBlank(letter) || letter == U'-' || letter == U'/' || letter == U'\u2013' || letter == U'\u2014';
}

struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

struct Paragraph {
    std::vector<Line> lines;
    float width = 0;
    bool breaksWord = false;
};

// A text measured once, as one endless line of size 1, and then broken to any width.
class Ruler {
public:
    // Pushes one span for each letter, even those without room, so that text and spans share their
    // indices. A tab is as wide as a space, while a line break has no width. Kerning is left out
    // beside blanks.
    Ruler(std::u32string_view text, const TextStyle& style, FontMetrics& metrics) : text(text) {
        float pen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i > 0 && !IsBlank(text[i - 1]) && !IsBlank(text[i])) {
                pen += metrics.Kerning(style.font, text[i - 1], text[i]);
            }
            const bool takesRoom = text[i] >= U' ' || text[i] == U'\t';
            const float advance = takesRoom ? metrics.Advance(style.font, std::max(text[i], U' ')) : 0;
            spans.push_back({pen, advance});
            if (takesRoom) pen += advance + style.letterSpacing;
        }
    }

    float Offset(const Line& line, std::size_t index) const {
        return spans[index].start - spans[line.begin].start;
    }
    float Advance(std::size_t index) const { return spans[index].advance; }

    // Fills lines greedily. With letters of width 1 and a limit of 3, "ab cde" breaks at the "c",
    // whose line would be 4 wide, into "ab " and "cde". With a limit of 2, "cde" must itself be
    // split into "cd" and "e", which sets `breaksWord`.
    Paragraph Break(float limit) const {
        Paragraph paragraph;
        const auto addLine = [&](std::size_t begin, std::size_t end) {
            paragraph.lines.push_back({begin, end, Width(begin, end)});
            paragraph.width = std::max(paragraph.width, paragraph.lines.back().width);
            return end;
        };

        std::size_t begin = 0;
        std::size_t wordStart = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // A loop, since what moves to the new line may still be too wide. `i > begin` leaves
            // at least one letter on each line cut here, so even a limit of 0 comes to an end.
            // Blanks are not tested and may hang over the edge.
            while (i > begin && !IsBlank(text[i]) && Width(begin, i + 1) > limit) {
                paragraph.breaksWord |= wordStart <= begin;
                begin = addLine(begin, wordStart > begin ? wordStart : i);
            }
            if (text[i] == U'\n') begin = addLine(begin, i + 1);
            if (MayBreakAfter(text[i])) wordStart = i + 1;
        }
        // Runs for an empty text and after a final line break too, so there is at least one line.
        addLine(begin, text.size());
        return paragraph;
    }

private:
    struct Span {
        float start = 0;
        float advance = 0;
    };

    // Trailing blanks do not count, nor does the letter spacing after the last letter.
    float Width(std::size_t begin, std::size_t end) const {
        while (end > begin && IsBlank(text[end - 1])) --end;
        return end == begin ? 0 : spans[end - 1].start + spans[end - 1].advance - spans[begin].start;
    }

    std::u32string_view text;
    std::vector<Span> spans;
};

// The same number of lines in as little width as will hold them, so that no word is left alone on the last.
Paragraph Balanced(const Ruler& ruler, Paragraph paragraph) {
    constexpr float kNarrower = 0.98f;
    while (paragraph.lines.size() > 1) {
        Paragraph narrower = ruler.Break(paragraph.width * kNarrower);
        const bool isNoWorse = narrower.lines.size() == paragraph.lines.size() && !narrower.breaksWord;
        // Without the check on width, a text of bare line breaks, whose width is 0, would go round
        // for ever.
        if (!isNoWorse || narrower.width >= paragraph.width) break;
        paragraph = std::move(narrower);
    }
    return paragraph;
}

// Where a length starts in the room it is aligned in.
float Aligned(float length, float room, float fraction) {
    return std::isfinite(room) ? (room - length) * fraction : 0;
}

}  // namespace

TextLayout LayOutText(std::u32string_view text, const TextStyle& style, Vec2 box) {
    FontMetrics& metrics = Service<FontMetrics>();
    const Ruler ruler(text, style, metrics);
    const Vec2 room = box + Vec2{kTolerance, kTolerance};

    TextLayout layout{.size = style.size};
    Paragraph paragraph;
    Vec2 extent;
    // From 44 the sizes tried are 44, 40.48, 37.24 and so on; `max` makes the last one exactly
    // `minSize`.
    for (;; layout.size = std::max(style.minSize, layout.size * kShrinkStep)) {
        paragraph = ruler.Break(style.wrap ? room.x / layout.size : INFINITY);
        extent = Vec2{paragraph.width, paragraph.lines.size() * style.lineHeight} * layout.size;
        layout.overflows = !text.empty() && (paragraph.breaksWord || extent.x > room.x || extent.y > room.y);
        if (!layout.overflows || style.minSize <= 0 || layout.size <= style.minSize) break;
    }

    // Waits until the size is settled. Balancing keeps the number of lines, so only the width of
    // the extent changes.
    if (style.wrap && style.horizontal == Align::Centre) {
        paragraph = Balanced(ruler, std::move(paragraph));
        extent.x = paragraph.width * layout.size;
    }

    // Right-to-left text mirrors the fraction: the start lies at 1, the right edge.
    const float across = style.rightToLeft ? 1 - Fraction(style.horizontal) : Fraction(style.horizontal);
    const Vec2 corner{Aligned(extent.x, box.x, across),
                      Aligned(extent.y, box.y, 1 - Fraction(style.vertical))};
    layout.bounds = {corner, corner + extent};

    const auto [ascent, descent] = metrics.LineOf(style.font);
    // Half the line's spare height goes above the letters. With a line height of 1.25, an ascent
    // of 0.9 and a descent of 0.2, the baseline lies 0.975 sizes below the top.
    float baseline = layout.bounds.max.y - (style.lineHeight + ascent - descent) / 2 * layout.size;
    layout.letters.reserve(text.size());
    for (const Line& line : paragraph.lines) {
        const float left = corner.x + Aligned(line.width * layout.size, extent.x, across);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const float offset = ruler.Offset(line, i);
            const float x = style.rightToLeft ? line.width - offset - ruler.Advance(i) : offset;
            layout.letters.push_back(
                {text[i], {left + x * layout.size, baseline}, ruler.Advance(i) * layout.size});
            layout.lacksGlyph |= !IsBlank(text[i]) && !metrics.HasGlyph(style.font, text[i]);
        }
        baseline -= style.lineHeight * layout.size;
    }
    return layout;
}

}  // namespace quendale
