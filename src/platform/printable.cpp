#include "platform/printable.h"

#include "platform/text.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

bool IsControl(char32_t letter) {
    return letter < U' ' || (letter >= 0x7F && letter <= 0x9F);
}

}  // namespace

std::u32string PrintableLetters(std::string_view text, LineBreaks breaks) {
    std::u32string printable;
    for (const char32_t letter : utf8::Decode(ReplaceAll(text, "\r\n", "\n"))) {
        if (letter == U'\n') {
            printable += breaks == LineBreaks::Keep ? letter : U' ';
        } else if (letter == U'\t') {
            printable += U' ';
        } else if (!IsControl(letter) && letter != utf8::kReplacement) {
            printable += letter;
        }
    }
    return printable;
}

}  // namespace quendale
