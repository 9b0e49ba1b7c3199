#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"

namespace quendale {

// What every program that runs the game can be told on its command line.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    // Overrides the product's settings, unless it is empty.
    std::filesystem::path settingsFile;
    std::optional<Vec2> size;
};

// An option that takes a value.
struct ProgramOption {
    std::string name;
    std::string valueName;
    std::string description;
    // Returns false for a value that it cannot use.
    std::function<bool(const std::string&)> take;
};

struct Program {
    std::string name;
    std::string description;
    std::vector<ProgramOption> ownOptions;
    std::function<void(const LaunchOptions&)> run;
    // Shows the line that stops the program to a player who may not be watching stderr; empty: stderr alone.
    std::function<void(const std::string&)> tellPlayer;
};

// Reads the command line, runs the program and returns its exit status. A bad option, and whatever the
// program throws, becomes one line on stderr, which a bad option's line ends by pointing to --help.
int RunProgram(const Program& program, int argc, const char* const* argv);

}  // namespace quendale
