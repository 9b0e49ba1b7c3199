/*
 * Converts between UTF-8 and code points, and counts, cuts, reverses and checks UTF-8 text.
 * Reading goes through `TakeLetter`, so `Length`, `Left` and `Decode` agree on what counts as one
 * letter, bad bytes included.
 */
#include "platform/utf8.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace quendale::utf8 {
namespace {

// Takes one letter off the front of a text that is not empty. Negative for bad bytes.
UChar32 TakeLetter(std::string_view& text) {
    const auto available = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
    std::int32_t used = 0;
    UChar32 letter = 0;
    // Moves on by at least one byte even when the bytes are bad, which is what ends the loops
    // below.
    U8_NEXT(text.data(), used, available, letter);
    text.remove_prefix(static_cast<std::size_t>(used));
    return letter;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string letters;
    // Enough for any text, since a letter takes at least one byte.
    letters.reserve(text.size());
    while (!text.empty()) {
        const UChar32 letter = TakeLetter(text);
        letters.push_back(letter < 0 ? kReplacement : static_cast<char32_t>(letter));
    }
    return letters;
}

std::string Encode(std::u32string_view letters) {
    std::string text;
    text.reserve(letters.size());
    for (char32_t letter : letters) {
        // Must come before the append, which does not check its input and would write bytes that
        // are not UTF-8.
        if (letter > U'\U0010FFFF' || U_IS_SURROGATE(letter)) letter = kReplacement;
        std::array<char, U8_MAX_LENGTH> bytes{};
        std::size_t used = 0;
        U8_APPEND_UNSAFE(bytes, used, letter);
        text.append(bytes.data(), used);
    }
    return text;
}

std::string Encode(char32_t letter) {
    return Encode(std::u32string_view(&letter, 1));
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) TakeLetter(text);
    return count;
}

std::string Left(std::string_view text, std::size_t count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) TakeLetter(rest);
    // Copies the original bytes, so bad ones survive here, unlike in `Decode`. One letter of "éa"
    // leaves 1 of 3 bytes, so 2 are returned.
    return std::string(text.substr(0, text.size() - rest.size()));
}

// A combining accent is a letter of its own and ends up before its base. Bad bytes come back as
// `kReplacement`.
std::string Reverse(std::string_view text) {
    std::u32string letters = Decode(text);
    std::ranges::reverse(letters);
    return Encode(letters);
}

// An empty text is valid, and so is a properly encoded U+FFFD, which a search for `kReplacement`
// in decoded text would mistake for an error.
bool IsValid(std::string_view text) {
    while (!text.empty()) {
        if (TakeLetter(text) < 0) return false;
    }
    return true;
}

}  // namespace quendale::utf8
