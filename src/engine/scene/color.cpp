/*
 * Converts colours from and to hexadecimal text; only reading expects a leading "#".
 */
#include "engine/scene/color.h"

#include <fmt/format.h>

#include <charconv>

namespace quendale {

std::optional<Color> Color::Parse(std::string_view html) {
    const bool hasAlpha = html.size() == 9;
    if (!html.starts_with('#') || (html.size() != 7 && !hasAlpha)) return std::nullopt;

    std::uint32_t value = 0;
    const char* end = html.data() + html.size();
    // Parsing must reach the very end, which rejects "#12G456".
    if (std::from_chars(html.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into FF0000 and 80, an alpha of 128 / 255.
    return hasAlpha ? Hex(value >> 8).WithAlpha((value & 255) / 255.0f) : Hex(value);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace quendale
