/*
 * Shows one level's state on its button and passes presses on to `CampaignManager`. Whether
 * `dependentLevel` is set decides if the button acts as a bonus. While enabled, it runs `Setup`
 * again with a fresh time after each solved level.
 */
#include "game/screens/campaign/ui_campaign_level.h"

#include <string>
#include <utility>

#include "game/config/macros.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/wallet/coins_manager.h"

namespace quendale {

void UICampaignLevel::OnCreate() {
    button->OnClicked.Subscribe(*this, &UICampaignLevel::OnButtonPressed);
}

void UICampaignLevel::OnEnable() {
    CampaignManager::OnLevelSolved->Subscribe(*this, &UICampaignLevel::OnLevelUpdated);
    // Levels solved while the button was disabled sent it no event, so it reads the progress again
    // here.
    OnLevelUpdated();
}

void UICampaignLevel::OnDisable() {
    CampaignManager::OnLevelSolved->Unsubscribe(*this);
}

void UICampaignLevel::Setup(std::shared_ptr<QDCampaignLevel> shown, float solvedTime) {
    // `shown` is a copy of the pointer, so `OnLevelUpdated` can pass in `level` itself.
    level = std::move(shown);
    const LEVEL_STATUS status = StatusFor(solvedTime);
    animator->SetFloat(Macros::ANIMATION_STATE, static_cast<float>(status));

    if (dependentLevel) {
        bonusCoinsContainer->SetActive(status == LEVEL_STATUS::BONUS_UNLOCKED);
        bonusCoinsText->SetText(std::to_string(*CoinsManager::coinsPerBonusLevel));
    } else {
        levelText1->SetText(std::to_string(level->index + 1));
        levelText2->SetText(levelText1->Text());
    }
}

void UICampaignLevel::OnButtonPressed() {
    CampaignManager::Instance().OnLevelSelected(*level, IsUnlockedBonus());
}

void UICampaignLevel::OnLevelUpdated() {
    if (level) Setup(level, CampaignManager::Instance().GetLevelSolvedTime(*level));
}

UICampaignLevel::LEVEL_STATUS UICampaignLevel::StatusFor(float solvedTime) const {
    using enum LEVEL_STATUS;
    if (dependentLevel) {
        if (solvedTime > 0) return BONUS_SOLVED;
        return IsUnlockedBonus() ? BONUS_UNLOCKED : BONUS_LOCKED;
    }
    // A time of zero or less means unsolved. The comparison uses the index, so when the next level
    // number is 4, the button labelled 5 is `NEXT`.
    if (solvedTime <= 0)
        return level->index == CampaignManager::Instance().GetNextLevelNumber() ? NEXT : LOCKED;

    switch (level->GetStars(solvedTime)) {
        case 3: return SOLVED_3;
        case 2: return SOLVED_2;
        default: return SOLVED_1;
    }
}

bool UICampaignLevel::IsUnlockedBonus() const {
    // The key is null for a normal level, and also while the other button has no level yet; both
    // count as not unlocked.
    const QDCampaignLevel* key = dependentLevel ? dependentLevel->GetLevel() : nullptr;
    return key && CampaignManager::Instance().GetLevelSolvedTime(*key) > 0;
}

}  // namespace quendale
