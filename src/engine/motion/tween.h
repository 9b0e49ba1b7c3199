#pragma once

#include <functional>
#include <memory>

#include "engine/motion/track.h"
#include "engine/ui/graphic.h"

// One-off motion from the present value to another, in game time. A tween replaces any running tween of the
// same property. It runs whether or not its object is active, and ends when that is destroyed.
namespace quendale {

struct TweenOptions {
    static constexpr int kForever = -1;

    float duration = 0.3f;
    float delay = 0;
    Ease ease = Ease::Out;
    int plays = 1;
    // Every second play runs backwards.
    bool pingPong = false;
    // Not called for a tween that is stopped, replaced or loses its object.
    std::function<void()> onComplete;
};

namespace detail {
struct RunningTween;
}

// Watches a tween without keeping it alive.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<detail::RunningTween> tween) : tween(std::move(tween)) {}

    bool Running() const;
    // Leaves the value where it is.
    void Stop() const;

private:
    std::weak_ptr<detail::RunningTween> tween;
};

TweenHandle Tween(SceneObject& object, Property property, float to, TweenOptions options = {});
// Takes the value `from` at once.
TweenHandle Tween(SceneObject& object, Property property, float from, float to, TweenOptions options = {});
// Of the anchored position.
TweenHandle TweenPosition(SceneObject& object, Vec2 to, TweenOptions options = {});
TweenHandle TweenColor(Graphic& graphic, Color to, TweenOptions options = {});

void StopTweens(const SceneObject& object);

}  // namespace quendale
