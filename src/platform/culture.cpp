/*
 * Gives rules for text and month names on top of ICU, turning UTF-8 into ICU strings and back at
 * the edges. Copies of a `Culture` share one `Rules`, so a collator or set of month names loaded
 * through one copy serves the others, and even const methods may fill it in. A failure to load
 * ICU's data throws through `Check`.
 */
#include "platform/culture.h"

#include <fmt/format.h>
#include <unicode/coll.h>
#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "platform/text.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

void Check(UErrorCode status) {
    if (U_FAILURE(status)) throw std::runtime_error(fmt::format("ICU failed: {}", u_errorName(status)));
}

// ICU makes a locale from an unknown code without complaint, so the language is looked up among
// those it has data for.
bool IsKnownLanguage(std::string_view language) {
    std::int32_t count = 0;
    const icu::Locale* known = icu::Locale::getAvailableLocales(count);
    return std::ranges::any_of(std::span(known, static_cast<std::size_t>(count)),
                               [&](const icu::Locale& locale) { return locale.getLanguage() == language; });
}

}  // namespace

// The collator and the month names are slow to load and seldom needed, so they come on first use.
struct Culture::Rules {
    icu::Locale locale = icu::Locale::getRoot();
    std::unique_ptr<icu::Collator> collator;
    std::unique_ptr<icu::DateFormatSymbols> dateSymbols;
};

Culture::Culture() : Culture(std::make_shared<Rules>()) {}

Culture::Culture(std::shared_ptr<Rules> rules) : rules(std::move(rules)) {}

std::optional<Culture> Culture::Find(std::string_view code) {
    // ICU sets the case itself: "pt-br" becomes pt_BR.
    const icu::Locale locale(ReplaceAll(code, "-", "_").c_str());
    // Just the language is looked up; a known one with an unknown region is accepted.
    if (!IsKnownLanguage(locale.getLanguage())) return std::nullopt;
    return Culture(std::make_shared<Rules>(Rules{.locale = locale}));
}

std::string Culture::Language() const {
    return rules->locale.getLanguage();
}

std::string Culture::ToUpper(std::string_view text) const {
    return FromIcu(ToIcu(text).toUpper(rules->locale));
}

int Culture::Compare(std::string_view left, std::string_view right) const {
    UErrorCode status = U_ZERO_ERROR;
    if (!rules->collator) rules->collator.reset(icu::Collator::createInstance(rules->locale, status));
    Check(status);
    return rules->collator->compareUTF8(left, right, status);
}

std::string Culture::MonthName(std::chrono::month month) const {
    // Also guards the index below, where March, month 3, is entry 2.
    if (!month.ok()) return {};
    if (!rules->dateSymbols) {
        // The root locale has only placeholders for the months.
        const icu::Locale& locale = Language().empty() ? icu::Locale::getEnglish() : rules->locale;
        UErrorCode status = U_ZERO_ERROR;
        auto symbols = std::make_unique<icu::DateFormatSymbols>(locale, status);
        Check(status);
        // Kept only after the check, so a failed load is tried again at the next call.
        rules->dateSymbols = std::move(symbols);
    }
    std::int32_t count = 0;
    return FromIcu(rules->dateSymbols->getMonths(count)[static_cast<unsigned>(month) - 1]);
}

bool IsLetter(char32_t letter) {
    return u_isalpha(static_cast<UChar32>(letter));
}

bool IsDigit(char32_t letter) {
    // Digits of other scripts count too, so a letter that passes need not lie between "0" and "9".
    return u_isdigit(static_cast<UChar32>(letter));
}

bool IsPunctuation(char32_t letter) {
    // Symbols such as "+" and "$" are not punctuation to ICU.
    return u_ispunct(static_cast<UChar32>(letter));
}

bool IsWhitespace(char32_t letter) {
    return u_isUWhiteSpace(static_cast<UChar32>(letter));
}

std::string NormalizeNfc(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    // ICU owns this object; it must not be deleted.
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFCInstance(status);
    Check(status);
    return FromIcu(normalizer->normalize(ToIcu(text), status));
}

}  // namespace quendale
