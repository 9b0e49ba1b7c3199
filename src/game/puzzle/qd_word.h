#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/puzzle/word_language.h"

namespace quendale {

// One idea, and its text in each language.
class QDWord {
public:
    explicit QDWord(std::string id) : ID(std::move(id)) {}

    // Makes room for texts in this many languages at once.
    void ReserveLanguages(std::size_t count) { word.reserve(count); }

    void AddNameEntry(std::string categoryID, std::string text, std::string language);
    void AddWord(std::string text, std::string language);

    // Empty when the language has no text for it: a word is never borrowed from another language.
    const std::string& GetWord(std::string_view language) const;
    const std::string& GetWord() const { return GetWord(SettingsLanguage()); }
    // Accepts every word: one that is too long for a grid is passed over when words are drawn.
    void ValidateWord(std::string_view /*language*/, int /*maxLength*/) const {}

    std::string ID;
    std::string CategoryID;

private:
    // A handful of languages: a short list is quicker to fill and to search than a tree.
    std::vector<std::pair<std::string, std::string>> word;
};

using QDWords = std::vector<std::shared_ptr<const QDWord>>;

}  // namespace quendale
