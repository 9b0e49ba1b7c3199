#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "platform/console.h"

namespace quendale {

// Writes tagged lines to the console and, where a scene has placed one, onto a label, which also shows the
// exceptions that the engine contains.
class Logger : public Component {
public:
    Ref<Label> logText;
    bool enableTextColor = false;
    Color warningColor = Color::Hex(0xFFCC00);
    Color errorColor = Color::Hex(0xFF3B30);

    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);

private:
    static void Write(console::Level level, std::string_view tag, std::string_view message);

    void OnCreate() override;
    void OnDestroy() override { tap.reset(); }
    void Show(console::Level level, std::string line);

    std::optional<console::Tap> tap;
};

}  // namespace quendale
