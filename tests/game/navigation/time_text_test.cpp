/*
 * Checks how seconds become clock text; minutes run past 59, so 3725 = 62 * 60 + 5 gives 62:05.
 */
#include "game/navigation/time_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quendale {

TEST(TimeText, CutsFractionsAndNeverWrapsOrGoesBelowZero) {
    EXPECT_EQ(MinutesAndSeconds(67.99), "01:07");
    EXPECT_EQ(MinutesAndSeconds(3725), "62:05");
    EXPECT_EQ(MinutesAndSeconds(-3), "00:00");
    EXPECT_EQ(MinutesAndSeconds(NAN), "00:00");
    EXPECT_EQ(HoursMinutesAndSeconds(25 * 3600 + 548), "25:09:08");
}

}  // namespace quendale
