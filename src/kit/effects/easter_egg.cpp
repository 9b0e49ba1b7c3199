#include "kit/effects/easter_egg.h"

#include <cmath>

#include "engine/scene/world.h"

namespace quendale {
namespace {

constexpr float kFlightSeconds = 4;
// Pixels beyond the display's corners.
constexpr Vec2 kRunUp{200, 200};
constexpr float kWobblesPerFlight = 50;
constexpr float kWobble = 0.05f;

}  // namespace

Routine EasterEgg::LiftOff() {
    const Vec2 display = World::Current().GetDisplay().size;
    const Vec2 direction = display.Length() > 0 ? display / display.Length() : Vec2{};
    Place(-kRunUp, direction);
    co_await EndOfFrame();

    for (float progress = 0; progress < 1;) {
        const float wobble = Lerp(-kWobble, kWobble, PingPong(progress * 2 * kWobblesPerFlight, 1));
        Place(Lerp(-kRunUp, display + kRunUp, progress), direction + Vec2{wobble, wobble});
        progress += Time().delta / kFlightSeconds;
        co_await NextFrame();
    }
    Object().Destroy();
}

void EasterEgg::Place(Vec2 position, Vec2 nose) const {
    spaceship->Transform().SetWorldPosition(position);
    spaceship->Transform().SetRotation(std::atan2(-nose.x, nose.y) / kRadiansPerDegree);
}

}  // namespace quendale
