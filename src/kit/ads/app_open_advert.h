/*
 * Declares the app-open format as static calls and one expiry time shared by its units, with
 * virtual hooks that a network's unit fills in. Static Show and Destroy reach the network through
 * ShowAd and DestroyAd.
 */
#pragma once

#include <chrono>

#include "kit/ads/admob_full_screen.h"
#include "kit/ads/full_screen_unit.h"

namespace quendale {

enum class AppOpenAdState { None, Requesting, RequestFailed, Ready, Showing, ShowFailed, Failed };

// The full-screen advert for the moment the application comes to the front.
class AppOpenAdvert : public FullScreenUnit<AppOpenAdvert, AppOpenAdState, ScreenCover::Cause::AppOpen> {
public:
    static constexpr std::chrono::hours TIMEOUT{4};

    // The limit itself counts as expired: an advert loaded at 10:00 is refused from 14:00 on.
    static bool IsExpired() { return UtcNow() >= *ExpireTime; }
    static void Show();
    static void Destroy();

protected:
    virtual void ShowAd() = 0;
    virtual void DestroyAd() = 0;
    void OnLoaded() override;

private:
    static inline WorldLocal<UtcTime> ExpireTime;
};

class AdMobAppOpenAdvert final : public AdMobFullScreen<AppOpenAdvert> {
public:
    AdMobAppOpenAdvert() : AdMobFullScreen(FullScreenFormat::AppOpen, "app_open_network") {}

    void Request() override;

private:
    void ShowAd() override;
    void DestroyAd() override { DropLoaded(); }
    void OnLoaded() override;
};

}  // namespace quendale
