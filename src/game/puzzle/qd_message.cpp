/*
 * Turns a typed phrase into a puzzle and stores it as one text record. `ProcessMessage` splits the
 * phrase, has `ProcessWord` judge each word and describes a board from the accepted ones. Masking
 * sends each piece of the text through `ProcessWord` again, so that it is compared in the same
 * form as the hidden words. The board is not part of the record: `Load` processes the phrase anew
 * to get it back.
 */
#include "game/puzzle/qd_message.h"

#include <algorithm>
#include <set>

#include "game/config/languages.h"
#include "game/puzzle/puzzle_hooks.h"
#include "platform/console.h"
#include "platform/culture.h"
#include "platform/printable.h"
#include "platform/text.h"
#include "platform/utf8.h"

namespace quendale {

namespace {

using STATUS = QDMessageValidationInfo::STATUS;

constexpr int kSmallestGrid = 5;

// A record whose subject or text holds the separator has both percent-encoded and says so in one more field.
// Every other record keeps the plain form, in which no character has a special meaning.
enum Field : std::size_t { kID, kSubject, kText, kTimestamp, kSolutionTime, kFieldCount };
constexpr std::string_view kEscapedMark = "escaped";

}  // namespace

QDMessage::QDMessage() : ID(puzzleHooks->nextMessageID()) {}

// This only stores the text in grid case; words and board come with `ProcessMessage`.
QDMessage::QDMessage(std::string_view text) : QDMessage() {
    SetMessage(text);
}

QDMessageValidationInfo QDMessage::ProcessMessage() {
    Clear();
    for (const std::string& typed : Split(message, ' ', EmptyPieces::Drop)) {
        const WordPair& pair = wordPairs.emplace_back(ProcessWord(typed));
        if (pair.status == STATUS::SUCCESS) processedWords.push_back(pair.processed);
    }

    if (wordPairs.empty()) return processResult = {STATUS::NO_WORDS};
    // The order of the STATUS values decides which reason is reported. "AB 12345" gives
    // NO_WORDS_MIN and NO_WORDS_NUMBERS, and the latter is higher.
    if (processedWords.empty())
        return processResult = {std::ranges::max(wordPairs, {}, &WordPair::status).status};
    DescribeBoard();
    return processResult = {STATUS::SUCCESS};
}

// Lengths count characters, not bytes, and both limits are first applied to the word as typed,
// marks and digits included. The lower limit is tested again after each removal, so the status
// tells which removal made the word too short: "AB!?" fails on punctuation, "AB12" on numbers,
// while "4CAT" passes as "CAT".
WordPair QDMessage::ProcessWord(std::string_view typed) {
    const auto refuse = [typed](STATUS reason) { return WordPair{std::string(typed), {}, reason}; };
    std::u32string letters = utf8::Decode(typed);
    if (letters.size() <= MIN_CHARACTERS) return refuse(STATUS::NO_WORDS_MIN);
    if (letters.size() > MAX_CHARACTERS) return refuse(STATUS::NO_WORDS_MAX);
    std::erase_if(letters, IsPunctuation);
    if (letters.size() <= MIN_CHARACTERS) return refuse(STATUS::NO_WORDS_PUNCTUATION);
    std::erase_if(letters, IsDigit);
    if (letters.size() <= MIN_CHARACTERS) return refuse(STATUS::NO_WORDS_NUMBERS);
    return {std::string(typed), utf8::Encode(letters), STATUS::SUCCESS};
}

void QDMessage::Clear() {
    processedWords.clear();
    wordPairs.clear();
}

void QDMessage::DescribeBoard() {
    QDWords words;
    std::set<std::string_view> seen;
    int side = kSmallestGrid;
    for (const std::string& text : processedWords) {
        // A repeated word goes on the board once. The views in `seen` point into `processedWords`,
        // which must not change during this loop.
        if (!seen.insert(text).second) continue;
        auto word = std::make_shared<QDWord>(fmt::format("{}_{}", ID, words.size()));
        // The same text is entered for each language, so the word is found whichever language the
        // board asks for.
        for (const auto& language : *Macros::languages) word->AddWord(text, language.code);
        words.push_back(std::move(word));
        // The longest word sets the side, but never below the smallest grid: words of 3 and 4
        // letters give 5, one of 9 gives 9.
        side = std::max(side, static_cast<int>(utf8::Length(text)));
    }

    board = std::make_shared<QDBoard>();
    board->SetGridSize(side);
    board->SetWords(SettingsLanguage(), std::move(words));
    // There is one generator, and a game may be waiting for it.
    if (!BoardCreator::IsRunning()) board->GenerateBoard();
}

std::string QDMessage::WordAsterisc(std::string_view word, int keptLength, bool keepDigitsAndPunctuation) {
    std::u32string letters = utf8::Decode(word);
    // A negative `keptLength` counts as 0, and one beyond the word's end leaves it unchanged.
    for (int index = std::max(keptLength, 0); index < std::ssize(letters); ++index) {
        const bool kept =
            keepDigitsAndPunctuation && (IsDigit(letters[index]) || IsPunctuation(letters[index]));
        if (!kept) letters[index] = U'*';
    }
    return utf8::Encode(letters);
}

// The first letter stays readable also behind an opening mark or a digit, as in "¿QUÉ?" or "4CAT".
std::string QDMessage::GetMaskedMessage(std::span<const std::string> hiddenWords) const {
    const auto isMark = [](char32_t letter) { return IsDigit(letter) || IsPunctuation(letter); };
    // Empty pieces are kept here, unlike in `ProcessMessage`, so that joining restores repeated
    // spaces.
    std::vector<std::string> pieces = Split(message, ' ');
    for (std::string& piece : pieces) {
        // A refused word has an empty processed form and so matches none of the accepted words.
        if (std::ranges::find(hiddenWords, ProcessWord(piece).processed) == hiddenWords.end()) continue;
        const std::u32string letters = utf8::Decode(piece);
        const auto firstLetter = std::ranges::find_if_not(letters, isMark);
        // In "4CAT!" the first letter is at index 1, so two characters are kept and the result is
        // "4C**!".
        piece = WordAsterisc(piece, static_cast<int>(firstLetter - letters.begin()) + 1);
    }
    return Join(pieces, " ");
}

std::string QDMessage::GetOriginalWord(std::string_view processed) const {
    // When "CAT" and "CAT!" both occur, the one typed first is returned. A word that is not found
    // is logged and handed back as it came.
    const auto found = std::ranges::find(wordPairs, processed, &WordPair::processed);
    if (found != wordPairs.end()) return found->original;

    std::string known;
    for (const WordPair& pair : wordPairs)
        known += fmt::format("{} - {}\n", ForLog(pair.original), ForLog(pair.processed));
    console::Error("Word Not Found: {}\n{}", ForLog(processed), known);
    return std::string(processed);
}

std::string QDMessage::Save() const {
    std::vector fields{ID, subject, message, std::to_string(timestamp), FloatToText(solutionTime)};
    if ((subject + message).find(SEPARATOR) != std::string::npos) {
        for (const Field field : {kSubject, kText}) fields[field] = EscapeUrl(fields[field]);
        fields.emplace_back(kEscapedMark);
    }
    return Join(fields, {&SEPARATOR, 1});
}

bool QDMessage::Load(std::string_view record) {
    std::vector<std::string> fields = Split(record, SEPARATOR);
    // Decoding waits until the record has been split, so a separator inside the text cannot pass
    // for a field border.
    if (fields.size() == kFieldCount + 1 && fields.back() == kEscapedMark) {
        fields.pop_back();
        for (const Field field : {kSubject, kText}) fields[field] = UnescapeUrl(fields[field]);
    }
    if (fields.size() != kFieldCount) return false;
    const auto ticks = ParseInt64(fields[kTimestamp]);
    const auto seconds = ParseFloatWithEitherSeparator(fields[kSolutionTime]);
    // Members are assigned only after this point, so an unreadable record leaves the message as it
    // was. A record that can be read but has no playable phrase still replaces them.
    if (!ticks || !seconds) return false;

    ID = fields[kID];
    subject = fields[kSubject];
    message = fields[kText];
    timestamp = *ticks;
    solutionTime = *seconds;
    return ProcessMessage().status == STATUS::SUCCESS;
}

}  // namespace quendale
