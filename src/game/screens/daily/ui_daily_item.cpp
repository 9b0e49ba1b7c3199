/*
 * Shows one daily level on whichever face suits its status, and starts its game on a click. Setup
 * must come before SetLevelStatus, which reads the level.
 */
#include "game/screens/daily/ui_daily_item.h"

#include "game/screens/style/content.h"
#include "kit/localization/localization_manager.h"

namespace quendale {

void UIDailyItem::Setup(const DailyLevel& shown) {
    level = &shown;
    UpdateTexts();
    ShowFace(true);
}

void UIDailyItem::SetLevelStatus(bool isCurrent) {
    UpdateTexts();
    ShowFace(isCurrent || level->isSolved);
    // Only the open face has a button and a caption to update.
    if (!goActive->IsActive()) return;
    button->SetInteractable(isCurrent);
    SetKey(*buttonLabel, isCurrent ? "DAILY_TIME_ATTACK" : "DAILY_CLEARED");
}

void UIDailyItem::OnStart() {
    button->OnClicked.Subscribe(*this, [this] { DailyChallengeManager::Instance().StartGame(*level); });
}

void UIDailyItem::UpdateTexts() {
    // OnEnable can run before Setup has supplied a level.
    if (!level) return;
    for (const Ref<Label>& label : {stepText1, stepText2}) label->SetText(level->GetStepString());
    for (const Ref<Label>& label : {difficultyText1, difficultyText2})
        label->SetText(Localized(level->Difficulty().tag));
}

void UIDailyItem::ShowFace(bool active) {
    goActive->SetActive(active);
    goInactive->SetActive(!active);
}

}  // namespace quendale
