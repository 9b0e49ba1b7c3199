#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quendale {

// One language's rules for casing, ordering and dates. Cheap to copy; main thread only.
class Culture {
public:
    // The default culture. It belongs to no language, so it is the same on every device.
    Culture();
    // From a code such as "de" or "pt-br", in any case. Nothing for a language the machine does not know.
    static std::optional<Culture> Find(std::string_view code);

    // The two-letter code; empty for the default culture.
    std::string Language() const;

    // The result may have more letters than the text: "ß" becomes "SS".
    std::string ToUpper(std::string_view text) const;

    // Negative, zero or positive, as a dictionary of the language would order the two.
    int Compare(std::string_view left, std::string_view right) const;

    // The full name, in the form it takes inside a date.
    std::string MonthName(std::chrono::month month) const;

private:
    struct Rules;
    explicit Culture(std::shared_ptr<Rules> rules);

    std::shared_ptr<Rules> rules;
};

bool IsLetter(char32_t letter);
bool IsDigit(char32_t letter);
bool IsPunctuation(char32_t letter);
bool IsWhitespace(char32_t letter);

// Joins each letter and its combining marks into one code point where Unicode has one.
std::string NormalizeNfc(std::string_view text);

}  // namespace quendale
