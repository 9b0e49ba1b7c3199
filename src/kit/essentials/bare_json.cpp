#include "kit/essentials/bare_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/text.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

bool IsControl(char c) {
    return static_cast<unsigned char>(c) < ' ';
}

bool IsBare(char c) {
    return !IsControl(c) && std::string_view(" {}[]:,\"\\").find(c) == std::string_view::npos;
}

class Writer {
public:
    explicit Writer(bool escapeQuotes) : escapeQuotes(escapeQuotes) {}

    void Write(const Json& value) {
        if (value.is_structured()) {
            WriteMembers(value);
        } else if (value.is_string()) {
            WriteString(value.get_ref<const std::string&>());
        } else if (value.is_boolean() || value.is_number_integer()) {
            text += value.dump();
        } else if (value.is_number_float() && std::isfinite(value.get<double>())) {
            text += FloatToText(value.get<double>());
        } else {
            throw RecordError("a value is missing");
        }
    }

    std::string text;

private:
    void WriteMembers(const Json& container) {
        text += container.is_object() ? '{' : '[';
        for (auto member = container.begin(); member != container.end(); ++member) {
            if (member != container.begin()) text += ',';
            if (container.is_object()) WriteKey(member.key());
            Write(*member);
        }
        text += container.is_object() ? '}' : ']';
    }

    // A key that could not be told from its surroundings gets quotes after all.
    void WriteKey(const std::string& key) {
        if (!escapeQuotes && !key.empty() && std::ranges::all_of(key, IsBare) && utf8::IsValid(key)) {
            text += key;
        } else {
            WriteString(key);
        }
        text += ':';
    }

    void WriteString(const std::string& value) {
        // One stray byte would make the whole record unreadable.
        if (!utf8::IsValid(value)) return WriteString(utf8::Encode(utf8::Decode(value)));

        const std::string_view quote = escapeQuotes ? "\\\"" : "\"";
        text += quote;
        for (const char c : value) {
            if (c == '"' || c == '\\') text += '\\';
            text += c;
        }
        text += quote;
    }

    bool escapeQuotes;
};

// Each of these two moves one token from the front of `rest` to `standard`.
void MoveString(std::string_view& rest, std::string& standard) {
    standard += '"';
    rest.remove_prefix(1);
    for (bool escaped = false; !rest.empty();) {
        const char c = rest.front();
        rest.remove_prefix(1);
        if (IsControl(c)) {
            standard += fmt::format("\\u{:04x}", int{c});
        } else {
            standard += c;
        }
        if (c == '"' && !escaped) return;
        escaped = c == '\\' && !escaped;
    }
}

void MoveWord(std::string_view& rest, std::string& standard) {
    const std::string_view word(rest.begin(), std::ranges::find_if_not(rest, IsBare));
    rest.remove_prefix(word.size());
    const std::size_t next = rest.find_first_not_of(kAsciiWhitespace);
    const bool isKey = next != std::string_view::npos && rest[next] == ':';
    standard += isKey ? fmt::format("\"{}\"", word) : std::string(word);
}

}  // namespace

std::string ConvertToJsonString(const Json& value, bool escapeQuotes) {
    Writer writer(escapeQuotes);
    writer.Write(value);
    return std::move(writer.text);
}

Json ParseBareJson(std::string_view text) {
    std::string standard;
    while (!text.empty()) {
        if (text.front() == '"') {
            MoveString(text, standard);
        } else if (IsBare(text.front())) {
            MoveWord(text, standard);
        } else {
            standard += text.front();
            text.remove_prefix(1);
        }
    }
    return ParseJson(standard);
}

}  // namespace quendale
