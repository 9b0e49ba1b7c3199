/*
 * Lays out JSON in a single pass, tracking the nesting depth and whether the current character is
 * inside a string, where brackets, commas and colons are copied untouched.
 */
#include "kit/essentials/json_utils.h"

namespace quendale {

std::string JSONUtils::FormatJson(std::string_view json) {
    std::string formatted;
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    const auto breakLine = [&] { formatted.append("\n").append(depth, '\t'); };

    for (const char c : json) {
        if (c == '"' && !escaped) inString = !inString;
        // A backslash that is itself escaped escapes nothing, so a quote after two backslashes
        // still ends the string.
        escaped = c == '\\' && !escaped;

        if (!inString && (c == '}' || c == ']')) {
            // Depth is unsigned: without the check, a surplus closing bracket would wrap it round
            // and ask for a huge run of tabs.
            if (depth > 0) --depth;
            breakLine();
        }
        formatted += c;
        if (inString) continue;
        if (c == '{' || c == '[') ++depth;
        if (c == '{' || c == '[' || c == ',') breakLine();
        if (c == ':') formatted += ' ';
    }
    return formatted;
}

}  // namespace quendale
