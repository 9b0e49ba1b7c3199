#pragma once

#include <span>
#include <vector>

#include "engine/ui/graphic.h"

namespace quendale {

// A line of dots, drawn by one graphic. The dots are measured from the middle of its rectangle's top edge.
class DottedTrail final : public Graphic {
public:
    DottedTrail(std::vector<Vec2> dots, float diameter) : dots(std::move(dots)), diameter(diameter) {}

    // Evenly spaced dots on a smooth curve that leads down through the points. The curve begins and ends
    // upright and half a space from a dot, so trails that meet there read as one.
    static std::vector<Vec2> Through(std::span<const Vec2> points, float spacing);
    // The same on a gentle arc that sets out sideways.
    static std::vector<Vec2> Branch(Vec2 from, Vec2 to, float spacing);

    void Paint(const Painter& painter) const override;

private:
    std::vector<Vec2> dots;
    float diameter;
    Sprite disc = Sprite::Disc();
};

}  // namespace quendale
