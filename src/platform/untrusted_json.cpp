#include "platform/untrusted_json.h"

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
    return nlohmann::ordered_json::parse(text);
}

}  // namespace quendale
