/*
 * Moves times between UTC and the machine's zone, and between local times and text made of
 * fixed-width digit fields. Both directions of the zone conversion take their offset from one
 * look-up, so its fallback reaches them alike. Both readers go through one shape matcher; the
 * writer builds its text separately and must stay in step with the shape that `ParseCompactTime`
 * uses.
 */
#include "platform/clocks.h"

#include <fmt/format.h>

#include <array>
#include <ctime>

namespace quendale {
namespace {

using namespace std::chrono;

seconds ZoneOffsetAt(UtcTime moment) {
    // Rounds down, also before 1970: half a second before the epoch belongs to second -1, not 0.
    const std::time_t stamp = floor<seconds>(moment).time_since_epoch().count();
    std::tm fields{};
    // A moment the C library cannot break down counts as UTC.
    return localtime_r(&stamp, &fields) ? seconds(fields.tm_gmtoff) : 0s;
}

// In `shape`, the letters of "yMdhms" stand for the digits of those fields and the rest for itself.
std::optional<LocalTime> ParseShaped(std::string_view text, std::string_view shape) {
    static constexpr std::string_view kFields = "yMdhms";
    if (text.size() != shape.size()) return std::nullopt;

    std::array<unsigned, kFields.size()> values{};
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const std::size_t field = kFields.find(shape[i]);
        if (field == std::string_view::npos) {
            if (text[i] != shape[i]) return std::nullopt;
        } else {
            if (text[i] < '0' || text[i] > '9') return std::nullopt;
            values[field] = values[field] * 10 + static_cast<unsigned>(text[i] - '0');
        }
    }

    // The names follow the order of `kFields`, where "M" is the month and "m" the minute.
    const auto [y, mo, d, h, mi, s] = values;
    const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
    // chrono accepts a year 0, which lies before `kMinimumTime`.
    if (y == 0 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

}  // namespace

LocalTime ToLocal(UtcTime moment) {
    return LocalTime(moment.time_since_epoch() + ZoneOffsetAt(moment));
}

UtcTime ToUtc(LocalTime time) {
    // The offset depends on the answer. A first guess lands on the right side of a change of the clocks.
    const UtcTime unshifted(time.time_since_epoch());
    // At a change from +1 to +2 at 01:00 UTC, 01:30 local first finds +2, guesses 23:30 UTC, finds
    // +1 there and gives 00:30 UTC.
    return unshifted - ZoneOffsetAt(unshifted - ZoneOffsetAt(unshifted));
}

year_month_day DateOf(LocalTime time) {
    return year_month_day(floor<days>(time));
}

LocalTime StartOfDay(LocalTime time) {
    return floor<days>(time);
}

std::string ToCompactText(LocalTime time) {
    const year_month_day date = DateOf(time);
    // Fractions are dropped, so reading the text back gives the start of that second.
    const hh_mm_ss clock(floor<seconds>(time - StartOfDay(time)));
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                       clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> ParseCompactTime(std::string_view text) {
    return ParseShaped(text, "yyyyMMddhhmmss");
}

std::optional<LocalTime> ParseIsoTime(std::string_view text) {
    return ParseShaped(text, "yyyy-MM-ddThh:mm:ss");
}

UtcTime SystemUtcNow() {
    return floor<microseconds>(system_clock::now());
}

double SystemSteadySeconds() {
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace quendale
