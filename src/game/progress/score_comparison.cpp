/*
 * Rounds a percentile for display, while the praise and the share of beaten players follow the
 * exact value.
 */
#include "game/progress/score_comparison.h"

#include <algorithm>
#include <array>

namespace quendale {
namespace {

constexpr int kCongratulatedBelow = 50;

std::optional<int> ShownPercentile(int percentile) {
    constexpr std::array kSteps{5, 10, 15, 20, 25, 30, 40, 50, 60, 75};
    if (percentile < kSteps.front()) return percentile;
    // Rounds up to the next step: 12 shows as 15, 20 stays 20, and 76 is past the last step and
    // shows nothing.
    const auto step = std::ranges::lower_bound(kSteps, percentile);
    return step == kSteps.end() ? std::nullopt : std::optional(*step);
}

}  // namespace

std::optional<ScoreComparison> CompareScore(const Stats& stats) {
    const std::optional<int> shown = ShownPercentile(stats.pctl);
    if (!shown) return std::nullopt;
    return ScoreComparison{.shownPercentile = *shown,
                           .congratulated = stats.pctl < kCongratulatedBelow,
                           .beaten = 1 - static_cast<float>(stats.pctl) / 100};
}

}  // namespace quendale
