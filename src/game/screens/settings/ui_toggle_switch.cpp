/*
 * Moves the switch between off and on, either gradually or at once, by writing the animator's
 * float.
 */
#include "game/screens/settings/ui_toggle_switch.h"

#include <cmath>

#include "game/config/sound_manager.h"

namespace quendale {
namespace {

constexpr float kSwitchSeconds = 0.1f;
constexpr float kLeastAnimatedChange = 0.45f;

}  // namespace

void UIToggleSwitch::SetValue(float value, bool animate) {
    // The old routine must stop first, or it would go on writing its own poses over the new ones.
    switchRoutine.Stop();
    const float from = GetAnimatorValue();
    const float to = Clamp01(value);
    // From 0 to 1 the change exceeds 0.45 and takes a tenth of a second; from 0.7 to 1 it is 0.3,
    // so the switch jumps. The click sounds in both cases.
    if (animate && std::abs(to - from) > kLeastAnimatedChange) {
        switchRoutine = StartRoutine(
            Animate(kSwitchSeconds, [this, from, to](float progress) { Pose(Lerp(from, to, progress)); }));
    } else {
        Pose(to);
    }
    if (animate) SoundManager::Instance().Play(SOUND_ID::BUTTON_CLICK);
}

}  // namespace quendale
