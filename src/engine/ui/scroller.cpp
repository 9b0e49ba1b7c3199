/*
 * Turns pointer, wheel and smooth scrolling into one offset, with a single motion state that
 * decides which of them drives it. Input handlers set the state, OnFrame advances it, and
 * FollowLayout then shows the offset through PlaceContent once layout is due. Layout is updated
 * before offsets are clamped there, because the limits depend on the content's current length.
 */
#include "engine/ui/scroller.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace quendale {
namespace {

// Lengths are canvas units, speeds units a second, and rates those of an exponential decay.
constexpr double kFastestFling = 9000;
constexpr double kSlowestFling = 150;
constexpr double kRestingSpeed = 30;
constexpr double kRestingDistance = 0.5;
// A fling of 2600 units a second would travel 2600 / 2.6 = 1000 units if it were left to fade out
// entirely.
constexpr double kFrictionRate = 2.6;
constexpr double kSpringRate = 16;
constexpr double kWheelRate = 18;
constexpr double kWheelNotch = 200;
// The content follows a pull past its end at this ratio at first, and never further than the reach.
constexpr double kElasticity = 0.55;
constexpr double kElasticReach = 600;

// A pull of 100 shows as 55 / (1 + 55 / 600), about 50.
double Stretch(double pull) {
    return pull * kElasticity / (1 + std::abs(pull) * kElasticity / kElasticReach);
}

// The inverse of Stretch. The floor of 0.01 avoids dividing by zero when the offset lies at or
// beyond the reach.
double PullFor(double stretch) {
    return stretch / kElasticity / std::max(1 - std::abs(stretch) / kElasticReach, 0.01);
}

// The share of a smooth scroll's way that is still to go.
double WayLeft(double progress) {
    const double rest = 1 - progress;
    return progress < 0.5 ? 1 - 4 * progress * progress * progress : 4 * rest * rest * rest;
}

}  // namespace

double Scroller::MaxOffset() const {
    return std::max(0.0, ContentLength() - ViewportLength());
}

void Scroller::SetOffset(double value) {
    // The content's length must be current before StopMovement clamps the new offset to it.
    UpdateLayout();
    offset = value;
    StopMovement();
}

float Scroller::NormalizedPosition() const {
    const auto fromStart = static_cast<float>(MaxOffset() > 0 ? Clamped(offset) / MaxOffset() : 0);
    return axis == Axis::Vertical ? 1 - fromStart : fromStart;
}

void Scroller::SetNormalizedPosition(float position) {
    // OffsetAt reads MaxOffset before SetOffset runs, so the layout has to be updated here as
    // well.
    UpdateLayout();
    SetOffset(OffsetAt(position));
}

void Scroller::SmoothScrollToNormalized(float position, float seconds) {
    Glide([this, position] { return OffsetAt(position); }, seconds,
          [this, position] { SetNormalizedPosition(position); });
}

// Also ends a hold: later drags and the lift of that pointer are ignored until the next press.
void Scroller::StopMovement() {
    motion = Motion::Resting;
    offset = Clamped(offset);
    PlaceContent();
}

void Scroller::OnPointerDown(const PointerEvent& pointer) {
    motion = Motion::Held;
    holder = pointer.id;
    // Taking the grip from the press position lets the first drag cover the whole way since the
    // press, including what was travelled before this target took the pointer. A new press
    // replaces the earlier holder.
    grip = Reach(pointer.pressPosition);
    tracker.Reset();
    tracker.Add(Time().real, grip);
}

void Scroller::OnDrag(const PointerEvent& pointer) {
    if (!IsHeldBy(pointer)) return;
    const double before = std::exchange(grip, Reach(pointer.position));
    if (MaxOffset() > 0) Pull(grip - before);
}

void Scroller::OnPointerUp(const PointerEvent& pointer) {
    if (!IsHeldBy(pointer)) return;
    const double thrown = std::clamp(tracker.Velocity(), -kFastestFling, kFastestFling);
    // Content released past its end is not flung. It coasts with no speed, and the spring brings
    // it back.
    const bool flung = std::abs(thrown) >= kSlowestFling && offset == Clamped(offset) && MaxOffset() > 0;
    velocity = flung ? thrown : 0;
    motion = Motion::Coasting;
}

void Scroller::OnPointerCancel(const PointerEvent& pointer) {
    // The samples are dropped before the release so that the movement up to the loss is not turned
    // into a fling.
    tracker.Reset();
    OnPointerUp(pointer);
}

bool Scroller::WantsDrag(Axis along) const {
    return along == axis && MaxOffset() > 0;
}

bool Scroller::InterceptsPress() const {
    // A scroller that has almost arrived lets the press through to the target under it.
    if (motion == Motion::Gliding) return std::abs(Clamped(journey.target()) - offset) > kRestingDistance;
    return motion == Motion::Coasting && std::abs(velocity) > kRestingSpeed;
}

bool Scroller::OnWheel(float notches) {
    if (MaxOffset() == 0) return false;
    if (motion == Motion::Held) return true;
    const double owed = (motion == Motion::Wheeling ? wheelDebt : 0) + notches * kWheelNotch;
    // At offset 900 of 1000, a notch of 200 leaves a debt of 100. Trimming it means that turning
    // the wheel back takes effect at once.
    wheelDebt = Clamped(offset + owed) - offset;
    motion = Motion::Wheeling;
    return true;
}

void Scroller::OnCreate() {
    Object().GetOrAdd<ClipRect>();
}

void Scroller::OnEnable() {
    World::Current().OnLayoutDue.Subscribe(*this, &Scroller::FollowLayout);
}

void Scroller::OnDisable() {
    World::Current().OnLayoutDue.Unsubscribe(*this);
    motion = Motion::Resting;
}

void Scroller::OnFrame() {
    switch (motion) {
        case Motion::Resting: break;
        // Sampling by the frame sees a finger that stands still, which sends no events.
        case Motion::Held: return tracker.Add(Time().real, grip);
        case Motion::Coasting: return Coast(Time().delta);
        case Motion::Wheeling: return Roll(Time().delta);
        case Motion::Gliding: return Travel(Time().delta);
    }
}

double Scroller::ViewportLength() const {
    return Transform().Size()[axis];
}

bool Scroller::Glide(std::function<double()> target, float seconds, std::function<void()> land) {
    // A refused glide calls neither function. Without a duration, or while inactive, `land` runs
    // immediately, since no frames would carry the journey.
    if (motion == Motion::Held) return false;
    if (seconds > 0 && IsActiveAndEnabled()) {
        journey = {std::move(target), std::move(land), seconds};
        motion = Motion::Gliding;
    } else {
        land();
    }
    return true;
}

double Scroller::Clamped(double value) const {
    return std::clamp(value, 0.0, MaxOffset());
}

double Scroller::Reach(Vec2 pixel) const {
    const Vec2 local = Transform().WorldToLocal(pixel);
    // Signed so that a finger moving up or to the left increases the offset.
    return axis == Axis::Vertical ? local.y : -local.x;
}

double Scroller::OffsetAt(float normalized) const {
    return MaxOffset() * (axis == Axis::Vertical ? 1 - normalized : normalized);
}

void Scroller::Pull(double distance) {
    // The visible stretch is turned back into the pull behind it before the distance is added.
    // Moving 100 past the end and 100 back therefore returns exactly to the end.
    const double slack = Clamped(offset) + PullFor(offset - Clamped(offset)) + distance;
    offset = Clamped(slack) + Stretch(slack - Clamped(slack));
}

void Scroller::Coast(double seconds) {
    const double end = Clamped(offset);
    const double beyond = offset - end;
    // Both must be small: a bounce is momentarily still at its farthest point, yet has to come
    // back.
    if (std::abs(velocity) < kRestingSpeed && std::abs(beyond) < kRestingDistance) return StopMovement();

    if (beyond == 0) {
        // Speed and distance come from the decay's exact integral, so the path within the content
        // does not depend on the frame rate.
        const double kept = std::exp(-kFrictionRate * seconds);
        offset += velocity * (1 - kept) / kFrictionRate;
        velocity *= kept;
        // A long frame must not carry the content further past its end than the spring would let it go.
        offset = Clamped(offset) + Stretch(offset - Clamped(offset));
    } else {
        // A critically damped spring, solved exactly.
        const double kept = std::exp(-kSpringRate * seconds);
        const double drive = velocity + kSpringRate * beyond;
        offset = end + (beyond + drive * seconds) * kept;
        velocity = (velocity - kSpringRate * drive * seconds) * kept;
    }
}

void Scroller::Roll(double seconds) {
    const bool arrives = std::abs(wheelDebt) < kRestingDistance;
    // At 60 frames a second each frame pays about 26% of the debt. The last half unit is paid
    // whole, since the decay alone would never finish.
    const double step = arrives ? wheelDebt : wheelDebt * (1 - std::exp(-kWheelRate * seconds));
    offset += step;
    wheelDebt -= step;
    if (arrives) StopMovement();
}

void Scroller::Travel(float seconds) {
    const double leftBefore = WayLeft(journey.elapsed / journey.seconds);
    journey.elapsed += seconds;
    if (journey.elapsed >= journey.seconds) {
        motion = Motion::Resting;
        // The state is cleared before `land` runs, so `land` may start another glide without
        // having it overwritten.
        return std::exchange(journey, {}).land();
    }

    const double target = Clamped(journey.target());
    // Scales the distance still to go instead of keeping a starting point, so a moved target or
    // shifted offset causes no jump. From half to three quarters of the time, the share left falls
    // from 0.5 to 0.0625, so 500 units become 62.5.
    offset = target - (target - offset) * WayLeft(journey.elapsed / journey.seconds) / leftBefore;
}

void Scroller::FollowLayout() {
    UpdateLayout();
    // Content that shrank pulls a resting offset back into range. A running motion deals with the
    // ends itself.
    if (motion == Motion::Resting) offset = Clamped(offset);
    PlaceContent();
}

}  // namespace quendale
