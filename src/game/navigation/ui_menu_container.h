#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "engine/ui/pointer_target.h"
#include "game/navigation/ui_screen.h"
#include "kit/essentials/safe_area_fitter.h"
#include "kit/localization/localized_label.h"

namespace quendale {

// The frame around the menu windows, with their title and the way back. Each of its three movements takes
// over from the one before, whose completion is dropped.
class UIMenuContainer : public SafeAreaFitter {
public:
    Ref<Button> backButton;
    Ref<LocalizedLabel> sideText;
    // The parent of the menu windows.
    Ref<SceneObject> content;
    // Both from `AddHiddenAnimator`: "Hidden" takes the frame away, "Reload" only what stands in it.
    Ref<Animator> animator;
    Ref<Animator> reloadAnimator;

    void Show(Completion action = {});
    void Hide(bool immediate, Completion action = {});
    // Takes the content out of sight, runs `action` and brings the content back.
    void Reload(Completion action);
    bool IsShowing() const;

    void SetSideLabel(const std::string& key);

private:
    void OnStarted() override;
    void OnFrame() override;

    void Complete();

    Completion pending;
};

}  // namespace quendale
