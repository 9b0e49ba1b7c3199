/*
 * Opens and closes a dialogue, animating only the opening, and reports the outcome to the callback
 * given to `Show`.
 */
#include "kit/template_ui/popup.h"

#include <utility>

namespace quendale::template_ui {

void Popup::Show(const PopupValues& inData, PopupClosed closed) {
    isShowing = true;
    callback = std::move(closed);
    Object().SetActive(true);
    StartRoutine(Animate(animation.duration, [this](float progress) { Pose(progress); }));
    OnShowing(inData);
}

void Popup::Hide(bool cancelled, const PopupValues& outData) {
    // The flag falls before `OnHiding` runs, so a nested or repeated `Hide` stops here.
    if (!std::exchange(isShowing, false)) return;
    OnHiding();
    Object().SetActive(false);
    // The callback is taken out first, so it can show this popup again without its new callback
    // being lost.
    if (const PopupClosed closed = std::exchange(callback, {})) closed(cancelled, outData);
}

void Popup::Pose(float progress) const {
    CG().SetAlpha(progress);
    if (animation.type == PopupAnimation::Type::Zoom && animation.container) {
        animation.container->Transform().SetScale(animation.curve.Evaluate(progress));
    }
}

}  // namespace quendale::template_ui
