/*
 * Passes house-advert calls on to the scene's interstitial and banner views and keeps no state
 * besides the two references. Both must be set before the first call, because the methods go
 * straight through them.
 */
#pragma once

#include <functional>
#include <utility>

#include "kit/ads/house/local_ad_views.h"

namespace quendale {

// The two views of a scene that shows house adverts.
class LocalAdAdapter final : public Component {
public:
    Ref<LocalInterstitialView> _InterstitialView;
    Ref<LocalBannerView> _BannerView;

    void Initialize() {
        _InterstitialView->Initialize();
        _BannerView->Initialize();
    }
    void ShowInterstitial(const LocalAdInfo& info, std::function<void()> onClosed,
                          const LocalAdListeners& listeners) {
        // The closing callback is handed over for good; the adapter keeps no copy.
        _InterstitialView->Show(info, std::move(onClosed), listeners);
    }
    void ShowBanner(const LocalAdInfo& info, const LocalAdListeners& listeners) {
        _BannerView->Show(info, listeners);
    }
    void CloseBanner() { _BannerView->Close(); }
};

}  // namespace quendale
