/*
 * Runs CompareScore over a table of percentiles, where a lower one is better, and checks the
 * rounded place, the praise and the share beaten.
 */
#include "game/progress/score_comparison.h"

#include <gmock/gmock.h>

#include <vector>

namespace quendale {
namespace {

TEST(ScoreComparison, TheBestHearTheirPlaceMostARoundOneAndThePraiseEndsAtTheTopHalf) {
    struct Case {
        int percentile;
        std::optional<int> shown;
        bool congratulated;
    };
    // Places up to 5 stay exact and later ones go up to the next mark, such as 6 to 10 and 31 to
    // 40; above 75 there is no comparison.
    const std::vector<Case> cases{
        {0, 0, true},
        {3, 3, true},
        {4, 4, true},
        {5, 5, true},
        {6, 10, true},
        {21, 25, true},
        {31, 40, true},
        {49, 50, true},
        {50, 50, false},
        {51, 60, false},
        {75, 75, false},
        {76, std::nullopt, false},
        {100, std::nullopt, false},
    };
    for (const Case& each : cases) {
        const auto comparison = CompareScore({.pctl = each.percentile});
        ASSERT_EQ(comparison.has_value(), each.shown.has_value()) << each.percentile;
        if (!comparison) continue;
        EXPECT_EQ(comparison->shownPercentile, *each.shown) << each.percentile;
        EXPECT_EQ(comparison->congratulated, each.congratulated) << each.percentile;
        // The share comes from the exact percentile: 6 gives 0.94, though 10 is shown.
        EXPECT_FLOAT_EQ(comparison->beaten, (100 - each.percentile) / 100.0f) << each.percentile;
    }
}

}  // namespace
}  // namespace quendale
