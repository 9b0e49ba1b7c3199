/*
 * Takes a tap on the video offer through to the paid and celebrated reward. `OnItemPressed` shows
 * the consent form or the ad, whose callback leads to `OnRewardEarned`; that hands `ItemPurchased`
 * to the wallet, which credits the coins and animates them once the view is free. The balance text
 * follows the wallet's change event and is also refreshed on enabling.
 */
#include "game/screens/coins/ui_coins_screen.h"

#include <string>
#include <utility>

#include "game/config/analytics_manager.h"
#include "game/screens/coins/pending_payment.h"
#include "game/screens/coins/ui_coin_item.h"
#include "kit/ads/ads_manager.h"
#include "kit/ads/screen_cover.h"

namespace quendale {
namespace {

using FirebaseMacros::MONETIZATION_ACTION;

constexpr float kPaymentDelay = 0.5f;

}  // namespace

void UICoinsScreen::Show(bool back, bool immediate, Completion callback) {
    UIDefaultScreen::Show(back, immediate, std::move(callback));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::COINS);
}

void UICoinsScreen::OnItemPressed(const CoinOffer& offer, const Ref<SceneObject>& from) {
    AdsManager* const ads = AdsManager::Instance();
    if (!ads || !offer.isVideo) return;
    // The callback runs after this method has returned. It keeps its own copy of `from`, but
    // refers to the offer itself, which therefore has to live on.
    const auto reward = [screen = Ref(this), &offer, from] {
        if (screen) screen->OnRewardEarned(offer, from);
    };

    // While consent is outstanding, the form takes the place of the ad, and the reward follows if
    // the player chooses personalized ads.
    if (ads->IsConsentRequiredForRewarded()) {
        ads->ShowPrivacyOptionsForm("Coins_Screen", [reward](const auto&, bool personalized) {
            if (personalized) reward();
        });
    } else {
        GameAnalytics().LogMonetization(MONETIZATION_ACTION::REWARD_AD_STARTED);
        ads->ShowRewarded(reward, [] { console::Info("rewardVideoCallback Canceled "); });
    }
}

void UICoinsScreen::OnEnable() {
    particles->SetActive(false);
    UpdateCoinsValue();
}

void UICoinsScreen::OnStarted() {
    Setup();
    CoinsManager::OnValueChanged->Subscribe(*this, &UICoinsScreen::UpdateCoinsValue);
}

void UICoinsScreen::Setup() {
    // Clears the container first, so that it ends up with exactly one row.
    container->DestroyChildrenNow();
    container->Instantiate<UICoinItem>(coinVideoTemplate).Setup(*CoinsManager::videoOffer, *this);
}

void UICoinsScreen::OnRewardEarned(const CoinOffer& offer, const Ref<SceneObject>& from) {
    console::Info("rewardVideoCallback Success ");
    GameAnalytics().LogMonetization(MONETIZATION_ACTION::REWARD_AD_WATCHED);
    CoinsManager& wallet = CoinsManager::Instance();
    wallet.VideoShown();
    // The wallet does the waiting, since the player may leave this screen meanwhile.
    wallet.StartRoutine(ItemPurchased(&offer, from));
}

// The offer comes as a pointer and `from` by value, because the routine resumes after its caller
// has returned and a reference parameter could dangle.
Routine UICoinsScreen::ItemPurchased(const CoinOffer* offer, Ref<SceneObject> from) {
    co_await Seconds(kPaymentDelay);
    // The coins are credited here, before the wait for the cover, so a delayed animation does not
    // delay the balance.
    PendingPayment payment(CoinsManager::Instance().AddCoins(offer->reward));
    // The reward comes while the video is still up, and would be celebrated unseen.
    while (ScreenCover::IsCovered()) co_await NextFrame();

    if (!IsActiveAndEnabled()) {
        // With the screen hidden there is no visible icon to fly from, so the payment is shown
        // without a starting point.
        payment.Show();
        co_return;
    }
    payment.Show(from);
    RechargeCoins();
    for (UICoinItem* item : container->GetAllInChildren<UICoinItem>()) item->EnableParticles(*offer);
}

void UICoinsScreen::RechargeCoins() {
    // Switching off and on again restarts the fountain even if an earlier burst is still active.
    particles->SetActive(false);
    particles->SetActive(true);
}

void UICoinsScreen::UpdateCoinsValue() {
    currentCoinsText->SetText(std::to_string(CoinsManager::Instance().GetAvailableCoins()));
}

}  // namespace quendale
