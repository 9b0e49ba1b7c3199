/*
 * Measures letters and pairs in whole pixels at one large size and hands them out as fractions of
 * the font size. `Measure` fills the cache of letters, on which kerning builds: a pair's set width
 * is compared with the widths of its parts. Letters and pairs without a face or glyph are cached
 * too, with zeros.
 */
#include "engine/sdl/sdl_font_metrics.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/utf8.h"

namespace quendale {
namespace {

constexpr int kMeasuringSize = 1000;

// An advance of 550 pixels at size 1000 becomes 0.55, to be multiplied by the size in use.
float FractionOfSize(int pixels) {
    return static_cast<float>(pixels) / kMeasuringSize;
}

}  // namespace

FontMetrics::Line SdlFontMetrics::LineOf(Font font) {
    const TTF_Font* face = faces.Find(font, kMeasuringSize);
    if (!face) return {};
    // SDL_ttf gives the descent as a negative number below the baseline; here it becomes positive.
    return {FractionOfSize(TTF_FontAscent(face)), FractionOfSize(-TTF_FontDescent(face))};
}

float SdlFontMetrics::Advance(Font font, char32_t letter) {
    return FractionOfSize(Measure(font, letter).advance);
}

float SdlFontMetrics::Kerning(Font font, char32_t left, char32_t right) {
    const auto [entry, isNew] = pairs.try_emplace({font, left, right});
    if (isNew) entry->second = MeasureKerning(font, left, right);
    return FractionOfSize(entry->second);
}

const SdlFontMetrics::Glyph& SdlFontMetrics::Measure(Font font, char32_t letter) {
    const auto [entry, isNew] = glyphs.try_emplace({font, letter});
    Glyph& glyph = entry->second;
    // The face is looked up only for a new letter. Without one, the glyph keeps its defaults and
    // does not exist.
    if (TTF_Font* face = isNew ? faces.Find(font, kMeasuringSize) : nullptr) {
        int left = 0;
        TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, nullptr, &glyph.advance);
        glyph.overhang = std::max(0, -left);
        glyph.exists = TTF_GlyphIsProvided32(face, letter) != 0;
    }
    return glyph;
}

// SDL_ttf's own kerning call reads only the old kerning table, which today's fonts lack. Its shaper reads
// the new one, so the pair is measured as a text.
int SdlFontMetrics::MeasureKerning(Font font, char32_t left, char32_t right) {
    // Besides skipping missing letters, this puts both into `glyphs`, so that `at` below finds its
    // entry, and proves that the font has a face for `ReachOf`.
    if (!HasGlyph(font, left) || !HasGlyph(font, right)) return 0;
    Glyph& alone = glyphs.at({font, right});
    if (!alone.reach) alone.reach = ReachOf(font, {right});
    // If the pair reaches 1130, the right letter alone 600 and the left one advances 560, the
    // kerning is 1130 - 600 - 560 = -30.
    return ReachOf(font, {left, right}) - *alone.reach - Measure(font, left).advance;
}

int SdlFontMetrics::ReachOf(Font font, const std::u32string& text) {
    int width = 0;
    TTF_SizeUTF8(faces.Find(font, kMeasuringSize), utf8::Encode(text).c_str(), &width, nullptr);
    // The measured width begins at the first letter's overhang, left of the pen, so that part is
    // taken off.
    return width - Measure(font, text.front()).overhang;
}

}  // namespace quendale
