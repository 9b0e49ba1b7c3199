#pragma once

#include <vector>

#include "engine/scene/geometry.h"

namespace quendale {

// The course of the road through one chunk. Each point is so far right of the map's middle and so far below
// the chunk's top. The road comes in and goes out in the middle, and keeps clear of the side label.
struct PathShape {
    struct Bonus {
        // The level that unlocks it, counted from 1.
        int after = 0;
        Vec2 at;
    };

    float height = 0;
    std::vector<Vec2> levels;
    std::vector<Bonus> bonuses;
    // The middle of the category's picture.
    Vec2 motif;
    bool beginsRoad = false;
};

using PathShapes = std::vector<PathShape>;

namespace path_shapes {

extern const PathShape kFirst;
// For one bonus level or two.
extern const PathShapes kSmall;
extern const PathShapes kMediumWithOneBonus;
extern const PathShapes kMediumWithTwoBonuses;
extern const PathShapes kLargeWithOneBonus;
extern const PathShapes kLargeWithTwoBonuses;

}  // namespace path_shapes
}  // namespace quendale
