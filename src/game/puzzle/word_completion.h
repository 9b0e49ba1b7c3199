#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/deterministic_random.h"
#include "game/puzzle/qd_word.h"

namespace quendale {

// Fills word lists reproducibly from a set of words, by their texts in one language. A level completes one
// list for each language, so the candidates are worked out once for all of them.
class WordCompletion {
public:
    // `words` must outlive the completion.
    WordCompletion(const QDWords& words, int maxLength, std::string_view language);

    // Appends until the list holds `count` words or no candidate is left that could join it.
    void Complete(QDWords& list, int count, DeterministicRandom& generator) const;

private:
    struct Candidate {
        const std::shared_ptr<const QDWord>* word;
        std::string_view text;
        bool englishFits;
    };

    std::string language;
    std::vector<Candidate> candidates;
};

}  // namespace quendale
