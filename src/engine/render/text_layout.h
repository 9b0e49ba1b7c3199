#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/scene/geometry.h"

namespace quendale {

// Left or top, the middle, right or bottom. In right-to-left text the start is on the right.
enum class Align { Start, Centre, End };

// How far along the free room an alignment lies: 0, a half or 1.
constexpr float Fraction(Align align) {
    return static_cast<float>(align) / 2;
}

struct TextStyle {
    Font font;
    float size = 44;
    // A text that does not fit its box shrinks, down to this size. 0: it keeps its size.
    float minSize = 0;
    Align horizontal = Align::Centre;
    Align vertical = Align::Centre;
    // Breaks lines after blanks and hyphens. A word wider than the box first makes the text shrink, and is
    // broken only when that is not enough.
    bool wrap = false;
    bool rightToLeft = false;
    // From baseline to baseline, and added between letters, as fractions of the size.
    float lineHeight = 1.25f;
    float letterSpacing = 0;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// A text set in a box whose lower-left corner is the origin.
struct TextLayout {
    struct Letter {
        char32_t letter = 0;
        // The pen's place on the baseline.
        Vec2 origin;
        float advance = 0;
    };

    // One for every letter of the text and in its order, blanks and line breaks included.
    std::vector<Letter> letters;
    // The size that was used.
    float size = 0;
    // Around all lines, each `lineHeight` high, without their trailing blanks. An empty text has one empty
    // line.
    Rect bounds;
    // The text leaves its box even at the smallest size, or a word had to be broken.
    bool overflows = false;
    bool lacksGlyph = false;
};

// A side of the box may be infinite; the text then starts at 0 along it. Uses the world's `FontMetrics`.
TextLayout LayOutText(std::u32string_view text, const TextStyle& style, Vec2 box);

}  // namespace quendale
