#include "platform/untrusted_json.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quendale {
namespace {

constexpr int kDeepestNesting = 64;

// The parser could report depth through a callback, but with one it takes quadratic time over long lists.
bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size() && depth <= kDeepestNesting; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            if (c == '\\') ++i;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return depth > kDeepestNesting;
}

}  // namespace

nlohmann::ordered_json ParseUntrustedJson(std::string_view text) {
    if (NestsTooDeeply(text)) throw std::runtime_error("JSON nested too deep");
    // The parser's own messages quote what it read, which may be any bytes and any length.
    try {
        return nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& error) {
        throw std::runtime_error(fmt::format("not JSON (at byte {})", error.byte));
    } catch (const nlohmann::ordered_json::exception&) {
        throw std::runtime_error("not JSON");
    }
}

}  // namespace quendale
