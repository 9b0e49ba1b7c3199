/*
 * Formats a tagged line, writes it to the console and passes it on to the world's registered
 * `Logger`, if there is one. That component also listens to the console through a tap, by which
 * exceptions reach the label without passing through `Write`.
 */
#include "kit/essentials/logger.h"

#include "engine/scene/world_local.h"

namespace quendale {
namespace {

const WorldLocal<Ref<Logger>> instance;

}  // namespace

void Logger::Log(std::string_view tag, std::string_view message) {
    Write(console::Level::Info, tag, message);
}

void Logger::LogWarning(std::string_view tag, std::string_view message) {
    Write(console::Level::Warning, tag, message);
}

void Logger::LogError(std::string_view tag, std::string_view message) {
    Write(console::Level::Error, tag, message);
}

void Logger::Write(console::Level level, std::string_view tag, std::string_view message) {
    const std::string line = fmt::format("[{}] {}", tag, message);
    console::Write(level, line);
    // The console comes first and does not depend on a label, so lines written before a `Logger`
    // exists still appear there.
    if (*instance) (*instance)->Show(level, line);
}

void Logger::OnCreate() {
    // The first one keeps its place. A second returns before it sets a tap, so it receives neither
    // tagged lines nor exceptions.
    if (*instance) return console::Warning("[Logger] There is more than one Logger in the scene.");
    *instance = this;
    tap.emplace([this](console::Level level, std::string_view text) {
        // Other levels are skipped because `Write` already shows its own lines; letting them
        // through would put them on the label twice.
        if (level == console::Level::Exception) Show(level, std::string(text));
    });
}

void Logger::Show(console::Level level, std::string line) {
    if (!logText) return;
    if (enableTextColor && level != console::Level::Info) {
        // Anything that is neither information nor a warning, exceptions included, takes the error
        // colour.
        const Color color = level == console::Level::Warning ? warningColor : errorColor;
        line = fmt::format("<color=#{}>{}</color>", color.ToHex(), line);
    }
    logText->SetText(logText->Text() + "\n" + line);
}

}  // namespace quendale
