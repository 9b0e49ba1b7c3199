#include "game/screens/game/touch_blocker.h"

#include "engine/scene/scene_object.h"

namespace quendale {
namespace {

constexpr double kBlockSeconds = 3;
constexpr int kInsistentTouches = 4;

}  // namespace

void TouchBlocker::EnableTouchBlock() {
    DisableTouchBlock();
    // On a screen that is away there is nothing to guard, and no routine would end the block.
    if (!Object().Parent()->IsActiveInHierarchy()) return;
    Object().SetActive(true);
    StartRoutine(GiveWayLater());
}

void TouchBlocker::DisableTouchBlock() {
    touchCount = 0;
    Object().SetActive(false);
}

void TouchBlocker::OnPointerDown(const PointerEvent&) {
    if (++touchCount >= kInsistentTouches) DisableTouchBlock();
}

Routine TouchBlocker::GiveWayLater() {
    co_await Seconds(kBlockSeconds);
    DisableTouchBlock();
}

}  // namespace quendale
