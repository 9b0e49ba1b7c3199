#pragma once

#include <memory>

#include "kit/ads/ad_unit.h"

namespace quendale {

enum class BannerState { None, Requesting, RequestFailed, Showing, Failed };

// The strip at the top or the bottom of the screen. It shows as soon as it has loaded.
class Banner : public AdUnit<Banner, BannerState> {
public:
    static constexpr auto& OnBannerStateChange = OnStateChange;
    static inline WorldLocal<Event<Vec2>> OnBannerSizeChange;

    // In pixels; zero while no banner shows.
    static Vec2 Size() { return *size; }
    static void SetSize(Vec2 pixels);

    virtual void Request(bool isTop) = 0;
    virtual void Hide();
    virtual Vec2 GetSize() const = 0;

protected:
    static void OnClosed() { SetState(State::None); }

private:
    static inline WorldLocal<Vec2> size;
};

class AdMobBanner final : public Banner {
public:
    void Request(bool isTop) override;
    void Hide() override;
    Vec2 GetSize() const override;

private:
    static void OnLoaded();

    static inline WorldLocal<std::shared_ptr<BannerView>> view;
};

}  // namespace quendale
