#pragma once

#include <array>

#include "engine/motion/track.h"
#include "engine/scene/scene_object.h"

namespace quendale {

inline constexpr Vec2 kStarArchSize{620, 300};

// Three big empty stars, the middle one raised, and the gold ones that land on them.
struct StarArch {
    std::array<Ref<SceneObject>, 3> places;
    // For an animator's blend: the gold stars land one by one as its value rises.
    Tracks landing;
};

// Builds them in a parent of `kStarArchSize`. The first star has landed at the value `first`.
StarArch BuildStarArch(SceneObject& parent, float first = 1);

}  // namespace quendale
