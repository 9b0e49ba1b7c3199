#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "kit/ads/banner.h"
#include "kit/ads/unit_cascade.h"

namespace quendale {

// Keeps a banner on the screen for as long as one is wanted. It tries again when no unit had one, and from
// time to time gives the better units another chance.
class BannerSupply : public Tracked {
public:
    UnitCascade<Banner> cascade;
    int premiumTimeoutSecs = 0;

    explicit BannerSupply(Component& host) : host(host) {}

    void Request(bool top);
    void Hide();
    // Replaces a banner that has shown for too long.
    void Update();
    void OverridePremiumTimeout(int seconds);

    void ShowCustom(const std::string& unit, const Rect& pixels);
    void HideCustom();
    void SetCustomPosition(Vec2 position);

private:
    void FinalizeRequestBanner();
    Routine GetBanner();
    void Ask(Banner& unit) const { unit.Request(isTop); }
    void OnAnswered(const Banner& unit, bool filled);
    Routine RefreshPremiumBanner() { return RefreshAfter(premiumTimeoutSecs); }
    Routine RefreshNoFillBanner();
    Routine RefreshAfter(int seconds);
    void StopRefreshing();

    Component& host;
    bool wanted = false;
    bool isTop = false;
    RoutineHandle walk;
    RoutineHandle premiumRefresh;
    RoutineHandle noFillRefresh;

    std::shared_ptr<BannerView> customBanner;
    bool shouldHideCustomBanner = false;
};

}  // namespace quendale
