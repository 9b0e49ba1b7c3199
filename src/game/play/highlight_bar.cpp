/*
 * Lays the bar out from two points, at once or over time; both ways stop a running glide first, so
 * that two never compete.
 */
#include "game/play/highlight_bar.h"

#include <cmath>

#include "engine/motion/curve.h"
#include "engine/ui/place.h"

namespace quendale {

void HighlightBar::Place(Vec2 from, Vec2 to) {
    glide.Stop();
    start = from;
    destination = to;
    Stretch(to);
}

void HighlightBar::GlideTo(Vec2 to, float seconds) {
    glide.Stop();
    destination = to;
    glide = StartRoutine(Animate(seconds, [this, from = end](float progress) {
        Stretch(Lerp(from, destination, Eased(Ease::Out, progress)));
    }));
}

void HighlightBar::Stretch(Vec2 to) {
    end = to;
    const Vec2 span = end - start;
    // The extra thickness lets the round ends reach half of it past each point: 100 apart and 20
    // thick gives 120.
    Transform().SetPlacement({.anchorMin = place::kTopLeft,
                              .anchorMax = place::kTopLeft,
                              .position = (start + end) / 2,
                              .sizeDelta = {span.Length() + thickness, thickness}});
    Transform().SetRotation(std::atan2(span.y, span.x) / kRadiansPerDegree);
}

}  // namespace quendale
