#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

// The program's diagnostic log. Lines go to stderr and to every open `Tap`. Main thread only.
namespace quendale::console {

// `Exception` marks a fault in our own code that was contained; a test fails when it sees one.
enum class Level { Info, Warning, Error, Exception };

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Info, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Warning, fmt::format(pattern, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> pattern, Args&&... args) {
    Write(Level::Error, fmt::format(pattern, std::forward<Args>(args)...));
}

// Logs a caught exception together with the place it came from.
void Exception(std::string_view place, const std::exception_ptr& error);

// Runs `action` and logs what it throws instead of passing it on. Returns whether it ran to its end.
template <class Action>
bool Guard(std::string_view place, Action&& action) {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        Exception(place, std::current_exception());
        return false;
    }
}

// Hears every line for as long as it lives. An exclusive tap keeps the lines off stderr.
class Tap {
public:
    using Listener = std::function<void(Level, std::string_view)>;
    enum class Mode { Shared, Exclusive };

    explicit Tap(Listener listener, Mode mode = Mode::Shared);
    ~Tap();
    Tap(const Tap&) = delete;
    Tap& operator=(const Tap&) = delete;

private:
    friend void Write(Level level, std::string_view text);

    Listener listener;
    Mode mode;
};

}  // namespace quendale::console
