#include "game/screens/coins/ui_coin_item.h"

#include "game/screens/coins/ui_coins_screen.h"
#include "game/wallet/coins_manager.h"
#include "kit/essentials/component_ext.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

constexpr float kParticlesTime = 2;

}  // namespace

void UICoinItem::Setup(UICoinsScreen& screen) {
    button->OnClicked.Subscribe(screen, [this, &screen] { screen.OnItemPressed(iconImageT); });
}

void UICoinItem::EnableParticles() {
    particles->SetActive(true);
    ComponentExt::DelayedInvoke(
        *this, [this] { particles->SetActive(false); }, kParticlesTime);
}

void UICoinItem::OnEnable() {
    particles->SetActive(false);
    coinsText->SetText(fmt::format("+{} {}", *CoinsManager::coinsPerOfferVideo, Localized("COINS")));
    ShowAvailability();
}

void UICoinItem::ShowAvailability() {
    const CoinsManager& wallet = CoinsManager::Instance();
    const bool available = wallet.ShouldShowDailyReward();
    videoWatchText->Object().SetActive(available);
    timer->SetActive(!available);
    if (!available) videoTimoutText->SetText(wallet.GetTimeUntilAd());
    button->SetInteractable(available);
}

}  // namespace quendale
