#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/navigation/ui_pop_up.h"
#include "game/progress/progress_table.h"

namespace quendale {

// One medal of a category, with the wins towards it.
class UIProgressCategoryTrophyItem final : public Component {
public:
    // Bronze is 1.
    int level = 0;
    // "State" is the level, or 0 while the medal is out of reach.
    Ref<Animator> animator;
    Ref<Label> progressText;
    Ref<Image> categoryIcon;
    Ref<Image> categoryIconShadow;
    Ref<Image> fillImage;

    void Setup(bool active, const LevelProgress& wins, const QDCategory& category);
};

// All medals of one category.
class UIProgressCategoryPopup final : public UIPopUp {
public:
    Ref<Label> titleText;
    Ref<Label> categoryText;
    Ref<Image> categoryIcon;
    Ref<Image> categoryBackground;
    Ref<Image> categoryBackgroundShadow;
    std::vector<Ref<UIProgressCategoryTrophyItem>> items;
    Ref<Button> continueButton;

    bool Show(const PopupInput& inData, PopupClosed popupClosed) override;

private:
    void OnStarted() override { CloseOn(*continueButton); }

    void Setup(const QDCategory& category, const LevelProgress& medal);
};

}  // namespace quendale
