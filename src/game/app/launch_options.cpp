#include "game/app/launch_options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "platform/device_facts.h"
#include "platform/environment.h"
#include "platform/text.h"

namespace quendale {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;

std::optional<Vec2> ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    const int width = ParseInt(sides[0]).value_or(0);
    const int height = ParseInt(sides[1]).value_or(0);
    if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide)
        return std::nullopt;
    return Vec2(width, height);
}

std::vector<ProgramOption> CommonOptions(LaunchOptions& options) {
    return {{"--data-dir", "DIR", "the folder for the saves (default: $XDG_DATA_HOME/quendale)",
             [&](const std::string& value) { return !(options.dataFolder = value).empty(); }},
            {"--config", "FILE", "a JSON file that overrides the product's settings",
             [&](const std::string& value) { return !(options.settingsFile = value).empty(); }},
            {"--size", "WxH",
             fmt::format("width and height, each from {} to {}, as in 540x960", kShortestSide, kLongestSide),
             [&](const std::string& value) { return (options.size = ParseSize(value)).has_value(); }}};
}

// The option is held by reference, so it must outlive the parsing.
void Declare(CLI::App& parser, const ProgramOption& option) {
    const auto take = [&option](const std::string& value) {
        if (option.take(value)) return;
        throw std::runtime_error(
            fmt::format("{} needs {}, not \"{}\"", option.name, option.description, value));
    };
    parser.add_option_function<std::string>(option.name, take, option.description)
        ->type_name(option.valueName);
}

int Stop(const Program& program, std::string_view reason) {
    const std::string line = fmt::format("{}: {}", program.name, ReplaceAll(reason, "\n", " "));
    fmt::print(stderr, "{}\n", line);
    if (program.tellPlayer) program.tellPlayer(line);
    return EXIT_FAILURE;
}

}  // namespace

int RunProgram(const Program& program, int argc, const char* const* argv) {
    LaunchOptions options;
    CLI::App parser(program.description, program.name);
    parser.set_version_flag("--version", fmt::format("{} {}", program.name, ApplicationVersion()));
    const std::vector<ProgramOption> common = CommonOptions(options);
    for (const ProgramOption& option : common) Declare(parser, option);
    for (const ProgramOption& option : program.ownOptions) Declare(parser, option);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& helpOrVersion) {
        return parser.exit(helpOrVersion);
    } catch (const std::exception& error) {
        return Stop(program, fmt::format("{} (see {} --help)", error.what(), program.name));
    }

    try {
        if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
        options.dataFolder = std::filesystem::absolute(options.dataFolder);
        program.run(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        return Stop(program, error.what());
    }
}

}  // namespace quendale
