#pragma once

#include "engine/ui/image.h"

namespace quendale {

// A round-ended bar between two points of its parent, measured from the parent's upper-left corner.
class HighlightBar : public Image {
public:
    HighlightBar(Sprite sprite, float thickness) : Image(sprite, ImageMode::Sliced), thickness(thickness) {}

    void Place(Vec2 from, Vec2 to);
    // Moves the far end there, from wherever it is.
    void GlideTo(Vec2 to, float seconds);

private:
    void OnDisable() override { Stretch(destination); }

    void Stretch(Vec2 to);

    float thickness;
    Vec2 start;
    Vec2 end;
    Vec2 destination;
    RoutineHandle glide;
};

}  // namespace quendale
