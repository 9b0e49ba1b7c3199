#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace quendale {

// Gives an environment variable a value, or none, for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name(name) {
        if (const char* current = std::getenv(name)) before = current;
        Set(value);
    }
    ~ScopedVariable() { Set(before); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) const {
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
        // The C library does not notice a new TZ by itself.
        tzset();
    }

    const char* name;
    std::optional<std::string> before;
};

}  // namespace quendale
