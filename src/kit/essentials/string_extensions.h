/*
 * Removes whitespace anywhere in UTF-8 text, decoding it first so that whole characters are
 * tested, not bytes.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/culture.h"
#include "platform/utf8.h"

namespace quendale::StringExtensions {

inline std::string RemoveWhitespace(std::string_view text) {
    std::u32string letters = utf8::Decode(text);
    std::erase_if(letters, IsWhitespace);
    return utf8::Encode(letters);
}

}  // namespace quendale::StringExtensions
