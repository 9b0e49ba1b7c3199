#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quendale {

enum class LineBreaks { ToBlanks, Keep };

// The letters of a text from outside, without control characters and bytes that are not UTF-8. A tab becomes
// a blank.
std::u32string PrintableLetters(std::string_view text, LineBreaks breaks = LineBreaks::ToBlanks);

// Longer text from outside is cut to this many letters before it reaches the log.
inline constexpr std::size_t kLongestLoggedText = 200;

// Text from outside, made fit for a line of the log: a control character or a line separator shows as its
// number ("\x1b", "\u2028"), a byte that is not UTF-8 as "\xff" and a backslash as "\\", so that the text can
// neither begin a line of its own nor steer the terminal; and it is cut as `CutText` does.
std::string ForLog(std::string_view outside);

// At most `longest` letters of the text; a longer text is cut there and says how long it was.
std::string CutText(std::string_view text, std::size_t longest);

}  // namespace quendale
