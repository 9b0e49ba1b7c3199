/*
 * Checks the compact and ISO forms of a date, the refusal of dates that do not exist, and the step
 * between local time and UTC.
 */
#include "platform/clocks.h"

#include <gtest/gtest.h>

#include "support/scoped_variable.h"

namespace quendale {
namespace {

using namespace std::chrono_literals;

TEST(Clocks, StoredDatesReadBack) {
    EXPECT_EQ(ToCompactText(kMinimumTime), "00010101000000");
    EXPECT_EQ(ParseCompactTime("00010101000000"), kMinimumTime);
    // Fractions are cut off, not rounded: 58.999 seconds is written as 58.
    EXPECT_EQ(ToCompactText(*ParseIsoTime("2024-02-29T23:59:58") + 999ms), "20240229235958");
}

TEST(Clocks, ImpossibleDatesAreRefused) {
    // Covers a digit too few or too many, 29 February in a common year, month 13, hour 24, minute
    // 60, year 0 and misplaced dashes.
    for (const char* text : {"", "2026031410000", "202603141000000", "20260229100000", "20261314100000",
                             "20260314240000", "20260314106000", "00000101000000", "2026-3-4100000"}) {
        EXPECT_EQ(ParseCompactTime(text), std::nullopt) << text;
    }
    EXPECT_EQ(ParseIsoTime("2026-03-14 10:00:00"), std::nullopt);
}

TEST(Clocks, LocalTimeFollowsTheChangeOfTheClocks) {
    const ScopedVariable zone("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const LocalTime before = *ParseIsoTime("2026-03-29T01:30:00");
    const LocalTime after = *ParseIsoTime("2026-03-29T03:30:00");

    // Clocks jump from 02:00 to 03:00 that night, so 01:30 is 00:30 UTC and 03:30 is 01:30 UTC.
    EXPECT_EQ(ToUtc(after) - ToUtc(before), 1h);
    EXPECT_EQ(ToLocal(ToUtc(before)), before);
    EXPECT_EQ(ToLocal(ToUtc(after)), after);
}

}  // namespace
}  // namespace quendale
