/*
 * Keeps a banner up by walking the cascade of units and starting timers for the next walk. One
 * walk runs at a time, and starting it stops both timers. A unit that fails starts the premium
 * timer; a walk in which all fail swaps that for the no-fill timer. Hide clears the wanted flag
 * and stops everything, so nothing brings the banner back.
 */
#include "kit/ads/banner_supply.h"

#include <functional>

namespace quendale {
namespace {

constexpr int kLongestPremiumTimeoutSecs = 300;
constexpr int kNoFillTimeoutSecs = 60;
constexpr int kGapBetweenBannersSecs = 3;

// Returns whether there was anything to hide.
bool HideCurrent() {
    if (Banner::GetState() == BannerState::None || !*Banner::Current) return false;
    (*Banner::Current)->Hide();
    return true;
}

}  // namespace

void BannerSupply::Request(bool top) {
    isTop = top;
    FinalizeRequestBanner();
}

void BannerSupply::Hide() {
    wanted = false;
    walk.Stop();
    StopRefreshing();
    HideCurrent();
}

void BannerSupply::Update() {
    if (Banner::GetState() == BannerState::Showing && Banner::IsExpired()) FinalizeRequestBanner();
}

void BannerSupply::OverridePremiumTimeout(int seconds) {
    // Accepts 1 to 300 seconds; with 301 the old value stays.
    if (seconds <= 0 || seconds > kLongestPremiumTimeoutSecs || seconds == premiumTimeoutSecs) return;
    premiumTimeoutSecs = seconds;
    if (!wanted) return;
    // A running countdown keeps the seconds it was started with, so a new length needs a new
    // routine.
    premiumRefresh.Stop();
    premiumRefresh = host.StartRoutine(RefreshPremiumBanner());
}

void BannerSupply::FinalizeRequestBanner() {
    if (walk.Running() || cascade.Empty()) return;
    wanted = true;
    StopRefreshing();
    walk = host.StartRoutine(GetBanner());
}

Routine BannerSupply::GetBanner() {
    // The pause of one frame is taken only when a banner was really hidden.
    if (HideCurrent()) co_await NextFrame();

    Task<bool> tries = cascade.Walk(std::bind_front(&BannerSupply::Ask, this),
                                    std::bind_front(&BannerSupply::OnAnswered, this));
    const bool filled = co_await tries;
    if (filled) co_return;

    StopRefreshing();
    noFillRefresh = host.StartRoutine(RefreshNoFillBanner());
}

void BannerSupply::OnAnswered(const Banner& unit, bool filled) {
    Banner::SetSize({});
    if (filled) {
        // Other units may have failed before this one. Their premium timer keeps running, so they
        // get another turn while this banner shows.
        Banner::SetSize(unit.GetSize());
    } else if (!premiumRefresh.Running()) {
        premiumRefresh = host.StartRoutine(RefreshPremiumBanner());
    }
}

Routine BannerSupply::RefreshNoFillBanner() {
    // After a walk without a banner the next one starts 63 seconds later: 60 of waiting and 3 of
    // gap.
    return RefreshAfter(kNoFillTimeoutSecs);
}

Routine BannerSupply::RefreshAfter(int seconds) {
    co_await Seconds(seconds);
    HideCurrent();
    co_await Seconds(kGapBetweenBannersSecs);
    if (wanted) FinalizeRequestBanner();
}

void BannerSupply::StopRefreshing() {
    premiumRefresh.Stop();
    noFillRefresh.Stop();
    premiumRefresh = noFillRefresh = {};
}

void BannerSupply::ShowCustom(const std::string& unit, const Rect& pixels) {
    Hide();
    shouldHideCustomBanner = false;
    customBanner = Service<AdMediation>().CreateBannerAt(unit, pixels);
    customBanner->OnLoaded.Subscribe(*this, [this] {
        // HideCustom may have been called during the load, and the flag carries that wish to this
        // point.
        if (shouldHideCustomBanner) customBanner->Hide();
    });
}

void BannerSupply::HideCustom() {
    shouldHideCustomBanner = true;
    if (customBanner) customBanner->Hide();
}

void BannerSupply::SetCustomPosition(Vec2 position) {
    if (customBanner) customBanner->SetPosition(position);
}

}  // namespace quendale
