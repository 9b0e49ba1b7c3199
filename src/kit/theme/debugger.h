#pragma once

#include <string_view>

#include "platform/console.h"

// The theme kit's lines in the log.
namespace quendale::Debugger {

inline void Log(std::string_view text) {
    console::Info("[Sorrelpine] {}", text);
}

inline void LogWarning(std::string_view text) {
    console::Warning("[Sorrelpine] {}", text);
}

}  // namespace quendale::Debugger
