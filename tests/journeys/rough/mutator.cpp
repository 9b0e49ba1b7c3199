/*
 * Damages a text by one to four random edits, each applied to the result of the one before. Spoil
 * picks the kind of edit, and the methods that look for a number or a bracket fall back on another
 * kind when there is none. EditBytes needs nothing to be found, so the fallbacks end there. All
 * choices come from the one seeded source, so the order of its calls decides the outcome.
 */
#include "journeys/rough/mutator.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/text.h"

namespace quendale {
namespace {

constexpr int kMostEdits = 4;
constexpr int kLongestRun = 40;
constexpr int kMostRepeats = 300;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kSeparators = "{}[]\",:;|&=\n";

// Among them are the limits of 32 and 64 bit integers and the values one beyond.
const std::vector<std::string> kNumbers = Split(
    "0 1 -1 2 7 14 -40 256 65536 999999 2147483647 -2147483648 2147483648 9223372036854775807 "
    "-9223372036854775808 18446744073709551616 0.5 -0.0 1e-40 3e38 -3e38 1e308 00010101000000 99991231235959",
    ' ');
// Split at a tilde because entries contain spaces, commas and quotes. The last three are not valid
// UTF-8.
const std::vector<std::string> kOddities = Split(
    "~null~true~false~NaN~\"\"~\"x\"~[]~{}~[[]]~[{}]~[null]~[0]~{0}~{9}~%s~%~%00~../"
    "..~\\~\\u0000~\\ud800~\\n~ ~-~"
    "ß~İ~ŉ~e\u0301~日本語~🙂~\xff~\xc3~\xed\xa0\x80",
    '~');

}  // namespace

std::string Mutator::Spoil(std::string text) {
    for (int edits = random.Range(1, kMostEdits + 1); edits > 0; --edits) {
        // Range excludes its upper end, so four of the seven values, 3 to 6, replace a number.
        switch (random.Range(0, 7)) {
            case 0: EditBytes(text); break;
            case 1: ReplaceField(text); break;
            case 2: ReplaceGroup(text); break;
            default: ReplaceNumber(text);
        }
    }
    return text;
}

void Mutator::EditBytes(std::string& text) {
    // The place may be the very end, where the run is empty: erasing or repeating it then changes
    // nothing, and replacing a byte appends one.
    const std::size_t place = PlaceIn(text);
    const std::string run = text.substr(place, random.Range(1, kLongestRun));
    switch (random.Range(0, 6)) {
        case 0: text.replace(place, 1, 1, static_cast<char>(random.Range(0, 256))); break;
        case 1: text.insert(place, 1, random.Pick(kSeparators)); break;
        case 2: text.insert(place, random.Pick(kOddities)); break;
        case 3: text.erase(place, run.size()); break;
        case 4: text.resize(place); break;
        default:
            // Adds at most 39 * 299 = 11661 bytes.
            for (int times = random.Range(1, kMostRepeats); times > 0; --times) text.insert(place, run);
    }
}

void Mutator::ReplaceNumber(std::string& text) {
    const std::size_t digit = text.find_first_of(kDigits, PlaceIn(text));
    if (digit == std::string::npos) return ReplaceField(text);
    // A number at the start of the text gives npos + 1, which is 0. A minus sign is not part of
    // the match, so "-5" can become "--1".
    const std::size_t start = text.find_last_not_of(kDigits, digit) + 1;
    text.replace(start, text.find_first_not_of(kDigits, digit) - start, random.Pick(kNumbers));
}

void Mutator::ReplaceField(std::string& text) {
    // In {"a":5} a place on the 5 gives the field between the colon and the brace, so the result
    // can be {"a":null}. Between adjacent separators the field is empty and the oddity is
    // inserted.
    const std::size_t start = text.find_last_of(kSeparators, PlaceIn(text)) + 1;
    text.replace(start, text.find_first_of(kSeparators, start) - start, random.Pick(kOddities));
}

void Mutator::ReplaceGroup(std::string& text) {
    const std::size_t start = text.find_first_of("[{", PlaceIn(text));
    if (start == std::string::npos) return EditBytes(text);
    std::size_t end = start + 1;
    // Both kinds of bracket count alike, even inside strings. From place 3 in {"a":[1,2]} the
    // group runs from 5 up to 10, and emptying it leaves {"a":[]}. An unclosed group reaches to
    // the end of the text.
    for (int depth = 1; depth > 0 && end < text.size(); ++end) {
        if (text[end] == '[' || text[end] == '{') ++depth;
        if (text[end] == ']' || text[end] == '}') --depth;
    }
    const std::string emptied = text[start] == '[' ? "[]" : "{}";
    text.replace(start, end - start, random.Range(0, 2) == 0 ? emptied : random.Pick(kOddities));
}

std::size_t Mutator::PlaceIn(const std::string& text) {
    return static_cast<std::size_t>(random.Range(0, static_cast<int>(text.size()) + 1));
}

}  // namespace quendale
