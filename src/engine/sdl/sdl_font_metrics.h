#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/font.h"
#include "engine/sdl/font_faces.h"

namespace quendale {

// Measures each letter and each pair once, at a size so large that rounding to pixels does not matter.
class SdlFontMetrics final : public FontMetrics {
public:
    Line LineOf(Font font) override;
    bool HasGlyph(Font font, char32_t letter) override { return Measure(font, letter).exists; }
    float Advance(Font font, char32_t letter) override;
    float Kerning(Font font, char32_t left, char32_t right) override;

private:
    // In pixels at the measuring size.
    struct Glyph {
        bool exists = false;
        int advance = 0;
        // How far the outline reaches to the left of the pen.
        int overhang = 0;
        // From the pen to the right end of the letter set alone; measured when a pair first needs it.
        std::optional<int> reach;
    };

    const Glyph& Measure(Font font, char32_t letter);
    int MeasureKerning(Font font, char32_t left, char32_t right);
    // From the pen to the right end of the set text.
    int ReachOf(Font font, const std::u32string& text);

    FontFaces faces;
    std::map<std::pair<Font, char32_t>, Glyph> glyphs;
    std::map<std::tuple<Font, char32_t, char32_t>, int> pairs;
};

}  // namespace quendale
