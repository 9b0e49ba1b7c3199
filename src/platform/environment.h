#pragma once

#include <filesystem>
#include <string>

namespace quendale {

// Empty when the variable is not set.
std::string EnvironmentVariable(const char* name);

// The game's own folders under the user's XDG base folders. They need not exist yet. Each throws when the
// environment names no base folder and the user has no home.
std::filesystem::path DefaultDataFolder();
std::filesystem::path DefaultStateFolder();
std::filesystem::path DefaultCacheFolder();

}  // namespace quendale
