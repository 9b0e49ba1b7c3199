/*
 * Moves a page between shown and hidden, at once or by a fade or swipe. `Show` and `Hide` share
 * `Transition`, which ends running animations, resets the position, switches input and then sets
 * or animates the alpha. The events are raised once the motion has been started, without waiting
 * for its end.
 */
#include "kit/template_ui/animated_screen.h"

namespace quendale::template_ui {

void AnimatedScreen::Show(bool back, bool immediate) {
    Transition(animation.show, Toward::Shown, back, immediate);
    OnShowing.Raise();
}

void AnimatedScreen::Hide(bool back, bool immediate) {
    Transition(animation.hide, Toward::Hidden, back, immediate);
    OnHiding.Raise();
}

void AnimatedScreen::Transition(TransitionInfo& info, Toward end, bool back, bool immediate) {
    const bool show = end == Toward::Shown;
    const float finalAlpha = show ? 1 : 0;
    UIAnimation::DestroyAllAnimations(Object());
    // A swipe broken off half-way would otherwise leave the page out of place.
    RectT().SetAnchoredPosition({});
    CG().interactable = CG().blocksPointer = show;

    if (immediate || !info.animate) {
        CG().SetAlpha(finalAlpha);
    } else {
        // A swiping page has to be visible while it travels. One that leaves turns transparent
        // only in the finish handler below.
        CG().SetAlpha(1);
        UIAnimation& motion = info.type == TransitionInfo::Type::Fade
                                  ? UIAnimation::Alpha(Object(), 1 - finalAlpha, finalAlpha, info.duration)
                                  : Swipe(info, end, back);
        motion.style = info.style;
        motion.animationCurve = info.curve;
        motion.startOnFirstFrame = true;
        motion.OnAnimationFinished = [this, finalAlpha](SceneObject&) { CG().SetAlpha(finalAlpha); };
        motion.Play();
    }
    info.OnTransition.Raise();
}

UIAnimation& AnimatedScreen::Swipe(const TransitionInfo& info, Toward end, bool back) {
    const bool sideways = info.type == TransitionInfo::Type::SwipeHorizontal;
    // Going forward on a page 1080 wide, `travel` is -1080: the new page moves from 1080 to 0 and
    // the old one from 0 to -1080. `back` flips both signs.
    const float travel = (sideways ? -RectT().Size().x : RectT().Size().y) * (back ? -1.0f : 1.0f);
    const auto& move = sideways ? UIAnimation::PositionX : UIAnimation::PositionY;
    return end == Toward::Shown ? move(Object(), -travel, 0, info.duration)
                                : move(Object(), 0, travel, info.duration);
}

}  // namespace quendale::template_ui
