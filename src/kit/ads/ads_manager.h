#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kit/ads/ad_cascade.h"
#include "kit/ads/app_open_advert.h"
#include "kit/ads/banner_supply.h"
#include "kit/ads/consent_flow.h"
#include "kit/ads/full_screen_supply.h"
#include "kit/ads/interstitial.h"
#include "kit/ads/rewarded.h"
#include "services/consent_platform.h"

namespace quendale {

class Button;

// The game's one way to adverts. Once consent allows, it keeps each format supplied along its cascade; until
// then nothing is requested or shown. `ScreenCover` says when an advert or a form hides the game.
class AdsManager final : public Component {
public:
    enum class MEDIATOR { ADMOB, APPLOVIN, HMS };

    AdDataDictionary _BannerData;
    AdDataDictionary _InterstitialData;
    AdDataDictionary _RewardedData;
    AdDataDictionary _AppOpenAdData;
    // The cascade in force. What it holds at first serves when `Initialize` is given none.
    AdCascade _Cascade;
    std::vector<std::string> _TestDeviceIds;

    UserLVTChangedEvent OnUserLVTChanged;

    // Null when the scene has none.
    static AdsManager* Instance() { return instance->Get(); }
    // Whether the adverts have started.
    static bool IsInitialized() { return Instance() && Instance()->started; }

    // What the adverts start with.
    struct Options {
        // None leaves `_Cascade` as it is.
        std::optional<AdCascade> adCascade;
        // Whether the player is asked for consent before any advert is requested.
        bool consentEnabled = true;
        // In minutes: how long a stored answer stands before the player is asked again.
        int consentCheckInterval = 0;
        MEDIATOR mediator = MEDIATOR::ADMOB;
        int bannerPremiumBannerTimeoutSec = 0;
        // The formats that the loop keeps supplied.
        bool canUpdateBanner = true;
        bool canUpdateInt = true;
        bool canUpdateRewarded = true;
        bool canUpdateAppOpenAd = true;
    };

    void Initialize(const Options& options);
    void UpdateAdCascade(const std::optional<AdCascade>& adCascade);
    static void ForceUpdate(bool banner, bool interstitial, bool rewarded);
    void PauseUpdate();
    void ResumeUpdate();
    void StopAds();
    void ToggleAdsUpdate(bool banner, bool interstitial, bool rewarded, bool appOpenAd);
    void ToggleBannerUpdate(bool on) { permitted.banner = on; }
    void ToggleInterstitialUpdate(bool on) { permitted.interstitial = on; }
    void ToggleRewardedUpdate(bool on) { permitted.rewarded = on; }
    void ToggleOpenAppAdUpdate(bool on) { permitted.appOpenAd = on; }
    std::int64_t GetUserLVT() const { return userLVT.LVT(); }

    void RequestBanner(bool bannerTop);
    void HideBanner() { banners.Hide(); }
    static BannerState GetBannerState() { return Banner::GetState(); }
    // In pixels; zero while no banner shows. It follows the state a frame later: listen to the size, not the
    // state.
    static Vec2 GetBannerSize() { return Banner::Size(); }
    void OverridePremiumTimeout(int seconds) { banners.OverridePremiumTimeout(seconds); }
    void ShowCustomBanner(const std::string& unit, const Rect& pixels) { banners.ShowCustom(unit, pixels); }
    void HideCustomBanner() { banners.HideCustom(); }
    void SetCustomBannerPosition(Vec2 position) { banners.SetCustomPosition(position); }

    void ShowInterstitial() const;
    static bool HasInterstitial() { return Interstitial::IsReady(); }
    static InterstitialState GetInterstitialState() { return Interstitial::GetState(); }

    // `onReward` runs once the reward is earned; `onCancel` when the video ends without it or fails to show.
    // Neither runs when there is no video.
    void ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel) const;
    static bool HasRewarded() { return Rewarded::IsReady(); }
    static RewardedState GetRewardedState() { return Rewarded::GetState(); }
    // Makes the button interactable as soon as a video is ready.
    static Routine RewardedAdCheck(Ref<Button> button);

    void ShowAppOpenAd() const;
    Routine DelayedShowAppOpenAd() const;
    static bool HasAd() { return AppOpenAdvert::IsReady(); }
    static AppOpenAdState GetAppOpenAdState() { return AppOpenAdvert::GetState(); }

    // When true, offer the privacy form in place of a video.
    bool IsConsentRequiredForRewarded() const { return consent.IsConsentRequiredForRewarded(); }
    void ShowPrivacyOptionsForm(const std::string& origin, ConsentFlow::FormCallback callback = {}) {
        consent.ShowPrivacyOptionsForm(origin, std::move(callback));
    }
    static bool IsPersonalizedAdsEnabled() { return ConsentFlow::IsPersonalizedAdsEnabled(); }
    static PrivacyOptionsRequirementStatus PrivacyConsentStatus();
    static void ResetConsentInformation() { ConsentFlow::ResetConsentInformation(); }

    // A listener may be registered at any time, and leaves with its owner.
    static void RegisterBannerCallback(auto& owner, auto listener) {
        Banner::OnBannerStateChange->Subscribe(owner, std::move(listener));
    }
    static void UnRegisterBannerCallback(const Tracked& owner) {
        Banner::OnBannerStateChange->Unsubscribe(owner);
    }
    static void RegisterBannerSizeCallback(auto& owner, auto listener) {
        Banner::OnBannerSizeChange->Subscribe(owner, std::move(listener));
    }
    static void UnRegisterBannerSizeCallback(const Tracked& owner) {
        Banner::OnBannerSizeChange->Unsubscribe(owner);
    }
    static void RegisterInterstitialCallback(auto& owner, auto listener) {
        Interstitial::OnInterstitialStateChange->Subscribe(owner, std::move(listener));
    }
    static void UnRegisterInterstitialCallback(const Tracked& owner) {
        Interstitial::OnInterstitialStateChange->Unsubscribe(owner);
    }
    static void RegisterInterstitialPreShowCallback(auto& owner, auto listener) {
        Interstitial::OnInterstitialPreShowEvent->Subscribe(owner, std::move(listener));
    }
    static void UnRegisterInterstitialPreShowCallback(const Tracked& owner) {
        Interstitial::OnInterstitialPreShowEvent->Unsubscribe(owner);
    }
    static void RegisterRewardedCallback(auto& owner, auto listener) {
        Rewarded::OnRewardedStateChange->Subscribe(owner, std::move(listener));
    }
    static void UnRegisterRewardedCallback(const Tracked& owner) {
        Rewarded::OnRewardedStateChange->Unsubscribe(owner);
    }
    static void RegisterAppOpenAdCallback(auto& owner, auto listener) {
        AppOpenAdvert::OnStateChange->Subscribe(owner, std::move(listener));
    }
    static void UnRegisterAppOpenAdCallback(const Tracked& owner) {
        AppOpenAdvert::OnStateChange->Unsubscribe(owner);
    }

private:
    // The formats that the loop looks after.
    struct Permissions {
        bool banner = true;
        bool interstitial = true;
        bool rewarded = true;
        bool appOpenAd = true;
    };

    void OnCreate() override;
    void OnPause(bool paused) override { inForeground = !paused; }

    void SetRequestDelays(const std::optional<AdCascade>& adCascade);
    void InitializeAds(MEDIATOR mediator, const std::optional<AdCascade>& adCascade);
    void InitializeCascade();
    Routine OnUpdate();
    void UpdateInterstitial() { interstitials.Update(); }
    void UpdateRewarded();
    void UpdateBanners() { banners.Update(); }
    void UpdateAppOpenAd() { appOpenAds.Update(); }
    void OnPaidEvent(LVT_SOURCE source, const UserLVTPaidEventData& paid);

    static inline WorldLocal<Ref<AdsManager>> instance;

    ConsentFlow consent{*this};
    BannerSupply banners{*this};
    FullScreenSupply<Interstitial> interstitials{*this};
    FullScreenSupply<Rewarded> rewardeds{*this};
    FullScreenSupply<AppOpenAdvert> appOpenAds{*this};
    Permissions permitted;
    RoutineHandle loop;
    UserLVT userLVT;
    bool started = false;
    bool cascadeUpdated = false;
    bool inForeground = true;
};

}  // namespace quendale
