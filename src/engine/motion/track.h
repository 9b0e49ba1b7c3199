#pragma once

#include <vector>

#include "engine/motion/curve.h"
#include "engine/scene/scene_object.h"

namespace quendale {

// What motion can change on an object.
enum class Property {
    // Of its canvas group, which it gets if it has none.
    Alpha,
    // Of its graphic.
    Opacity,
    ShiftX,
    ShiftY,
    PositionX,
    PositionY,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    // The size that its layout element states, or else its size delta.
    Width,
    Height,
    // Of its image.
    Fill,
    // Active from 0.5 upwards.
    Active,
};

float GetProperty(SceneObject& object, Property property);
void SetProperty(SceneObject& object, Property property, float value);

// One property of one object along a curve.
struct Track {
    Ref<SceneObject> target;
    Property property;
    Curve curve;

    void Apply(float at) const {
        if (target) SetProperty(*target, property, curve.Evaluate(at));
    }
};

using Tracks = std::vector<Track>;

struct Timing {
    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::Out;
};

// A track that holds `from` during the delay and then goes to `to`.
Track Change(SceneObject& target, Property property, float from, float to, Timing timing = {});

}  // namespace quendale
