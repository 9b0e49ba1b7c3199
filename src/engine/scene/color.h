/*
 * Holds a colour as four floats, with conversions from bytes and packed integers, and arithmetic
 * that treats opacity like the other channels.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/geometry.h"

namespace quendale {

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color FromBytes(unsigned red, unsigned green, unsigned blue, unsigned alpha = 255) {
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }
    // Takes the lowest 24 bits and drops higher ones: 0xFF8000 gives the bytes 255, 128 and 0,
    // fully opaque.
    static constexpr Color Hex(std::uint32_t rgb) {
        return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255);
    }
    // Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view html);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // "RRGGBBAA"
    std::string ToHex() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
    // Tints channel by channel: white leaves the other colour as it is.
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// Its channels are black, so halfway from here to white lies a half-opaque grey.
inline constexpr Color kTransparent{};

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace quendale
