#pragma once

#include <functional>

#include "engine/ui/pointer_target.h"
#include "engine/ui/velocity_tracker.h"

namespace quendale {

// The feel of everything that scrolls: dragging with elastic ends, inertia, the wheel and smooth scrolling.
// Its object is the viewport, which it clips. A subclass says how long the content is and puts it in place.
class Scroller : public PointerTarget {
public:
    // How far the viewport is from the content's top or left end. Beyond 0..MaxOffset() while it bounces.
    double Offset() const { return offset; }
    double MaxOffset() const;
    // Stops all motion.
    void SetOffset(double value);

    // Counted as anchors are: 0 is the left end or the bottom, 1 the right end or the top.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void SmoothScrollToNormalized(float position, float seconds);

    bool IsMoving() const { return motion != Motion::Resting; }
    bool IsSmoothScrolling() const { return motion == Motion::Gliding; }
    void StopMovement();

    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerCancel(const PointerEvent& pointer) override;
    bool WantsDrag(Axis along) const override;
    bool InterceptsPress() const override;
    bool OnWheel(float notches) override;

protected:
    explicit Scroller(Axis axis) : axis(axis) {}

    virtual double ContentLength() const = 0;
    // Shows the content at the current offset. Also called after each frame's layout.
    virtual void PlaceContent() = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Axis ScrollAxis() const { return axis; }
    double ViewportLength() const;
    // Eases to a target that may move on the way; `land` then has the last word on where it ends. Refused
    // while the player holds the content.
    bool Glide(std::function<double()> target, float seconds, std::function<void()> land);
    // For when what lies before the viewport changes its length. Motion goes on undisturbed.
    void ShiftOffset(double distance) { offset += distance; }
    double Clamped(double value) const;

private:
    enum class Motion { Resting, Held, Coasting, Wheeling, Gliding };

    struct Journey {
        std::function<double()> target;
        std::function<void()> land;
        float seconds = 0;
        float elapsed = 0;
    };

    bool IsHeldBy(const PointerEvent& pointer) const {
        return motion == Motion::Held && pointer.id == holder;
    }
    // The pointer's place along the axis, growing as the offset does.
    double Reach(Vec2 pixel) const;
    double OffsetAt(float normalized) const;
    void Pull(double distance);
    void Coast(double seconds);
    void Roll(double seconds);
    void Travel(float seconds);
    void FollowLayout();

    Axis axis;
    double offset = 0;
    Motion motion = Motion::Resting;

    int holder = 0;
    double grip = 0;
    VelocityTracker tracker;
    double velocity = 0;
    double wheelDebt = 0;
    Journey journey;
};

}  // namespace quendale
