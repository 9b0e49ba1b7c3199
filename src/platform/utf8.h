#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text is UTF-8 everywhere, and a letter is a code point.
namespace quendale::utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// Bytes that are not UTF-8 become `kReplacement`.
std::u32string Decode(std::string_view text);
// Numbers that are not letters become `kReplacement`.
std::string Encode(std::u32string_view letters);
std::string Encode(char32_t letter);

std::size_t Length(std::string_view text);
// The first `count` letters, or all of them when there are fewer.
std::string Left(std::string_view text, std::size_t count);
std::string Reverse(std::string_view text);
bool IsValid(std::string_view text);

}  // namespace quendale::utf8
