/*
 * Runs the driver as a command-line program. The options write into one SessionSetup, and Drive
 * then takes a copy, sets its folders, installs the signal handling, builds the driver and serves
 * standard input until it ends or a quit is requested.
 */
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "drive/protocol.h"
#include "platform/environment.h"
#include "platform/text.h"

namespace quendale {
namespace {

// The returned options hold references to `setup`, so it must outlive them. Each reader returns
// false for a value it cannot use.
std::vector<ProgramOption> DriverOptions(SessionSetup& setup) {
    const auto takeNow = [&](const std::string& value) {
        const std::optional<LocalTime> now = ParseIsoTime(value);
        if (now) setup.wallClock = ToUtc(*now);
        return now.has_value();
    };
    const auto takeLocale = [&](const std::string& value) { return !(setup.locale = value).empty(); };
    const auto takeSeed = [&](const std::string& value) {
        const std::optional<std::int64_t> seed = ParseInt64(value);
        // A negative seed wraps around: -1 becomes 18446744073709551615.
        if (seed) setup.seed = static_cast<std::uint64_t>(*seed);
        return seed.has_value();
    };
    return {{"--now", "TIME", "the local time to start at, as in 2026-03-14T10:00:00", takeNow},
            {"--locale", "CODE", "the device's language and country, as in de-DE", takeLocale},
            {"--seed", "N", "a whole number that decides everything random", takeSeed}};
}

// A first SIGINT or SIGTERM ends the input, and so does a reader of the answers that has left.
void QuitNormallyOnSignals() {
    struct sigaction interrupt {};
    // Further reads of standard input meet its end, so the command loop finishes and the driver is
    // destroyed as usual. Both calls are allowed in a signal handler.
    interrupt.sa_handler = [](int) { dup2(open("/dev/null", O_RDONLY), STDIN_FILENO); };
    // The handler serves once per signal; a second SIGINT kills the process. Without SA_RESTART, a
    // waiting read is interrupted.
    interrupt.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &interrupt, nullptr);
    sigaction(SIGTERM, &interrupt, nullptr);
    // A write to a closed pipe now fails and stops the command loop, where the signal would have
    // killed the process.
    std::signal(SIGPIPE, SIG_IGN);
}

void Drive(const LaunchOptions& options, SessionSetup setup) {
    setup.stateFolder = DefaultStateFolder();
    setup.cacheFolder = DefaultCacheFolder();
    QuitNormallyOnSignals();
    Driver driver(options, setup);
    ServeCommands(driver, std::cin, std::cout);
}

}  // namespace
}  // namespace quendale

int main(int argc, char** argv) {
    using namespace quendale;
    SessionSetup setup{.wallClock = SystemUtcNow()};
    return RunProgram(
        {.name = "quendale-drive",
         .description = "Plays Quendale without a window: one command a line in, one line of JSON out.",
         .ownOptions = DriverOptions(setup),
         .run = [&](const LaunchOptions& options) { Drive(options, setup); }},
        argc, argv);
}
