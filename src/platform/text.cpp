/*
 * Splits, trims, replaces, parses, formats and URL-escapes text without consulting a locale. The
 * functions work on bytes and leave those of non-ASCII letters alone, except that `EscapeUrl`
 * encodes them. `ParseExactly` is the one place where digits are read: the number parsers reach it
 * through `ParseNumber`, which allows blanks and a plus, while pattern places and URL escapes call
 * it directly and allow neither. Text that is no number gives an empty optional, not an exception.
 */
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace quendale {
namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// `base` is passed for integers only, because `std::from_chars` takes a format in that position
// for floating-point numbers.
template <class Number, class... Base>
std::optional<Number> ParseExactly(std::string_view text, Base... base) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, base...);
    // The parser stops quietly at the first character it cannot use, so "12a" is caught only by
    // comparing `ptr` with the end.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    // `std::from_chars` also reads "inf" and "nan".
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

// The result points into `text` and must not outlive it.
std::string_view TrimmedView(std::string_view text, std::string_view unwanted) {
    const std::size_t first = text.find_first_not_of(unwanted);
    // Needed when nothing is left to keep, as `substr` would throw for `npos`.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(unwanted) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    std::string_view digits = TrimmedView(text, kAsciiWhitespace);
    // `std::from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails, where
    // stripping it would give -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    return ParseExactly<Number>(digits);
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 again and again without the text getting shorter,
        // so the text stays one piece.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        // What follows the last separator is a piece too, even when empty: "a,b," gives "a", "b"
        // and "".
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::string Trim(std::string_view text, std::string_view unwanted) {
    return std::string(TrimmedView(text, unwanted));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Relies on empty pieces being kept, or matches at the ends and side by side would vanish.
    // Inserted text is not searched again: replacing "aa" by "a" in "aaa" gives "aa". An empty
    // `from` changes nothing.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), LowerAscii);
    return lower;
}

std::string ToUpper(std::string_view text) {
    std::string upper(text);
    std::ranges::transform(upper, upper.begin(), UpperAscii);
    return upper;
}

bool EqualsIgnoringCase(std::string_view left, std::string_view right) {
    return std::ranges::equal(left, right, {}, LowerAscii, LowerAscii);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<float> ParseFloatWithEitherSeparator(std::string_view text) {
    // Every comma becomes a point, so "1,234" reads as 1.234, and "1,234.5" gives nothing because
    // two points remain.
    return ParseFloat(ReplaceAll(text, ",", "."));
}

// Not merged with the overload for double: 0.1f widened to double would print as
// 0.10000000149011612.
std::string FloatToText(float value) {
    return fmt::format("{}", value);
}

std::string FloatToText(double value) {
    return fmt::format("{}", value);
}

std::string FormatCompositeList(std::string_view pattern, std::span<const std::string> values) {
    std::string result;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto index = close == std::string_view::npos
                               ? std::nullopt
                               : ParseExactly<std::size_t>(pattern.substr(1, close - 1));
        // When the index is unknown, only the brace is copied below and the rest follows letter by
        // letter, so "{7}" survives whole. Inserted values are not scanned for places.
        if (index && *index < values.size()) {
            result += values[*index];
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern.front();
            // A doubled brace gives one: in "{{0}}" the text up to the first "}" is "{0", which is
            // no number, so the result is "{0}".
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

std::string EscapeUrl(std::string_view text) {
    static constexpr std::string_view kUnreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char c : text) {
        if (kUnreserved.find(c) != std::string_view::npos) {
            escaped += c;
        } else {
            // Goes byte by byte, so "é" becomes "%C3%A9". The cast keeps bytes above 0x7F from
            // being negative where char is signed.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UnescapeUrl(std::string_view text) {
    static constexpr std::size_t kEscapeLength = 3;
    std::string plain;
    while (!text.empty()) {
        // Without two hex digits the "%" is copied alone. Decoded bytes are not read again, so
        // "%2541" gives "%41".
        const auto byte = text.starts_with('%') && text.size() >= kEscapeLength
                              ? ParseExactly<unsigned char>(text.substr(1, 2), 16)
                              : std::nullopt;
        plain += byte ? static_cast<char>(*byte) : text.front();
        text.remove_prefix(byte ? kEscapeLength : 1);
    }
    return plain;
}

}  // namespace quendale
