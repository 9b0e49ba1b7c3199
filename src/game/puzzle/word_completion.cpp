/*
 * Fills word lists with random words of one language. The constructor gathers the candidates once,
 * and `Complete` draws from them until the list is long enough or nothing suitable is left.
 */
#include "game/puzzle/word_completion.h"

#include <algorithm>

#include "platform/utf8.h"

namespace quendale {

WordCompletion::WordCompletion(const QDWords& words, int maxLength, std::string_view language)
    : language(language) {
    const auto fits = [maxLength](std::string_view text) {
        return !text.empty() && static_cast<int>(utf8::Length(text)) <= maxLength;
    };
    const auto collect = [&](auto isCandidate) {
        for (const auto& word : words) {
            const std::string& text = word->GetWord(language);
            const std::string& english = word->GetWord(kEnglish);
            // The candidate points at the entry in the caller's `words`, so that list must stay
            // alive and unmoved while this object is used.
            if (isCandidate(text, english)) candidates.push_back({&word, text, fits(english)});
        }
    };
    // Words with a fitting text come first; only if there are none does the second pass take those
    // with an English text.
    collect([&](std::string_view text, std::string_view) { return fits(text); });
    if (candidates.empty())
        collect([](std::string_view, std::string_view english) { return !english.empty(); });
}

// `count` is the length the list should reach, including the words already in it.
void WordCompletion::Complete(QDWords& list, int count, DeterministicRandom& generator) const {
    std::vector<std::string_view> taken;
    for (const auto& word : list) taken.push_back(word->GetWord(language));
    const auto qualifies = [&taken](const Candidate& candidate) {
        return candidate.englishFits && std::ranges::find(taken, candidate.text) == taken.end();
    };

    const int total = static_cast<int>(candidates.size());
    // A spoiled table may ask for fewer than none.
    const int wanted = std::clamp(count, 0, total);
    // A level keeps its lists for as long as the game runs, so they take no more room than their words.
    list.reserve(std::max(list.size(), static_cast<std::size_t>(wanted)));
    // A full search for a usable candidate runs only after every `total` misses; without it, an
    // exhausted pool would keep the loop drawing forever.
    int misses = 0;
    while (std::ssize(list) < wanted) {
        const Candidate& drawn = candidates[generator.NextInt(total)];
        if (qualifies(drawn)) {
            list.push_back(*drawn.word);
            taken.push_back(drawn.text);
        } else if (++misses % total == 0 && std::ranges::none_of(candidates, qualifies)) {
            return;
        }
    }
}

}  // namespace quendale
