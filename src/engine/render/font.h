#pragma once

#include <compare>
#include <filesystem>

namespace quendale {

// Names a typeface by its file. Cheap to copy and to compare; the empty one stands for "no font".
class Font {
public:
    Font() = default;
    static Font FromFile(const std::filesystem::path& file);

    // The two fonts that assets/fonts.json names: for labels that are given none, and for icon sprites.
    static Font Default();
    static Font Icons();

    const std::filesystem::path& File() const { return *file; }
    explicit operator bool() const { return file != nullptr; }
    friend auto operator<=>(Font, Font) = default;

private:
    const std::filesystem::path* file = nullptr;
};

// Measures type without drawing it, a service of the host. All lengths are fractions of the font size.
class FontMetrics {
public:
    struct Line {
        float ascent = 0;
        // Below the baseline, as a positive length.
        float descent = 0;
    };

    virtual ~FontMetrics() = default;
    virtual Line LineOf(Font font) = 0;
    virtual bool HasGlyph(Font font, char32_t letter) = 0;
    virtual float Advance(Font font, char32_t letter) = 0;
    virtual float Kerning(Font font, char32_t left, char32_t right) = 0;
};

}  // namespace quendale
