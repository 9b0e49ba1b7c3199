/*
 * Makes text from outside fit to show or to log, in two ways. `PrintableLetters` decodes the text
 * and drops what cannot be shown, while `ForLog` keeps a visible trace of it: it shortens the text
 * with `CutText` and then escapes what is left.
 */
#include "platform/printable.h"

#include <fmt/format.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>

#include "platform/text.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

constexpr char32_t kLineSeparator = U'\u2028';
constexpr char32_t kParagraphSeparator = U'\u2029';

bool IsControl(char32_t letter) {
    return letter < U' ' || (letter >= 0x7F && letter <= 0x9F);
}

// The length of the letter at the front of a text that is not empty, or nothing for a byte that is not UTF-8.
std::size_t LetterBytes(std::string_view text, UChar32& letter) {
    // Cut to `U8_MAX_LENGTH` before the cast, so that the size of a huge text cannot overflow 32
    // bits.
    const auto available = static_cast<std::int32_t>(std::min<std::size_t>(text.size(), U8_MAX_LENGTH));
    std::int32_t used = 0;
    U8_NEXT(text.data(), used, available, letter);
    return letter < 0 ? 0 : static_cast<std::size_t>(used);
}

std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        UChar32 letter = 0;
        const std::size_t bytes = LetterBytes(text, letter);
        // Only one byte is taken, however many the decoder looked at, so each bad byte shows by
        // itself: E2 82 at the end of the text becomes "\xe2\x82".
        if (bytes == 0) {
            escaped += fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
            continue;
        }
        const auto code = static_cast<char32_t>(letter);
        if (IsControl(code)) {
            escaped += fmt::format("\\x{:02x}", static_cast<std::uint32_t>(code));
        } else if (code == kLineSeparator || code == kParagraphSeparator) {
            escaped += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(code));
        } else if (code == U'\\') {
            // Doubled, so that a text which spells out "\x1b" in four characters is not mistaken
            // for an escaped control character.
            escaped += "\\\\";
        } else {
            escaped += text.substr(0, bytes);
        }
        text.remove_prefix(bytes);
    }
    return escaped;
}

}  // namespace

std::u32string PrintableLetters(std::string_view text, LineBreaks breaks) {
    std::u32string printable;
    // Joined first, so that a Windows line end gives one blank and not two. A lone "\r" is dropped
    // below as a control character.
    for (const char32_t letter : utf8::Decode(ReplaceAll(text, "\r\n", "\n"))) {
        if (letter == U'\n') {
            printable += breaks == LineBreaks::Keep ? letter : U' ';
        } else if (letter == U'\t') {
            printable += U' ';
        } else if (!IsControl(letter) && letter != utf8::kReplacement) {
            // `Decode` marks bad bytes with `kReplacement`, so a U+FFFD that the text itself held
            // is dropped too.
            printable += letter;
        }
    }
    return printable;
}

std::string ForLog(std::string_view outside) {
    // Cutting first keeps escapes whole. The limit counts letters before escaping, so 200 escape
    // characters still give 800 characters.
    return Escaped(CutText(outside, kLongestLoggedText));
}

std::string CutText(std::string_view text, std::size_t longest) {
    std::string head = utf8::Left(text, longest);
    // `Left` returns the front of the text byte for byte, so an equal size means that nothing was
    // cut.
    if (head.size() == text.size()) return head;
    return fmt::format("{}… ({} characters)", head, utf8::Length(text));
}

}  // namespace quendale
