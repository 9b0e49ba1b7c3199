#pragma once

#include <string>
#include <string_view>

namespace quendale {

enum class LineBreaks { ToBlanks, Keep };

// The letters of a text from outside, without control characters and bytes that are not UTF-8. A tab becomes
// a blank.
std::u32string PrintableLetters(std::string_view text, LineBreaks breaks = LineBreaks::ToBlanks);

}  // namespace quendale
