#pragma once

#include "engine/ui/pointer_target.h"

namespace quendale {

// Swallows the stray taps that follow a pause or the end of a game. It gives way after a few seconds, and to
// a player who insists.
class TouchBlocker : public PointerTarget {
public:
    void EnableTouchBlock();
    void DisableTouchBlock();

    void OnPointerDown(const PointerEvent&) override;

private:
    Routine GiveWayLater();

    int touchCount = 0;
};

}  // namespace quendale
