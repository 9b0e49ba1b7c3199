#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace quendale {

// Keeps the log off the screen and for the test to read. A logged exception that the test did not take
// fails it, and a failed test prints the end of the log.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();

    // How many lines hold this text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    std::vector<std::string> Lines(console::Level level) const;
    // The exceptions logged so far, which then no longer fail the test.
    std::vector<std::string> TakeExceptions();
    void Clear() { lines.clear(); }

private:
    struct Line {
        console::Level level;
        std::string text;
    };

    std::vector<Line> lines;
    std::vector<std::string> exceptions;
    console::Tap tap;
};

}  // namespace quendale
