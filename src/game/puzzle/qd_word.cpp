/*
 * Keeps a word's texts as pairs of language and text, searched from the front. Adding a text for a
 * language already present replaces the old one, so a language occurs at most once.
 */
#include "game/puzzle/qd_word.h"

#include <algorithm>
#include <utility>

namespace quendale {

void QDWord::AddNameEntry(std::string categoryID, std::string text, std::string language) {
    CategoryID = std::move(categoryID);
    AddWord(std::move(text), std::move(language));
}

void QDWord::AddWord(std::string text, std::string language) {
    const auto found = std::ranges::find(word, language, &std::pair<std::string, std::string>::first);
    if (found != word.end()) {
        found->second = std::move(text);
    } else {
        word.emplace_back(std::move(language), std::move(text));
    }
}

const std::string& QDWord::GetWord(std::string_view language) const {
    // It is static because the method returns a reference, which has to outlive the call.
    static const std::string none;
    const auto found = std::ranges::find(word, language, &std::pair<std::string, std::string>::first);
    return found == word.end() ? none : found->second;
}

}  // namespace quendale
