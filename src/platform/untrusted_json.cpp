#include "platform/untrusted_json.h"

#include <stdexcept>

namespace quendale {

nlohmann::ordered_json ParseUntrustedJson(std::string_view text) {
    static constexpr int kMaxDepth = 64;
    return nlohmann::ordered_json::parse(text, [](int depth, auto, auto&) {
        if (depth > kMaxDepth) throw std::runtime_error("JSON nested too deep");
        return true;
    });
}

}  // namespace quendale
