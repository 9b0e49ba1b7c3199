#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace quendale {

// Makes a button with an image switch a developer's read-out on and off. While that is off, the button is all
// but invisible.
inline void ToggleOnClick(Button& button, Label& readout) {
    constexpr float kOnAlpha = 0.7f;
    constexpr float kOffAlpha = 0.01f;
    button.OnClicked.Subscribe(readout, [&button, &readout] {
        const bool on = !readout.Object().IsActive();
        readout.Object().SetActive(on);
        button.Object().Require<Image>().SetColor(kBlack.WithAlpha(on ? kOnAlpha : kOffAlpha));
    });
}

}  // namespace quendale
