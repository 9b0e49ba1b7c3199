#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace quendale {

// Parses JSON that came from outside. Throws `std::runtime_error` when it is malformed, or nested so deep
// that copying or printing it could exhaust the stack; the error never quotes the text.
nlohmann::ordered_json ParseUntrustedJson(std::string_view text);

}  // namespace quendale
