#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text helpers that give the same answer in every culture. What depends on a language is in culture.h.
namespace quendale {

enum class EmptyPieces { Keep, Drop };

// With empty pieces kept, an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces empty = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty = EmptyPieces::Keep);

template <class Range>
std::string Join(const Range& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

inline constexpr std::string_view kAsciiWhitespace = " \t\n\v\f\r";

std::string Trim(std::string_view text, std::string_view unwanted = kAsciiWhitespace);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// These three know the ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

// The whole text must be a finite number in range. Blanks around it and a leading "+" are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// Reads "1.5" and "1,5" alike.
std::optional<float> ParseFloatWithEitherSeparator(std::string_view text);

// The shortest text that reads back as the same number: "0.1", "3", "1e+20".
std::string FloatToText(float value);
std::string FloatToText(double value);

// Puts `values[n]` in place of each "{n}"; "{{" and "}}" are braces. Patterns come from translators, so
// whatever is not a known place stays as it stands.
std::string FormatCompositeList(std::string_view pattern, std::span<const std::string> values);

template <class... Args>
std::string FormatComposite(std::string_view pattern, const Args&... args) {
    const std::array<std::string, sizeof...(Args)> values{fmt::format("{}", args)...};
    return FormatCompositeList(pattern, values);
}

// Percent-encodes every byte but letters, digits and "-._~". A blank becomes "%20".
std::string EscapeUrl(std::string_view text);
// Decodes each "%XX" and leaves the rest, "+" included.
std::string UnescapeUrl(std::string_view text);

}  // namespace quendale
