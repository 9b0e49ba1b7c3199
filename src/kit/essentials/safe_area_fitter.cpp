/*
 * Turns the display's unsafe insets into offsets, or its safe area into anchors. Each component
 * fits itself on creation and again when the display changes. The banner variant also refits when
 * the shared flag is set, and its allowance enters through the virtual call in `Fit`.
 */
#include "kit/essentials/safe_area_fitter.h"

#include "engine/scene/world.h"

namespace quendale {

void SafeAreaFitter::OnCreate() {
    World::Current().OnDisplayChanged.Subscribe(*this, &SafeAreaFitter::Fit);
    Fit();
}

void SafeAreaFitter::OnStart() {
    Fit();
    OnStarted();
}

void SafeAreaFitter::Fit() {
    const Insets unsafe = World::Current().GetDisplay().unsafe;
    const float scale = Canvas::ScaleFactor();
    // An inset of 60 at a scale of 2 gives 30, or 80 with the banner's 50.
    RectT().SetOffsets({RectT().OffsetMin().x, unsafe.bottom / scale + BottomAllowance()},
                       {RectT().OffsetMax().x, -unsafe.top / scale});
}

void SafeAreaAndBannerFitter::SetBannerShowing(bool showing) {
    *bannerShowing = showing;
    bannerChanged->Raise();
}

void SafeAreaAndBannerFitter::OnCreate() {
    bannerChanged->Subscribe(*this, [this] { Fit(); });
    SafeAreaFitter::OnCreate();
}

float SafeAreaAndBannerFitter::BottomAllowance() const {
    return adjustForBannerAd && *bannerShowing ? kBannerAllowance : 0;
}

void SafeAreaPanel::OnCreate() {
    World::Current().OnDisplayChanged.Subscribe(*this, &SafeAreaPanel::Fit);
    Fit();
}

void SafeAreaPanel::Fit() {
    const Display& display = World::Current().GetDisplay();
    const Rect safe = display.SafeArea();
    // Keeps the present anchors, since an empty area would collapse the panel.
    if (safe.Empty()) return;
    const Vec2 perPixel{1 / display.size.x, 1 / display.size.y};
    Transform().SetAnchors(safe.min * perPixel, safe.max * perPixel);
}

}  // namespace quendale
