/*
 * Shows one category's progress in a row and opens its medals on a press. Setup stores the
 * category and its fixed looks, and UpdateValues fetches the medal on each enable. The press
 * passes on that stored medal.
 */
#include "game/screens/progress/ui_progress_category_item.h"

#include <fmt/format.h>

#include <utility>

#include "game/navigation/screen_manager.h"
#include "game/progress/progress_manager.h"

namespace quendale {

void UIProgressCategoryItem::Setup(std::shared_ptr<const QDCategory> shown) {
    category = std::move(shown);
    categoryImage->SetSprite(category->GetIcon());
    categoryShadowImage->SetSprite(category->GetIcon());
    for (const Ref<Image>& image : {categoryImage, categoryDisc, categoryProgress})
        image->SetColor(category->GetColor());
    UpdateValues();
}

void UIProgressCategoryItem::OnCreate() {
    button->OnClicked.Subscribe(*this, [this] {
        ScreenManager::Instance().Show(POPUPS::CATEGORY_PROGRESS,
                                       {category.get(), medal.level, medal.progress, medal.step});
    });
}

void UIProgressCategoryItem::UpdateValues() {
    // OnEnable can run before Setup has given the row its category.
    if (!category) return;
    medal = ProgressManager::Instance().GetCategoryProgress(category->ID);
    categoryName->SetText(category->GetName());
    // The shift by 1 tells a begun category without a medal (level 0, state 1) from one without a
    // win (state 0).
    animator->SetFloat(Macros::ANIMATION_STATE, medal.HasBegun() ? static_cast<float>(medal.level + 1) : 0);
    progressionText->SetText(fmt::format("{}/{}", medal.progress, medal.step));
    categoryProgress->SetFillAmount(medal.Share());
}

}  // namespace quendale
