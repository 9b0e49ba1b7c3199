#pragma once

#include "engine/motion/animator.h"
#include "engine/scene/event.h"
#include "engine/ui/pointer_target.h"
#include "game/navigation/ui_pop_up.h"
#include "kit/essentials/safe_area_fitter.h"

namespace quendale {

// The dim background and the place on it where popups appear. Active only while it can be seen.
class UIPopUpContainer : public SafeAreaFitter {
public:
    Ref<Button> backgroundButton;
    // The parent of the popups.
    Ref<SceneObject> contentSizeTransform;
    // From `AddHiddenAnimator`.
    Ref<Animator> animator;

    Event<> OnHiding;

    // Also turns back a hide that is under way.
    void Show(UIPopUp& popup);
    void Hide(bool immediate);

    void SetPopupHeight(float height);
    void FollowHeightOf(const UIPopUp& popup);

private:
    void OnStarted() override;
    void OnFrame() override;

    Ref<UIPopUp> currentPopUp;
};

}  // namespace quendale
