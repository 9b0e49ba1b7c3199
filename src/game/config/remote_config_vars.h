#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/scene/world_local.h"

namespace quendale {

// A remote key with the value it has until the service says otherwise.
template <class T>
struct RemoteConfigVar {
    std::string key;
    T defaultValue;
    T value = defaultValue;

    std::string ToString() const { return fmt::format("{}: {} -> {}", key, defaultValue, value); }
};

namespace FirebaseMacros {

extern WorldLocal<std::vector<RemoteConfigVar<int>>> RemoteConfigVarInt;
extern WorldLocal<std::vector<RemoteConfigVar<std::string>>> RemoteConfigVarString;
extern WorldLocal<std::vector<RemoteConfigVar<float>>> RemoteConfigVarFloat;
extern WorldLocal<std::vector<RemoteConfigVar<bool>>> RemoteConfigVarBool;

}  // namespace FirebaseMacros

}  // namespace quendale
