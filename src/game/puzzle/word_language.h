#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quendale {

// Every category and word has an English text.
inline constexpr std::string_view kEnglish = "en";

// One value for each language code.
template <class T>
using ByLanguage = std::map<std::string, T, std::less<>>;

// The code of the language the player has chosen.
std::string SettingsLanguage();

// Upper case by the rules of that language, with each accented letter as one code point and so one cell.
std::string ToGridCase(std::string_view text, std::string_view language);
// The same in the player's language.
std::string ToGridCase(std::string_view text);

}  // namespace quendale
