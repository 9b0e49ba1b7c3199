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
    {kLow, {{30, 170}, {290, 410}, {-30, 630}}, {{3, {-370, 520}}}, {-270, 560}, true};

const PathShapes kSmall{
    {kLow, {{50, 150}, {290, 400}, {-50, 630}},  {{3, {-380, 520}}, {2, {410, 680}}}, {-270, 560}},
    {kLow, {{110, 150}, {-160, 460}, {150, 640}}, {{2, {-410, 680}}, {1, {400, 370}}}, {300, 420}},
};

const PathShapes kMediumWithOneBonus{
    {kMid, {{70, 170}, {280, 470}, {-130, 760}, {130, 1050}},  {{3, {-380, 1010}}}, {-280, 540}},
    {kMid, {{110, 170}, {-200, 490}, {170, 770}, {-110, 1050}}, {{3, {390, 1030}}},  {290, 450}},
};

const PathShapes kMediumWithTwoBonuses{
    {kMid, {{60, 170}, {220, 470}, {-140, 770}, {120, 1060}},  {{2, {410, 750}}, {3, {-390, 1010}}}, {-280, 540}},
    {kMid, {{120, 170}, {-170, 490}, {160, 780}, {-110, 1060}}, {{2, {-400, 760}}, {3, {400, 1020}}}, {300, 450}},
};

const PathShapes kLargeWithOneBonus{
    {kTall, {{70, 180}, {290, 500}, {-10, 820}, {-280, 1150}, {90, 1480}},  {{3, {300, 1060}}}, {-280, 560}},
    {kTall, {{110, 180}, {-220, 520}, {160, 840}, {-200, 1170}, {120, 1480}}, {{3, {390, 1120}}}, {290, 480}},
};

const PathShapes kLargeWithTwoBonuses{
    {kTall, {{60, 180}, {270, 500}, {-160, 830}, {180, 1160}, {-110, 1480}}, {{3, {-390, 1110}}, {4, {400, 1430}}}, {-280, 550}},
    {kTall, {{120, 180}, {-190, 520}, {30, 840}, {250, 1160}, {-90, 1480}},  {{2, {-400, 810}}, {4, {410, 1460}}},  {-260, 1160}},
};
// clang-format on

}  // namespace quendale::path_shapes
