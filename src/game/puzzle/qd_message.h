#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/puzzle/qd_board.h"

namespace quendale {

struct QDMessageValidationInfo {
    // A phrase without a usable word reports the highest status among its words.
    enum class STATUS {
        SUCCESS,
        TOO_LONG,
        NO_WORDS_MAX,
        NO_WORDS_MIN,
        NO_WORDS_PUNCTUATION,
        NO_WORDS_NUMBERS,
        NO_WORDS
    };

    STATUS status = STATUS::SUCCESS;
};

// One word of a phrase.
struct WordPair {
    // As it was typed.
    std::string original;
    // Without punctuation and digits; empty when the word cannot be hidden.
    std::string processed;
    QDMessageValidationInfo::STATUS status = QDMessageValidationInfo::STATUS::SUCCESS;
};

// A secret message: a phrase whose words become the hidden words of a puzzle. Words that cannot be hidden
// stay readable in its text.
class QDMessage {
public:
    static constexpr int MAX_SUBJECT_CHARACTERS = 20;
    static constexpr int MAX_MESSAGE_CHARACTERS = 80;
    // A word is longer than MIN_CHARACTERS and no longer than MAX_CHARACTERS.
    static constexpr int MAX_CHARACTERS = 13;
    static constexpr int MIN_CHARACTERS = 2;
    static constexpr char SEPARATOR = '|';

    QDMessage();
    explicit QDMessage(std::string_view text);

    void SetMessage(std::string_view text) { message = ToGridCase(text); }
    void SetSubject(std::string text) { subject = std::move(text); }
    void SetTimestamp(std::int64_t ticks) { timestamp = ticks; }
    void SetSolutionTime(float seconds) { solutionTime = seconds; }

    const std::string& GetFullMessage() const { return message; }
    const std::string& GetSubject() const { return subject; }
    std::int64_t GetTimestamp() const { return timestamp; }
    // In seconds; -1 while it is unsolved.
    float GetSolutionTime() const { return solutionTime; }
    // Null until the phrase has been processed with success.
    const std::shared_ptr<QDBoard>& GetBoard() const { return board; }
    // In the order of the text, repeats included.
    const std::vector<std::string>& GetProcessedWords() const { return processedWords; }

    // Validates the phrase and, when it holds a word to hide, describes its board.
    QDMessageValidationInfo ProcessMessage();
    static WordPair ProcessWord(std::string_view typed);
    void Clear();

    // Puts a "*" for each letter after the first `keptLength`.
    static std::string WordAsterisc(std::string_view word, int keptLength = 1,
                                    bool keepDigitsAndPunctuation = true);
    // The text with each word masked whose processed form is one of these. A hidden word inside a longer
    // word is left alone: that word is another one, or cannot be hidden at all.
    std::string GetMaskedMessage(std::span<const std::string> hiddenWords) const;
    std::string GetCodedMessage() const { return GetMaskedMessage(processedWords); }
    std::string GetOriginalWord(std::string_view processed) const;

    std::string Save() const;
    // Whether the record could be read and holds a playable phrase.
    bool Load(std::string_view record);

    std::string ID;
    QDMessageValidationInfo processResult;

private:
    void DescribeBoard();

    std::string subject;
    std::string message;
    std::int64_t timestamp = 0;
    float solutionTime = -1;
    std::vector<std::string> processedWords;
    std::vector<WordPair> wordPairs;
    std::shared_ptr<QDBoard> board;
};

}  // namespace quendale
