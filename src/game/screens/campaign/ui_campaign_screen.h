#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/pointer_target.h"
#include "game/navigation/ui_screen.h"
#include "game/screens/campaign/campaign_list_adapter.h"
#include "kit/effects/animation_listener.h"

namespace quendale {

// The campaign as an endless road. Each time it is shown it travels to the chunk of the current level.
class UICampaignScreen final : public UIScreen {
public:
    Ref<Button> backButton;
    // From `AddHiddenAnimator`.
    Ref<Animator> animator;
    Ref<CampaignListAdapter> scroller;

    void Show(bool back, bool immediate, Completion callback) override;
    void Hide(bool back, bool immediate, Completion callback) override;

    // Travels to that chunk after a moment's rest.
    void GoTo(int chunkIndex);

private:
    void OnStarted() override { Setup(); }

    void Setup();
    // Forgets the transition that was under way.
    AnimationListener& InterruptTransition();
    Routine Travel(int chunkIndex);

    RoutineHandle travelling;
};

}  // namespace quendale
