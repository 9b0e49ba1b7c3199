/*
 * Holds the list of languages a world starts with and finds a display name by its code.
 */
#include "game/config/languages.h"

#include <algorithm>

namespace quendale::Macros {

WorldLocal<std::vector<Language>> languages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"nl", "Nederlands"},
    {"pl", "Polskie"},
    {"pt", "Português (PT)"},
    {"pt-br", "Português (BR)"},
    {"sv", "Svenska"},
    {"tr", "Türk"},
}};

std::string GetLanguageExtended(std::string_view code) {
    // The match is exact and case-sensitive: in the starting list "pt-br" gives "Português (BR)",
    // while "pt-BR" gives an empty string.
    const auto found = std::ranges::find(*languages, code, &Language::code);
    return found == languages->end() ? "" : found->language;
}

}  // namespace quendale::Macros
