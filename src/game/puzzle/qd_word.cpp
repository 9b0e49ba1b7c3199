#include "game/puzzle/qd_word.h"

#include <utility>

namespace quendale {

void QDWord::AddNameEntry(std::string categoryID, std::string text, std::string language) {
    CategoryID = std::move(categoryID);
    AddWord(std::move(text), std::move(language));
}

void QDWord::AddWord(std::string text, std::string language) {
    word.insert_or_assign(std::move(language), std::move(text));
}

const std::string& QDWord::GetWord(std::string_view language) const {
    static const std::string none;
    const auto found = word.find(language);
    return found == word.end() ? none : found->second;
}

}  // namespace quendale
