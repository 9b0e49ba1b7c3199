/*
 * Holds the fixed shapes of the road, with three levels in a low chunk, four in a middle one and
 * five in a tall one. The entries are filled by position, so they depend on the order of the
 * fields in `PathShape`; only `kFirst` sets the last one, `beginsRoad`.
 */
#include "game/screens/campaign/path_shapes.h"

#include "game/config/macros.h"

namespace quendale::path_shapes {
namespace {

constexpr float kLow = Macros::CHUNK_HEIGHT_SMALL;
constexpr float kMid = Macros::CHUNK_HEIGHT_MEDIUM;
constexpr float kTall = Macros::CHUNK_HEIGHT_LARGE;

}  // namespace

// clang-format off
const PathShape kFirst
    {kLow, {{30, 170}, {250, 420}, {10, 650}}, {{2, {410, 690}}}, {-290, 560}, true};

// The order of the bonuses matters. A chunk with a single bonus level uses the first one listed
// and leaves the other stop inactive, so in the second shape that is the one at {-410, 680},
// reached from level 2.
const PathShapes kSmall{
    {kLow, {{30, 150}, {250, 400}, {-20, 630}}, {{2, {410, 680}}, {3, {-390, 690}}}, {-290, 540}},
    {kLow, {{70, 150}, {-160, 450}, {120, 640}}, {{2, {-410, 680}}, {1, {400, 370}}}, {320, 570}},
};

const PathShapes kMediumWithOneBonus{
    {kMid, {{60, 170}, {280, 470}, {-100, 770}, {130, 1050}}, {{3, {-380, 1020}}}, {-290, 540}},
    {kMid, {{80, 170}, {-200, 490}, {150, 770}, {-110, 1050}}, {{3, {390, 1030}}}, {290, 450}},
};

const PathShapes kMediumWithTwoBonuses{
    {kMid, {{40, 170}, {220, 470}, {-110, 780}, {120, 1060}}, {{2, {410, 750}}, {3, {-390, 1020}}}, {-290, 540}},
    {kMid, {{80, 170}, {-170, 490}, {160, 780}, {-110, 1060}}, {{2, {-400, 760}}, {3, {400, 1020}}}, {300, 450}},
};

const PathShapes kLargeWithOneBonus{
    {kTall, {{60, 180}, {290, 500}, {10, 820}, {-280, 1150}, {90, 1480}}, {{3, {320, 1070}}}, {-280, 560}},
    {kTall, {{80, 180}, {-220, 520}, {160, 840}, {-200, 1170}, {120, 1480}}, {{3, {390, 1120}}}, {290, 480}},
};

const PathShapes kLargeWithTwoBonuses{
    {kTall, {{50, 180}, {270, 500}, {-140, 840}, {180, 1160}, {-110, 1480}},
     {{3, {-390, 1110}}, {4, {400, 1430}}}, {-280, 550}},
    {kTall, {{80, 180}, {-190, 520}, {30, 840}, {230, 1160}, {-90, 1480}},
     {{2, {-400, 810}}, {4, {410, 1460}}}, {-260, 1160}},
};
// clang-format on

}  // namespace quendale::path_shapes
