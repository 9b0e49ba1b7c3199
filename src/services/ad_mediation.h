#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/geometry.h"

namespace quendale {

struct AdError {
    int code = 0;
    std::string message;
};

enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };

// What one impression earned.
struct AdValue {
    std::int64_t micros = 0;
    std::string currency;
    AdPrecision precision = AdPrecision::Unknown;
};

// An advert of any format. Dropping it takes it off the screen and ends its events.
class Advert {
public:
    virtual ~Advert() = default;

    // The network that filled it, when that is known.
    virtual std::optional<std::string> MediationAdapterClassName() const = 0;

    Event<const AdValue&> OnPaid;
};

// A loaded advert that covers the whole screen. It can be shown once.
class FullScreenAd : public Advert {
public:
    virtual bool CanShowAd() const = 0;
    // Ends with either `OnClosed` or `OnFailedToShow`.
    virtual void Show() = 0;

    Event<> OnOpened;
    Event<> OnClosed;
    Event<> OnFailedToShow;
    // Of a rewarded video. It may come before or after the close.
    Event<> OnRewardEarned;
};

class BannerView : public Advert {
public:
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Of a free-placed banner's lower-left corner, in pixels.
    virtual void SetPosition(Vec2 position) = 0;
    virtual Vec2 SizeInPixels() const = 0;

    Event<> OnLoaded;
    Event<const std::optional<AdError>&> OnFailedToLoad;
};

enum class FullScreenFormat { Interstitial, Rewarded, AppOpen };
enum class AdPosition { Top, Bottom };

// The source of adverts. Its answers and events come on the main thread.
class AdMediation {
public:
    using Loaded = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    virtual ~AdMediation() = default;

    virtual void Initialize() = 0;
    virtual void Load(FullScreenFormat format, const std::string& unit, const Tracked& owner,
                      Loaded done) = 0;
    // As wide as the screen.
    virtual std::shared_ptr<BannerView> CreateBanner(const std::string& unit, AdPosition position) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerAt(const std::string& unit, const Rect& pixels) = 0;
};

}  // namespace quendale
