#pragma once

#include "engine/scene/event.h"
#include "kit/essentials/ui_animation.h"
#include "kit/essentials/ui_component_base.h"

// The core that the two navigation kits of this folder share.
namespace quendale::template_ui {

struct TransitionInfo {
    enum class Type { Fade, SwipeHorizontal, SwipeVertical };

    bool animate = false;
    Type type = Type::Fade;
    float duration = 0.3f;
    UIAnimation::Style style = UIAnimation::Style::Linear;
    // The easing of the custom style.
    Curve curve;
    // Raised as the transition begins.
    Event<> OnTransition;
};

struct ScreenAnimation {
    TransitionInfo show;
    TransitionInfo hide;
};

// A page that fades or swipes in and out. It stays active: hidden, it is transparent and ignores the pointer.
class AnimatedScreen : public UIComponentBase {
public:
    ScreenAnimation animation;
    Event<> OnShowing;
    Event<> OnHiding;

    virtual void Initialize() {}
    // Going forward, pages travel to the left or upwards; going `back`, the other way.
    virtual void Show(bool back, bool immediate);
    virtual void Hide(bool back, bool immediate);

private:
    enum class Toward { Shown, Hidden };

    void Transition(TransitionInfo& info, Toward end, bool back, bool immediate);
    UIAnimation& Swipe(const TransitionInfo& info, Toward end, bool back);
};

template <class Id>
class BasicScreen : public AnimatedScreen {
public:
    Id id{};
};

}  // namespace quendale::template_ui
