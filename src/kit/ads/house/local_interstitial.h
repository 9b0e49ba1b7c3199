/*
 * Fits a house advert into the interstitial states. Request goes from requesting to loaded within
 * one call, and a show hands the unit's data to the adapter.
 */
#pragma once

#include <utility>

#include "kit/ads/house/local_ad_adapter.h"
#include "kit/ads/interstitial.h"

namespace quendale {

// An interstitial unit that is always filled, with a house advert.
class LocalInterstitial final : public Interstitial {
public:
    LocalInterstitial(LocalAdAdapter& adapter, LocalAdInfo info, LocalAdListeners listeners)
        : adapter(adapter), info(std::move(info)), listeners(std::move(listeners)) {}

    void Request() override {
        BeginRequest();
        OnLoaded();
    }

private:
    void ShowInterstitial() override {
        BeginShow();
        // The lambda captures nothing, since EndShow is static, so it doesn't depend on this unit
        // still existing when the advert closes.
        adapter->ShowInterstitial(
            info, [] { EndShow(State::None); }, listeners);
    }

    Ref<LocalAdAdapter> adapter;
    LocalAdInfo info;
    LocalAdListeners listeners;
};

}  // namespace quendale
