/*
 * Collects what is logged while the object lives and reports on it at the end. The tap fills two
 * lists: all lines, for searching, and the exceptions, which a test must take if it expects them.
 */
#include "support/console_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <ranges>

namespace quendale {

ConsoleCapture::ConsoleCapture()
    : tap(
          [this](console::Level level, std::string_view text) {
              lines.push_back({level, std::string(text)});
              if (level == console::Level::Exception) exceptions.emplace_back(text);
          },
          console::Tap::Mode::Exclusive) {}

ConsoleCapture::~ConsoleCapture() {
    for (const std::string& exception : exceptions) ADD_FAILURE() << "logged exception: " << exception;
    // An exception reported just above counts as a failure too, so the log is then also printed.
    if (!testing::Test::HasFailure()) return;

    constexpr std::size_t kLinesShown = 25;
    // Of 30 lines this skips 5; of 10 it skips none, as the minimum keeps the subtraction from
    // wrapping round.
    for (const Line& line : lines | std::views::drop(lines.size() - std::min(lines.size(), kLinesShown))) {
        std::cerr << "  log: " << line.text << '\n';
    }
}

int ConsoleCapture::Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [&](const Line& line) { return line.text.find(text) != std::string::npos; }));
}

std::vector<std::string> ConsoleCapture::Lines(console::Level level) const {
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> ConsoleCapture::TakeExceptions() {
    return std::exchange(exceptions, {});
}

}  // namespace quendale
