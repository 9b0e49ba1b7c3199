/*
 * Shows one coin offer and switches its row between a button and a countdown. `Setup` has to run
 * before the first frame, since `ShowAvailability` reads the offer on each one. A press is passed
 * to the screen together with the icon that the coins will fly from.
 */
#include "game/screens/coins/ui_coin_item.h"

#include "game/screens/coins/ui_coins_screen.h"
#include "game/wallet/coins_manager.h"
#include "kit/essentials/component_ext.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

constexpr float kParticlesTime = 2;

}  // namespace

void UICoinItem::Setup(const CoinOffer& offer, UICoinsScreen& owner) {
    item = &offer;
    screen = owner;
    ShowOffer();
}

void UICoinItem::EnableParticles(const CoinOffer& granted) {
    // Offers are compared by address, so an equal copy would not match.
    if (&granted != item) return;
    particles->SetActive(true);
    ComponentExt::DelayedInvoke(
        *this, [this] { particles->SetActive(false); }, kParticlesTime);
}

void UICoinItem::OnEnable() {
    particles->SetActive(false);
    // The row can be enabled before `Setup` has given it an offer.
    if (item) ShowOffer();
}

void UICoinItem::OnStart() {
    button->OnClicked.Subscribe(*this, &UICoinItem::OnButtonPressed);
}

void UICoinItem::OnButtonPressed() {
    screen->OnItemPressed(*item, iconImageT);
}

void UICoinItem::ShowOffer() {
    coinsText->SetText(fmt::format("+{} {}", item->reward, Localized("COINS")));
    ShowAvailability();
}

void UICoinItem::ShowAvailability() {
    if (!item->isVideo) return;
    const CoinsManager& wallet = CoinsManager::Instance();
    const bool available = wallet.ShouldShowDailyReward();
    videoWatchText->Object().SetActive(available);
    timer->SetActive(!available);
    if (!available) videoTimoutText->SetText(wallet.GetTimeUntilAd());
    // Checked every frame, so the button comes back by itself when the countdown is over.
    button->SetInteractable(available);
}

}  // namespace quendale
