#pragma once

#include "engine/scene/event.h"
#include "engine/scene/world_local.h"
#include "kit/essentials/ui_component_base.h"

namespace quendale {

// Keeps the top and bottom edges of a rectangle that fills its canvas clear of notches and system bars, and
// follows the display when it changes. Overrides of `OnCreate` and `OnStart` call these.
class SafeAreaFitter : public UIComponentBase {
protected:
    void OnCreate() override;
    void OnStart() override;
    // A subclass's own start step, after the fitting.
    virtual void OnStarted() {}

    // Room to leave at the bottom on top of the safe area, in canvas units.
    virtual float BottomAllowance() const { return 0; }
    void Fit();
};

// Also leaves room for the banner advert while that is showing. The game puts it on none of its elements:
// the banner shows on the play screen alone, which makes room for it itself and by the banner's own height.
class SafeAreaAndBannerFitter : public SafeAreaFitter {
public:
    static constexpr float kBannerAllowance = 50;

    bool adjustForBannerAd = true;

    // Whoever knows the banner says here when it comes and goes.
    static void SetBannerShowing(bool showing);

protected:
    void OnCreate() override;
    float BottomAllowance() const override;

private:
    static inline WorldLocal<bool> bannerShowing;
    static inline WorldLocal<Event<>> bannerChanged;
};

// Anchors a rectangle that fills the display to the safe area, on all four sides.
class SafeAreaPanel : public Component {
private:
    void OnCreate() override;
    void Fit();
};

}  // namespace quendale
