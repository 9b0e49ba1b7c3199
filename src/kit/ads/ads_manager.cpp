/*
 * Starts the advert formats once consent has settled and then keeps them supplied from one
 * routine. `Initialize` stores permissions and delays at once, but the units, the revenue
 * listeners and the loop wait until the consent flow leads to `InitializeAds`. From then on a pass
 * runs about four times a second, taking up a changed cascade and updating the permitted formats
 * in turn. Until `started` is set, requests, shows and `ResumeUpdate` do nothing. Paid events
 * travel the other way, from the formats into the saved revenue record and on to
 * `OnUserLVTChanged`.
 */
#include "kit/ads/ads_manager.h"

#include <algorithm>
#include <chrono>

#include "engine/ui/pointer_target.h"
#include "kit/essentials/safe_area_fitter.h"
#include "platform/console.h"
#include "platform/device_facts.h"

namespace quendale {
namespace {

using namespace std::chrono_literals;

constexpr double kLoopInterval = 0.25;
constexpr double kRewardedCheckInterval = 0.5;
constexpr double kAppOpenShowDelay = 0.5;
constexpr std::chrono::seconds kLeastRequestDelay = 30s;
constexpr std::chrono::seconds kLeastAppOpenRequestDelay = 2min;
constexpr std::chrono::seconds kAppOpenRequestDelayWithoutCascade = 1h;
constexpr const char* kRevenueRecord = "user_lvt";

// A cascade that carries delays but no unit keys counts as naming none, so it does not replace
// `_Cascade`.
bool NamesUnits(const std::optional<AdCascade>& cascade) {
    return cascade && cascade->Length() > 0;
}

}  // namespace

void AdsManager::OnCreate() {
    *instance = this;
    Object().KeepAcrossScenes();
    // Backdates the last requests, which makes new ones due and also makes adverts loaded earlier
    // count as expired. App-open adverts have no flag here and keep their own timing.
    consent.OnPersonalizationAllowed.Subscribe(*this, [] { ForceUpdate(true, true, true); });
    RegisterBannerCallback(*this, [](BannerState state) {
        SafeAreaAndBannerFitter::SetBannerShowing(state == BannerState::Showing);
    });
}

void AdsManager::Initialize(const Options& options) {
    ToggleAdsUpdate(options.canUpdateBanner, options.canUpdateInt, options.canUpdateRewarded,
                    options.canUpdateAppOpenAd);
    SetRequestDelays(options.adCascade);
    banners.premiumTimeoutSecs = options.bannerPremiumBannerTimeoutSec;
    _TestDeviceIds.insert(_TestDeviceIds.end(), {Service<DeviceFacts>().deviceId, "SIMULATOR"});

    // Subscribed before the flow starts, so that an answer given during the call below is heard
    // too. The mediator and cascade are copied because `options` may be gone by the time the
    // player answers.
    consent.OnSettled.Subscribe(*this, [this, mediator = options.mediator, adCascade = options.adCascade] {
        InitializeAds(mediator, adCascade);
    });
    consent.HandleCMPConsentAndInitialize(
        {.enabled = options.consentEnabled,
         .updateInterval = std::chrono::minutes(options.consentCheckInterval),
         .testDeviceIds = _TestDeviceIds});
}

void AdsManager::SetRequestDelays(const std::optional<AdCascade>& adCascade) {
    using std::chrono::seconds;
    // No cascade reads as zero delays, which the lower bounds then raise: an interstitial delay of
    // 0 or 10 becomes 30 seconds, while 45 stays 45. App-open adverts wait at least two minutes,
    // or an hour when no cascade is given.
    const AdCascade asked = adCascade.value_or(AdCascade{});
    interstitials.requestDelay = std::max(seconds(asked.InterstitialDelaySec), kLeastRequestDelay);
    rewardeds.requestDelay = std::max(seconds(asked.RewardedRequestDelaySec), kLeastRequestDelay);
    appOpenAds.requestDelay = adCascade
                                  ? std::max(seconds(asked.AppOpenRequestDelaySec), kLeastAppOpenRequestDelay)
                                  : kAppOpenRequestDelayWithoutCascade;
}

void AdsManager::OnPaidEvent(LVT_SOURCE source, const UserLVTPaidEventData& paid) {
    // Updated and saved before the event goes out, so listeners receive the new total and it is
    // already stored when they run.
    userLVT.UpdateLVT(paid.ammount);
    userLVT.Save();
    OnUserLVTChanged.Raise({paid, userLVT.LVT(), source});
}

void AdsManager::InitializeAds(MEDIATOR mediator, const std::optional<AdCascade>& adCascade) {
    // Consent may settle more than once; a second pass would subscribe again and count each
    // payment twice.
    if (started) return;

    // Loaded before the listeners are attached, so that a payment is counted on top of the stored
    // record and does not overwrite it with a fresh one.
    userLVT = UserLVT::Load(kRevenueRecord);
    const auto countRevenue = [this](UserLVTPaidEvent& event, LVT_SOURCE source) {
        event.Subscribe(*this,
                        [this, source](const UserLVTPaidEventData& paid) { OnPaidEvent(source, paid); });
    };
    countRevenue(*Banner::OnUserLVTPaidEvent, LVT_SOURCE::BANNER);
    countRevenue(*Interstitial::OnUserLVTPaidEvent, LVT_SOURCE::INTERSTITIAL);
    countRevenue(*Rewarded::OnUserLVTPaidEvent, LVT_SOURCE::REWARDED);
    countRevenue(*AppOpenAdvert::OnUserLVTPaidEvent, LVT_SOURCE::APPOPENAD);

    if (mediator == MEDIATOR::ADMOB) {
        Service<AdMediation>().Initialize();
        banners.cascade.CreateUnits<AdMobBanner>(_BannerData);
        interstitials.cascade.CreateUnits<AdMobInterstitial>(_InterstitialData);
        rewardeds.cascade.CreateUnits<AdMobReward>(_RewardedData);
        appOpenAds.cascade.CreateUnits<AdMobAppOpenAdvert>(_AppOpenAdData);
    }

    if (NamesUnits(adCascade)) _Cascade = *adCascade;
    InitializeCascade();
    // Must be set before `ResumeUpdate`, which refuses to start the loop without it.
    started = true;
    ResumeUpdate();
}

void AdsManager::InitializeCascade() {
    banners.cascade.SetOrder(_Cascade.Banners);
    interstitials.cascade.SetOrder(_Cascade.Interstitials);
    rewardeds.cascade.SetOrder(_Cascade.Rewarded);
    appOpenAds.cascade.SetOrder(_Cascade.AppOpenAds);
}

void AdsManager::UpdateAdCascade(const std::optional<AdCascade>& adCascade) {
    // `Hash` covers the unit lists alone, so a cascade that differs only in its delays is ignored.
    // The delays stay as `SetRequestDelays` left them.
    if (!NamesUnits(adCascade) || adCascade->Hash() == _Cascade.Hash()) return;
    _Cascade = *adCascade;
    cascadeUpdated = true;
}

Routine AdsManager::OnUpdate() {
    while (true) {
        // Reads and clears the flag in one step. The order changes here, between passes, so that
        // no pass works with two cascades; a change made while the loop is paused waits until it
        // resumes.
        if (std::exchange(cascadeUpdated, false)) InitializeCascade();
        co_await Seconds(kLoopInterval);

        if (permitted.interstitial) UpdateInterstitial();
        if (permitted.rewarded) UpdateRewarded();
        if (permitted.banner) UpdateBanners();
        if (permitted.appOpenAd) UpdateAppOpenAd();
    }
}

void AdsManager::UpdateRewarded() {
    // Runs as part of the rewarded update, so this call is not made while the loop is paused or
    // rewarded adverts are not permitted.
    Rewarded::DeliverOutcome();
    if (Rewarded::IsReady() && Rewarded::IsExpired()) console::Info("[AdsManager] Rewarded Expired");
    rewardeds.Update();
}

void AdsManager::ForceUpdate(bool banner, bool interstitial, bool rewarded) {
    if (banner) Banner::ForceUpdate();
    if (interstitial) Interstitial::ForceUpdate();
    if (rewarded) Rewarded::ForceUpdate();
}

void AdsManager::PauseUpdate() {
    // The loop stops as well, since its next pass would go on supplying the formats that `StopAds`
    // has just emptied.
    loop.Stop();
    StopAds();
}

void AdsManager::ResumeUpdate() {
    // The check for a running loop keeps repeated calls from starting a second one beside it.
    if (started && !loop.Running()) loop = StartRoutine(OnUpdate());
}

void AdsManager::StopAds() {
    HideBanner();
    Interstitial::Destroy();
    Rewarded::Destroy();
    AppOpenAdvert::Destroy();
}

void AdsManager::ToggleAdsUpdate(bool banner, bool interstitial, bool rewarded, bool appOpenAd) {
    permitted = {
        .banner = banner, .interstitial = interstitial, .rewarded = rewarded, .appOpenAd = appOpenAd};
}

void AdsManager::RequestBanner(bool bannerTop) {
    if (started) banners.Request(bannerTop);
}

void AdsManager::ShowInterstitial() const {
    if (started) Interstitial::Show();
}

void AdsManager::ShowRewarded(std::function<void()> onReward, std::function<void()> onCancel) const {
    if (started) Rewarded::Show(std::move(onReward), std::move(onCancel));
}

Routine AdsManager::RewardedAdCheck(Ref<Button> button) {
    // Ends without touching the button if the manager goes away or is inactive. The wait comes
    // before the check, so even a video that is already there enables the button half a second
    // later.
    while (Instance() && Instance()->Object().IsActiveInHierarchy()) {
        co_await Seconds(kRewardedCheckInterval);
        if (!HasRewarded()) continue;
        if (button) button->SetInteractable(true);
        break;
    }
}

void AdsManager::ShowAppOpenAd() const {
    if (started) AppOpenAdvert::Show();
}

Routine AdsManager::DelayedShowAppOpenAd() const {
    co_await Seconds(kAppOpenShowDelay);
    // Checked after the wait, so an app sent to the background in that half second shows nothing.
    if (inForeground) ShowAppOpenAd();
}

PrivacyOptionsRequirementStatus AdsManager::PrivacyConsentStatus() {
    return Service<ConsentPlatform>().PrivacyOptionsRequirement();
}

}  // namespace quendale
