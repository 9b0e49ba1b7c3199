/*
 * Creates, shows and hides the banner strip. A request builds a new view and starts its load, the
 * loaded handler shows it, and hiding resets the shared size and state before it touches the view.
 */
#include "kit/ads/banner.h"

#include <exception>

#include "platform/console.h"

namespace quendale {

void Banner::SetSize(Vec2 pixels) {
    *size = pixels;
    OnBannerSizeChange->Raise(pixels);
}

void Banner::Hide() {
    // A size that is zero already raises no further size event.
    if (Size() != Vec2{}) SetSize({});
    OnClosed();
}

void AdMobBanner::Request(bool isTop) {
    BeginRequest();
    view->reset();
    *view = Service<AdMediation>().CreateBanner(Code(), isTop ? AdPosition::Top : AdPosition::Bottom);

    BannerView& created = **view;
    // Both handlers are attached before LoadAd, so even an immediate answer finds them.
    created.OnLoaded.Subscribe(*this, &OnLoaded);
    created.OnFailedToLoad.Subscribe(*this, &OnFailedToLoad);
    ReportRevenueOf(created);
    created.LoadAd();
}

void AdMobBanner::OnLoaded() {
    (*view)->Show();
    SetState(State::Showing);
}

void AdMobBanner::Hide() {
    Banner::Hide();
    BannerView* const hidden = view->get();
    if (!hidden) return;

    // A load that is still under way must not bring it back.
    hidden->OnLoaded.Clear();
    hidden->OnFailedToLoad.Clear();
    try {
        // A failure here is only logged, since size and state were reset above.
        hidden->Hide();
    } catch (const std::exception& error) {
        console::Warning("[AdsManager] The banner could not be hidden: {}", error.what());
    }
}

Vec2 AdMobBanner::GetSize() const {
    return *view ? (*view)->SizeInPixels() : Vec2{};
}

}  // namespace quendale
