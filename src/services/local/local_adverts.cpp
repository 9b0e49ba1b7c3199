/*
 * Plays an advert network with placeholder panels and banner strips. Loading answers from a posted
 * step, which reads the product's settings at that moment and reports either success or a no-fill
 * error. A full-screen ad can be shown once and raises OnOpened, then OnRewardEarned if a video's
 * countdown ends, then OnClosed when the player presses the button. A banner exists on screen
 * between Show and Hide, and is placed again when the display changes.
 */
#include "services/local/local_adverts.h"

#include <optional>
#include <utility>
#include <variant>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/place.h"
#include "platform/product_settings.h"
#include "services/local/placeholder_panel.h"

namespace quendale {
namespace {

constexpr const char* kNetwork = "placeholder";
constexpr int kVideoSeconds = 5;

AdError NoFill() {
    return {.code = 3, .message = "No fill."};
}

class LocalFullScreenAd final : public FullScreenAd, private Tracked {
public:
    explicit LocalFullScreenAd(bool isVideo) : isVideo(isVideo) {}
    // An ad destroyed while it is on screen takes its panel along, without raising OnClosed.
    ~LocalFullScreenAd() override {
        if (panel) panel->Close();
    }

    std::optional<std::string> MediationAdapterClassName() const override { return kNetwork; }
    bool CanShowAd() const override { return !used; }

    void Show() override {
        // The ad counts as used from the first call, not from closing, so CanShowAd() is false
        // while it is still on screen. A second Show opens nothing and only reports the failure.
        if (std::exchange(used, true)) return OnFailedToShow.Raise();

        panel = isVideo ? PlaceholderPanel::Open("PlaceholderVideo", "Video advert",
                                                 "A video would play here.\nStay to the end for your reward.")
                        : PlaceholderPanel::Open("PlaceholderAdvert", "Advert",
                                                 "A full-screen advert would show here.");
        panel->AddButton("advertCloseButton", "Close", PlaceholderPanel::ButtonPlace::Alone)
            .OnClicked.Subscribe<Tracked>(*this, [this] {
                panel->Close();
                OnClosed.Raise();
            });
        // Started on the panel and not on the ad, because the label that it writes to lives there.
        if (isVideo) panel->StartRoutine(CountDown(panel->AddStatus("countdownText")));
        OnOpened.Raise();
    }

private:
    Routine CountDown(Ref<Label> status) {
        // Each wait is measured against this fixed end, so late frames do not add up. If the first
        // one-second wait ends at 1.1 s, the next aims at 2 s and lasts 0.9 s.
        const double end = Time().now + kVideoSeconds;
        for (int left = kVideoSeconds; left > 0; --left) {
            status->SetText(std::to_string(left));
            co_await Seconds(end - (left - 1) - Time().now);
        }
        status->SetText("Reward earned");
        OnRewardEarned.Raise();
    }

    bool isVideo;
    bool used = false;
    Ref<PlaceholderPanel> panel;
};

class LocalBanner final : public BannerView, private Tracked {
public:
    // Along an edge of the safe area, or in a rectangle of the display.
    using Where = std::variant<AdPosition, Rect>;

    explicit LocalBanner(Where where) : where(where) {}
    ~LocalBanner() override { Hide(); }

    std::optional<std::string> MediationAdapterClassName() const override { return kNetwork; }

    void LoadAd() override {
        World::Current().Post(*this, [this] {
            if (!Service<ProductSettings>().fillBanner) return OnFailedToLoad.Raise(NoFill());
            OnLoaded.Raise();
        });
    }

    void Show() override {
        // A strip that is already up stays, so there is one display subscription to a strip. It is
        // tied to the strip, since Place needs one.
        if (strip) return;
        strip = OpenPlaceholderBanner();
        World::Current().OnDisplayChanged.Subscribe(*strip, [this] { Place(); });
        Place();
    }

    void Hide() override {
        // Destroys the strip's parent and the strip with it. This happens at once, so that `strip`
        // tests false afterwards and Show can open a new one.
        if (strip) strip->Parent()->DestroyNow();
    }

    void SetPosition(Vec2 position) override {
        // Moves the rectangle and keeps its size: (10, 10)-(330, 60) moved to (100, 200) becomes
        // (100, 200)-(420, 250). A hidden banner remembers this for its next Show. A banner along
        // an edge has no rectangle and ignores the position.
        if (Rect* pixels = std::get_if<Rect>(&where)) *pixels = {position, position + pixels->Size()};
        if (strip) Place();
    }

    Vec2 SizeInPixels() const override { return strip ? strip->Transform().WorldRect().Size() : Vec2{}; }

private:
    void Place() const {
        RectTransform& transform = strip->Transform();
        // Rectangles and insets are in pixels, placements in canvas units, hence the divisions. At
        // a scale of 2, a rectangle of 640 by 100 pixels is placed as 320 by 50 units, and an
        // inset of 40 pixels as 20.
        const float scale = Canvas::ScaleFactor();
        const Insets unsafe = World::Current().GetDisplay().unsafe;
        if (const Rect* pixels = std::get_if<Rect>(&where)) {
            transform.SetPlacement(place::Centred(pixels->Size() / scale));
            // Takes pixels undivided, and comes after SetPlacement, which would otherwise put the
            // strip back in the centre.
            transform.SetWorldPosition(pixels->Centre());
        } else if (std::get<AdPosition>(where) == AdPosition::Top) {
            transform.SetPlacement(place::Top(kPlaceholderBannerHeight, {.top = unsafe.top / scale}));
        } else {
            transform.SetPlacement(
                place::Bottom(kPlaceholderBannerHeight, {.bottom = unsafe.bottom / scale}));
        }
    }

    Where where;
    Ref<SceneObject> strip;
};

}  // namespace

void LocalAdMediation::Load(FullScreenFormat format, const std::string&, const Tracked& owner, Loaded done) {
    World::Current().Post(owner, [format, done = std::move(done)] {
        const auto& product = Service<ProductSettings>();
        const bool isVideo = format == FullScreenFormat::Rewarded;
        // Formats other than Rewarded go by the interstitial setting. `done` gets either an ad or
        // an error, not both.
        if (!(isVideo ? product.fillRewarded : product.fillInterstitial)) return done(nullptr, NoFill());
        done(std::make_shared<LocalFullScreenAd>(isVideo), std::nullopt);
    });
}

std::shared_ptr<BannerView> LocalAdMediation::CreateBanner(const std::string&, AdPosition position) {
    return std::make_shared<LocalBanner>(position);
}

std::shared_ptr<BannerView> LocalAdMediation::CreateBannerAt(const std::string&, const Rect& pixels) {
    return std::make_shared<LocalBanner>(pixels);
}

void LocalAdQuality::Initialize(AHAdSdk, const AHSdkConfiguration&) {
    // Posted, so that a caller may still subscribe right after Initialize returns.
    World::Current().Post(*this, [this] { OnInitializationComplete.Raise({}); });
}

}  // namespace quendale
