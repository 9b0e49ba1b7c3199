/*
 * Builds the pieces of the campaign road as templates: a chunk's path from its `PathShape`, and
 * the rows that carry a prize. A path gets its main trail first, then a stop for each level and
 * each bonus; a stop is a named child that starts inactive. The level discs have to exist before
 * the bonus discs, which are handed the level that unlocks them. `UICampaignChunkPath` later finds
 * the stops by name and switches on those it has levels for.
 */
#include "game/screens/campaign/path_layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/ui/layout.h"
#include "engine/ui/place.h"
#include "game/screens/campaign/dotted_trail.h"
#include "game/screens/campaign/markers_layout.h"
#include "game/screens/campaign/ui_campaign_chunk_path.h"
#include "game/screens/style/paint.h"

namespace quendale {
namespace {

struct Dotting {
    float diameter;
    float spacing;
};

constexpr Dotting kRoad{.diameter = 16, .spacing = 34};
constexpr Dotting kSideRoad{.diameter = 11, .spacing = 25};
constexpr float kMotifSize = 400;

// A shape counts downwards, and the scene upwards.
Vec2 InScene(Vec2 point) {
    return {point.x, -point.y};
}

// Both anchors sit at the parent's top, so the size stays as given, and a shape's {30, 170} lands
// at (30, -170) from there.
Placement SquareAt(Vec2 point, float side) {
    return {.anchorMin = place::kTop,
            .anchorMax = place::kTop,
            .position = InScene(point),
            .sizeDelta = {side, side}};
}

void AddTrail(SceneObject& parent, std::vector<Vec2> dots, const Dotting& dotting) {
    auto& trail = parent.AddChild("trail", place::Fill()).Add<DottedTrail>(std::move(dots), dotting.diameter);
    ApplyPaint(trail, Role::Dashes);
}

// Dots would shine through a locked disc.
std::vector<Vec2> WithoutThoseUnderDiscs(std::vector<Vec2> dots, const PathShape& shape) {
    const auto clear = [&](Vec2 disc) {
        // The dots are in scene coordinates already, so the disc is flipped before the two are
        // compared. A dot goes when its centre is less than 180 / 2 = 90 from the disc's.
        std::erase_if(dots, [&](Vec2 dot) { return (dot - InScene(disc)).Length() < kLevelDiscSize / 2; });
    };
    std::ranges::for_each(shape.levels, clear);
    std::ranges::for_each(shape.bonuses, clear, &PathShape::Bonus::at);
    return dots;
}

std::vector<Vec2> RoadDots(const PathShape& shape) {
    std::vector<Vec2> points;
    // A chunk in mid-road starts its trail at (0, 0), where the piece above ends; one with
    // `beginsRoad` starts at its first level.
    if (!shape.beginsRoad) points.emplace_back();
    for (const Vec2 level : shape.levels) points.push_back(InScene(level));
    points.push_back(InScene({0, shape.height}));
    return WithoutThoseUnderDiscs(DottedTrail::Through(points, kRoad.spacing), shape);
}

std::vector<Vec2> SideRoadDots(const PathShape& shape, const PathShape::Bonus& bonus) {
    // `after` counts from 1: in `kFirst`, 2 picks `levels[1]`, which is {250, 420}. A number
    // outside the levels makes `at` throw.
    const Vec2 from = InScene(shape.levels.at(bonus.after - 1));
    return WithoutThoseUnderDiscs(DottedTrail::Branch(from, InScene(bonus.at), kSideRoad.spacing), shape);
}

SceneObject& AddStop(SceneObject& stops, std::string_view kind, std::size_t position) {
    SceneObject& stop = stops.AddChild(fmt::format("{}_{}", kind, position + 1), place::Fill());
    stop.SetActive(false);
    return stop;
}

void BuildPath(SceneObject& object, const PathShape& shape) {
    object.Transform().SetPlacement(place::Fill());
    object.Add<UICampaignChunkPath>().clearing = SquareAt(shape.motif, kMotifSize);
    AddTrail(object, RoadDots(shape), kRoad);

    SceneObject& stops = object.AddChild(UICampaignChunkPath::kLevelsName, place::Fill());
    std::vector<Ref<UICampaignLevel>> levels;
    for (const Vec2 point : shape.levels) {
        SceneObject& stop = AddStop(stops, "Level", levels.size());
        levels.emplace_back(BuildLevelDisc(stop, SquareAt(point, kLevelDiscSize)));
    }
    for (std::size_t i = 0; i < shape.bonuses.size(); ++i) {
        const PathShape::Bonus& bonus = shape.bonuses[i];
        SceneObject& stop = AddStop(stops, "Coin", i);
        // The side road runs under the level that it leaves.
        stop.SetSiblingIndex(i);
        // The side road belongs to the bonus's stop, so it stays hidden with the disc when the
        // chunk has no level for it.
        AddTrail(stop, SideRoadDots(shape, bonus), kSideRoad);
        BuildBonusDisc(stop, SquareAt(bonus.at, kLevelDiscSize), *levels.at(bonus.after - 1));
    }
}

ObjectTemplate PrizeTemplate(std::string name, float height, void (*addMarker)(SceneObject&)) {
    return {std::move(name), [=](SceneObject& row) {
                row.Add<LayoutElement>(LayoutWish{.height = height});
                const std::array ends{Vec2{}, InScene({0, height})};
                AddTrail(row, DottedTrail::Through(ends, kRoad.spacing), kRoad);
                addMarker(row);
            }};
}

}  // namespace

ObjectTemplate PathTemplate(const PathShape& shape) {
    return {"path", [shape](SceneObject& object) { BuildPath(object, shape); }};
}

ObjectTemplate TrophyTemplate() {
    // The height is a whole number of dot spacings, 12 * 34 = 408, and the trail runs through all
    // of it.
    return PrizeTemplate("UICampaignTrophy", 12 * kRoad.spacing, AddTrophyMarker);
}

ObjectTemplate CheckpointTemplate() {
    return PrizeTemplate("UICampaignCheckpoint", 10 * kRoad.spacing, AddChestMarker);
}

}  // namespace quendale
