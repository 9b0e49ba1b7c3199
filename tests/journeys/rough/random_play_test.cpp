/*
 * Sets four seeded random players on the game, each in stretches of random actions that end with a
 * walk back to the title. A broken promise throws out of the stretch, so the tallies are traced
 * only for a run that got through.
 */
#include "journeys/rough/dials.h"
#include "journeys/rough/random_player.h"

namespace quendale {
namespace {

constexpr int kPlayers = 4;
constexpr int kActionsPerStretch = 200;
constexpr int kStretches = 4;

class RandomPlay : public RandomPlayer, public testing::WithParamInterface<int> {};

TEST_P(RandomPlay, BreaksNothingAndCanAlwaysReturnToTheTitle) {
    // Keeps the players of neighbouring seeds apart: seed 5 gives 20 to 23, and seed 6 starts at
    // 24.
    UseSeed(dials::Seed() * kPlayers + GetParam());
    // Players 1 and 3 are online, 2 and 3 seasoned, so the four cover every combination.
    const bool online = GetParam() % 2 == 1;
    const bool seasoned = GetParam() >= 2;
    if (online) GoOnline();
    if (seasoned) {
        // A trophy, an advert and the rating panel are all near.
        GiveSolvedLevels(9);
        SetRemoteValues({{"interstitial_init_delay", 1}, {"apprater_init_delay", 1}});
        settings["fill_rewarded"] = online;
    }

    Begin();
    for (int stretch = 0; stretch < dials::Times(kStretches); ++stretch) {
        Play(kActionsPerStretch);
        TapBackToTitle();
    }
    for (const auto& [place, count] : visits) dials::Trace(fmt::format("visited {}: {}", place, count));
    // A count of 0 is a control that `ChooseControl` weighed up and nobody tapped.
    for (const auto& [control, count] : taps) dials::Trace(fmt::format("tapped {}: {}", control, count));
}

INSTANTIATE_TEST_SUITE_P(Players, RandomPlay, testing::Range(0, kPlayers));

}  // namespace
}  // namespace quendale
