/*
 * Shows the medals of one category. Show unpacks the category, level and progress sent by the
 * category's row, and Setup spreads them over the tiers: earned ones are full, the next one is
 * partly filled and later ones are empty.
 */
#include "game/screens/progress/ui_progress_category_popup.h"

#include <fmt/format.h>

#include <utility>

#include "game/config/analytics_manager.h"
#include "game/progress/progress_manager.h"
#include "game/puzzle/qd_category.h"

namespace quendale {

void UIProgressCategoryTrophyItem::Setup(bool active, const LevelProgress& wins, const QDCategory& category) {
    categoryIcon->SetSprite(category.GetIcon());
    categoryIconShadow->SetSprite(category.GetIcon());
    categoryIcon->SetColor(category.GetColor());
    fillImage->SetColor(category.GetColor());
    progressText->SetText(fmt::format("{}/{}", wins.progress, wins.step));
    fillImage->SetFillAmount(active ? wins.Share() : 0);
    // Level 0 is kept for out of reach, which is why the items' levels start at 1.
    animator->SetFloat(Macros::ANIMATION_STATE, active ? static_cast<float>(level) : 0);
}

bool UIProgressCategoryPopup::Show(const PopupInput& inData, PopupClosed popupClosed) {
    UIPopUp::Show(inData, std::move(popupClosed));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::CATEGORY_PROGRESS);
    // The step also sent by the row is not read, as Setup asks for each tier's own step.
    if (const auto* category = ValueAt<const QDCategory*>(inData, 0))
        Setup(*category, {.level = ValueAt<int>(inData, 1), .progress = ValueAt<int>(inData, 2)});
    return true;
}

void UIProgressCategoryPopup::Setup(const QDCategory& category, const LevelProgress& medal) {
    categoryText->SetText(category.GetName());
    categoryIcon->SetSprite(category.GetIcon());
    categoryBackground->SetSprite(category.GetBackground());
    categoryBackgroundShadow->SetSprite(category.GetBackgroundShadow());
    for (const Ref<Image>& image : {categoryIcon, categoryBackground, categoryBackgroundShadow})
        image->SetColor(category.GetColor());

    for (int tier = 0; const Ref<UIProgressCategoryTrophyItem>& item : items) {
        // For level 1 with 4 wins, tier 0 is full, tier 1 has 4 wins and tier 2 keeps 0.
        LevelProgress wins{.level = tier, .step = ProgressManager::Instance().GetCategoryStep(tier + 1)};
        if (tier < medal.level) wins.progress = wins.step;
        if (tier == medal.level) wins.progress = medal.progress;
        // The tier in progress counts as active too, but without a first win even tier 0 does not.
        item->Setup(tier <= medal.level && medal.HasBegun(), wins, category);
        ++tier;
    }
}

}  // namespace quendale
