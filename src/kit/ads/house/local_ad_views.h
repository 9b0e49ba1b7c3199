#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "kit/ads/house/local_ad_info.h"

namespace quendale {

using OnAdClickedEvent = std::function<void(const std::string& linkName)>;
// The format is "Interstitial" or "Banner".
using OnAdShownEvent = std::function<void(const std::string& format)>;

// Who wants to know about house adverts. Either may be left empty.
struct LocalAdListeners {
    OnAdClickedEvent onClicked;
    OnAdShownEvent onShown;
};

// Shows the picture of a house advert, and opens its store page when tapped.
class LocalAdView : public Component {
public:
    Ref<Button> _AdButton;
    Ref<Image> _AdImage;

    virtual void Initialize();
    virtual void Close() { Object().SetActive(false); }

protected:
    void Open(LocalAdInfo adInfo, LocalAdListeners adListeners);
    void ShowRandomLink(const std::string& format);
    virtual void OnAdClicked();

private:
    LocalAdInfo info;
    LocalAdListeners listeners;
    LocalAdLink link;
};

// A house advert over the whole screen. A tap on it also closes it.
class LocalInterstitialView final : public LocalAdView {
public:
    Ref<Button> _CloseButton;

    void Initialize() override;
    void Show(LocalAdInfo adInfo, std::function<void()> onClosed, LocalAdListeners adListeners);
    void Close() override;

private:
    void OnAdClicked() override;

    std::function<void()> closeCallback;
};

// A strip that changes its house advert every minute.
class LocalBannerView final : public LocalAdView {
public:
    void Show(LocalAdInfo adInfo, LocalAdListeners adListeners);

private:
    Routine RotateLinks();

    RoutineHandle rotation;
};

}  // namespace quendale
