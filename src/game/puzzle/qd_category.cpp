/*
 * Holds the words of a category, unique by ID, and draws from them in two ways. GetRandomWords
 * samples from a copy with whatever random source it is given, while CompleteWithRandomWords
 * extends a given list through WordCompletion and a deterministic generator. Names fall back to
 * English.
 */
#include "game/puzzle/qd_category.h"

#include <algorithm>
#include <utility>

#include "engine/scene/world.h"
#include "game/puzzle/word_completion.h"
#include "platform/utf8.h"

namespace quendale {

// An unreadable text resets the colour to the default instead of keeping the earlier one.
bool QDCategory::SetColor(std::string_view html) {
    const auto parsed = Color::Parse(html);
    color = parsed.value_or(Color{});
    return parsed.has_value();
}

void QDCategory::AddNameEntry(std::string language, std::string text) {
    name.insert_or_assign(std::move(language), std::move(text));
}

// The word must not be null. The first one with an ID stays.
void QDCategory::AddWord(std::shared_ptr<const QDWord> word) {
    if (!GetWordByID(word->ID)) words.push_back(std::move(word));
}

void QDCategory::LoadImages() {
    icon = LoadSprite("Categories/" + ID + "_icon");
    bgImage = LoadSprite("Categories/" + ID + "_background");
    bgShadow = LoadSprite("Categories/" + ID + "_shadow");
}

// An empty text counts as missing, as the category loader enters one for a cell without text. If
// English is missing too, the result is empty.
std::string QDCategory::GetName(std::string_view language) const {
    for (const std::string_view code : {language, kEnglish}) {
        const auto found = name.find(code);
        if (found != name.end() && !found->second.empty()) return found->second;
    }
    return {};
}

std::shared_ptr<const QDWord> QDCategory::GetWordByID(std::string_view id) const {
    const auto found = std::ranges::find(words, id, &QDWord::ID);
    return found == words.end() ? nullptr : *found;
}

bool QDCategory::HasWord(const QDWords& list, const QDWord& word, std::string_view language) {
    return std::ranges::any_of(list, [&](const auto& listed) {
        return listed->ID == word.ID || listed->GetWord(language) == word.GetWord(language);
    });
}

QDWords QDCategory::GetRandomWords(int count, int maxLength, std::string_view language,
                                   RandomSource& random) const {
    // Each round takes one word out of this copy, so none is tried twice and the loop ends even if
    // too few fit.
    QDWords untried = words;
    QDWords chosen;
    while (std::ssize(chosen) < count && !untried.empty()) {
        // Swapping the pick to the end lets it be removed without shifting the others.
        std::swap(random.Pick(untried), untried.back());
        auto word = std::move(untried.back());
        untried.pop_back();
        const int length = static_cast<int>(utf8::Length(word->GetWord(language)));
        // The limit itself is excluded: with a `maxLength` of 6, five letters pass and six do not.
        if (length > 0 && length < maxLength && !HasWord(chosen, *word, language))
            chosen.push_back(std::move(word));
    }
    return chosen;
}

QDWords QDCategory::GetRandomWords(int count, int maxLength) const {
    return GetRandomWords(count, maxLength, SettingsLanguage(), Random());
}

// The draw advances the caller's generator, so the order of calls shapes later results.
QDWords QDCategory::CompleteWithRandomWords(QDWords list, int count, int maxLength, std::string_view language,
                                            DeterministicRandom& generator) const {
    WordCompletion(words, maxLength, language).Complete(list, count, generator);
    return list;
}

}  // namespace quendale
