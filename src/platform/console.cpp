/*
 * Passes a line to the open taps in the order they opened, then to stderr unless one of them was
 * exclusive. A tap puts its own address in a shared list and takes it out when destroyed, hence it
 * cannot be copied.
 */
#include "platform/console.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace quendale::console {
namespace {

std::vector<Tap*>& OpenTaps() {
    static std::vector<Tap*> taps;
    return taps;
}

}  // namespace

void Write(Level level, std::string_view text) {
    static constexpr std::array kPrefixes{"", "warning: ", "error: ", "exception: "};

    bool toStderr = true;
    // A listener may open or close taps, which would upset a loop over the list itself. The
    // look-up below passes over those closed meanwhile.
    for (const Tap* tap : std::vector(OpenTaps())) {
        if (std::ranges::count(OpenTaps(), tap) == 0) continue;
        toStderr = toStderr && tap->mode != Tap::Mode::Exclusive;
        tap->listener(level, text);
    }
    if (!toStderr) return;
    const std::string line = fmt::format("{}{}\n", kPrefixes.at(static_cast<std::size_t>(level)), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Exception(std::string_view place, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& known) {
        Write(Level::Exception, fmt::format("{}: {}", place, known.what()));
    } catch (...) {
        Write(Level::Exception, fmt::format("{}: unknown exception", place));
    }
}

Tap::Tap(Listener listener, Mode mode) : listener(std::move(listener)), mode(mode) {
    OpenTaps().push_back(this);
}

Tap::~Tap() {
    std::erase(OpenTaps(), this);
}

}  // namespace quendale::console
