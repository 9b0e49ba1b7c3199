#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "game/navigation/ui_screen.h"
#include "game/screens/classic/ui_classic_item.h"

namespace quendale {

// The list of categories for classic play. Its cards are made at the first showing, in the order that the
// remote configuration then gives.
class UIClassicScreen final : public UIScreen {
public:
    // The content of a scroll view.
    Ref<SceneObject> scrollContainer;
    // Optional. Unlike that of other screens, it shows the list while "Hidden" is true.
    Ref<Animator> animator;
    ObjectTemplate categoryTemplate;
    // Optional. Stands in for a list without cards, which an order of unknown categories leaves.
    Ref<SceneObject> emptyNotice;

    void Show(bool back, bool immediate, Completion callback) override;
    void Hide(bool back, bool immediate, Completion callback) override;

private:
    void OnStarted() override { StartRoutine(CreateCards()); }

    Routine CreateCards();
    void AnimateList(bool shown, bool immediate);

    std::vector<Ref<UIClassicItem>> items;
};

UIClassicScreen& BuildClassicScreen(SceneObject& parent);

}  // namespace quendale
