#pragma once

#include <memory>

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/progress/progress_table.h"
#include "game/puzzle/qd_category.h"

namespace quendale {

// A category's best medal and the way to its next, as a row that opens all of its medals.
class UIProgressCategoryItem final : public Component {
public:
    Ref<Image> categoryImage;
    // The icon without its colour, until the first win.
    Ref<Image> categoryShadowImage;
    Ref<Image> categoryDisc;
    Ref<Image> categoryProgress;
    Ref<Label> categoryName;
    Ref<Label> progressionText;
    // "State" is 0 without a win, and otherwise the medal level plus 1.
    Ref<Animator> animator;
    Ref<Button> button;

    void Setup(std::shared_ptr<const QDCategory> shown);

private:
    void OnCreate() override;
    void OnEnable() override { UpdateValues(); }

    void UpdateValues();

    std::shared_ptr<const QDCategory> category;
    LevelProgress medal;
};

}  // namespace quendale
