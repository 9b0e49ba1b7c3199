/*
 * Offers coins to a player who has run short, and pays for a watched video. `OfferCoins` pauses
 * the game and opens the popup, whose answer leads to `WatchVideo` or to the coins screen. While a
 * video or consent form is open, the `Offer` hold keeps the game still, and each callback has to
 * lift it again.
 */
#include "game/play/coin_offer.h"

#include "game/config/analytics_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/play/game_manager.h"
#include "game/wallet/coins_manager.h"
#include "kit/ads/ads_manager.h"
#include "kit/ads/screen_cover.h"
#include "kit/essentials/component_ext.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

using FirebaseMacros::MONETIZATION_ACTION;

constexpr double kRewardDelay = 0.5;
constexpr float kResumeDelay = 1;

void HoldGame(bool on) {
    GameManager::Instance().SetHold(GameManager::Hold::Offer, on);
}

void ResumeSoon() {
    ComponentExt::DelayedInvoke(
        GameManager::Instance(), [] { HoldGame(false); }, kResumeDelay);
}

Routine PayReward() {
    co_await Seconds(kRewardDelay);
    // The coins are booked before the wait below, so the balance does not depend on when the
    // screen is uncovered; only the animation waits.
    const int transaction = CoinsManager::Instance().AddCoins(*CoinsManager::coinsPerRewardVideo);
    // A video may reward before it is closed, and the coins should be seen flying.
    co_await Until(std::not_fn(ScreenCover::IsCovered));
    CoinsManager::Instance().StartAnimation(transaction, World::Current().FindObject("Canvas"));
}

void Reward() {
    // Runs on the game manager, as does the delayed release: the coins come after half a second,
    // the game moves on after one.
    GameManager::Instance().StartRoutine(PayReward());
    ResumeSoon();
}

void OnVideoWatched() {
    console::Info("rewardVideoCallback: success");
    GameAnalytics().LogMonetization(MONETIZATION_ACTION::NOCOINS_REWARD_AD_WATCHED);
    Reward();
}

void WatchVideo() {
    AdsManager* const ads = AdsManager::Instance();
    // Consent comes before availability. Agreeing to personalized ads pays the same reward as a
    // video; refusing just lifts the hold.
    if (ads && ads->IsConsentRequiredForRewarded()) {
        HoldGame(true);
        ads->ShowPrivacyOptionsForm("Not_Enough_Coins", [](const auto&, bool personalized) {
            personalized ? Reward() : HoldGame(false);
        });
    } else if (ads && AdsManager::HasRewarded()) {
        HoldGame(true);
        GameAnalytics().LogMonetization(MONETIZATION_ACTION::NOCOINS_REWARD_AD_STARTED);
        // Both callbacks end the hold, the first by way of `Reward`.
        ads->ShowRewarded(OnVideoWatched, ResumeSoon);
    } else {
        ScreenManager::Instance().ShowMessage(Localized("AD_NOT_AVAILABLE"));
    }
}

void OnNotEnoughCoinsPopupClose(bool cancelled, const PopupOutput& outData) {
    if (cancelled) return;
    if (ActionWord(outData) == Macros::ACTION_1) WatchVideo();
    if (ActionWord(outData) == Macros::ACTION_2) ScreenManager::Instance().Show(SCREENS::COINS);
}

}  // namespace

void OfferCoins() {
    GameManager::Instance().PauseGame();
    ScreenManager::Instance().Show(POPUPS::MESSAGE_OPTIONS3,
                                   {Localized("NOT_ENOUGH_COINS"), Localized("COINS_WATCH_VIDEO"),
                                    Localized("GO_TO_COINS"), Localized("PANEL_CANCEL")},
                                   OnNotEnoughCoinsPopupClose);
}

}  // namespace quendale
