/*
 * Turns lines of text into driver calls and their results into JSON. RunCommand looks the first
 * word up in a table, and the command found there reads the remainder through the same Arguments
 * cursor. Commands take and check their arguments before they touch the driver, so a line refused
 * for its arguments has no effect. Refusals are thrown as std::runtime_error and become answers in
 * RunCommand alone.
 */
#include "drive/protocol.h"

#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>

#include "platform/text.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

// A day at 60 frames a second is 5,184,000 frames, which fits the int that Driver::Wait converts
// to.
constexpr double kLongestWait = 24 * 60 * 60;
constexpr double kFarthestPixel = 100'000;
constexpr double kMostNotches = 10'000;

// What follows a command's name. Each reader throws when it does not find what it asks for.
class Arguments {
public:
    // Keeps a view, not a copy, so the line must outlive this object.
    explicit Arguments(std::string_view text) : rest(text) {}

    // Returns an empty word when only blanks are left. The blank after a word stays in `rest`,
    // which Text counts on: "type hi" leaves " hi" once the name is read.
    std::string Word() {
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(kAsciiWhitespace)));
        std::string word(rest.substr(0, rest.find_first_of(kAsciiWhitespace)));
        rest.remove_prefix(word.size());
        return word;
    }

    double Number(double least, double most) {
        const std::string word = Word();
        const std::optional<double> number = ParseDouble(word);
        // A NaN would fail both comparisons and be refused like any other bad number.
        if (number && *number >= least && *number <= most) return *number;
        throw std::runtime_error(
            fmt::format("expected a number from {} to {}, not \"{}\"", least, most, word));
    }

    Vec2 Position(double least) {
        // Read into a variable first, because C++ leaves the order of evaluating function
        // arguments open and x and y could be swapped.
        const double x = Number(least, kFarthestPixel);
        return Vec2(x, Number(least, kFarthestPixel));
    }

    // All that follows one blank, with its own blanks.
    std::string_view Text() {
        // One character or less is at most the separating blank. With two blanks before it, a text
        // keeps the second.
        if (rest.size() < 2) throw std::runtime_error("expected a text");
        return std::exchange(rest, {}).substr(1);
    }

    void End() {
        if (const std::string word = Word(); !word.empty())
            throw std::runtime_error("unexpected \"" + word + "\"");
    }

private:
    std::string_view rest;
};

// Returns null when it has nothing to say.
using Command = std::function<Json(Driver&, Arguments&)>;

Command Bare(std::function<void(Driver&)> act) {
    return [act](Driver& driver, Arguments& arguments) {
        arguments.End();
        act(driver);
        return Json();
    };
}

// A pointer that is down may leave the display on any side.
Command Pointer(void (Driver::*event)(Vec2), double least) {
    // Captures by value, since the function lives on in the command table after this call returns.
    return [=](Driver& driver, Arguments& arguments) {
        const Vec2 position = arguments.Position(least);
        arguments.End();
        (driver.*event)(position);
        return Json();
    };
}

Json Wait(Driver& driver, Arguments& arguments) {
    const double seconds = arguments.Number(0, kLongestWait);
    arguments.End();
    const FrameReport report = driver.Wait(seconds);
    // Rounds to thousandths of a millisecond, so 16.66666 is reported as 16.667.
    return {{"frames", report.frames},
            {"changed", report.changed},
            {"worst_ms", std::round(report.worstMilliseconds * 1000) / 1000}};
}

Json Wheel(Driver& driver, Arguments& arguments) {
    const Vec2 position = arguments.Position(0);
    const double notches = arguments.Number(-kMostNotches, kMostNotches);
    arguments.End();
    driver.Wheel(position, static_cast<float>(notches));
    return {};
}

Json Type(Driver& driver, Arguments& arguments) {
    driver.Type(arguments.Text());
    return {};
}

Json Press(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    arguments.End();
    if (name != "backspace" && name != "escape")
        throw std::runtime_error("the keys are backspace and escape");
    driver.Press(name == "backspace" ? Key::Backspace : Key::Escape);
    return {};
}

Json SetClock(Driver& driver, Arguments& arguments) {
    const std::optional<LocalTime> now = ParseIsoTime(arguments.Word());
    arguments.End();
    if (!now) throw std::runtime_error("expected a time such as 2026-03-15T10:00:00");
    driver.SetClock(*now);
    return {};
}

Json Look(Driver& driver, Arguments& arguments) {
    arguments.End();
    return Describe(driver.Look());
}

Json Shot(Driver& driver, Arguments& arguments) {
    // Takes the whole remainder, so a path may contain blanks: "shot my board.png" writes "my
    // board.png".
    return {{"draw_calls", driver.Shot(Trim(arguments.Text()))}};
}

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands{
        {"wait", Wait},
        {"down", Pointer(&Driver::Down, 0)},
        {"move", Pointer(&Driver::Move, -kFarthestPixel)},
        {"up", Pointer(&Driver::Up, -kFarthestPixel)},
        {"tap", Pointer(&Driver::Tap, 0)},
        {"wheel", Wheel},
        {"type", Type},
        {"key", Press},
        {"clock", SetClock},
        {"pause", Bare([](Driver& driver) { driver.SetPaused(true); })},
        {"resume", Bare([](Driver& driver) { driver.SetPaused(false); })},
        {"blur", Bare([](Driver& driver) { driver.SetFocused(false); })},
        {"focus", Bare([](Driver& driver) { driver.SetFocused(true); })},
        {"view", Look},
        {"shot", Shot},
        {"quit", Bare([](Driver& driver) { driver.GetWorld().RequestQuit(); })},
    };
    return commands;
}

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
    try {
        // Checked first, since an unknown name is quoted in the error message.
        if (!utf8::IsValid(line)) throw std::runtime_error("the line is not UTF-8");
        Arguments arguments(line);
        const std::string name = arguments.Word();
        const auto command = Commands().find(name);
        if (command == Commands().end()) throw std::runtime_error("there is no command \"" + name + "\"");
        const Json answer = command->second(driver, arguments);
        // Gives commands with nothing to say an empty object, so a successful line still gets an
        // answer.
        return answer.is_null() ? Json::object() : answer;
    } catch (const std::runtime_error& error) {
        return {{"error", error.what()}};
    }
}

void ServeCommands(Driver& driver, std::istream& commands, std::ostream& answers) {
    // The quit check comes before the read, so after "quit" is answered the loop ends without
    // waiting for another line.
    for (std::string line; answers && !driver.GetWorld().QuitRequested() && std::getline(commands, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // JSON escapes line breaks inside strings, which keeps an answer on one line. Invalid
        // UTF-8 is replaced, where the default would throw, and std::endl flushes so that a
        // waiting reader gets the answer at once.
        answers << RunCommand(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
}

}  // namespace quendale
