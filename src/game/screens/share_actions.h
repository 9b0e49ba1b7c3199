#pragma once

#include <functional>
#include <string>

#include "engine/scene/world_local.h"

namespace quendale {

class QDMessage;

// What the screens' contact and share buttons do. The application fills these in.
struct ShareActions {
    std::function<void()> ContactUs = [] {};
    std::function<void()> ShareApp = [] {};
    std::function<void(const std::string& timeText)> ShareVictoryScreen = [](const std::string&) {};
    std::function<void(const QDMessage&)> ShareMessage = [](const QDMessage&) {};
};

inline const WorldLocal<ShareActions> shareActions;

}  // namespace quendale
