/*
 * Builds the two frames that navigation works in: one for menu windows, with backdrop, header and
 * content, and one for popups, with a dimmer behind the content. Each builder adds the frame's
 * component to a new root, stores the parts in it, and describes how they enter and leave.
 * BuildMenuHeader serves the menu frame, and can be called for any other screen that needs the
 * same header.
 */
#include "game/screens/frame/frame_layout.h"

#include "game/navigation/hidden_animator.h"
#include "game/screens/coins/coin_counter_layout.h"
#include "game/screens/style/buttons.h"
#include "game/wallet/coins_manager.h"

namespace quendale {
namespace {

constexpr float kSlide = 96;
constexpr Timing kFadeIn{.duration = 0.2f};
constexpr Timing kSwapOut{.duration = 0.12f, .ease = Ease::In};

}  // namespace

MenuHeader BuildMenuHeader(SceneObject& screen, std::string titleKey) {
    // One inset is wider by the counter and a gap, so that a long title ends before the coins.
    const Insets besideCounter{kMargin, kMargin, kMargin + kCoinCounterWidth + kGap};
    SceneObject& row =
        Row(screen, "header", {.place = place::Top(kTouchSize, besideCounter), .gap = kWideGap});
    BuildCoinCounter(screen);
    return {RoundButton(row, "backButton", Icon::Back),
            Text(row, "sideText",
                 {.grow = 1, .key = std::move(titleKey), .size = kTitleType, .align = Align::Start})};
}

UIMenuContainer& BuildMenuFrame(SceneObject& canvas) {
    SceneObject& root = Box(canvas, "menuContainer");
    auto& frame = root.Add<UIMenuContainer>();
    PatternedBackdrop(root);
    // Starts below the header, so windows can fill it without covering the title or the way back.
    SceneObject& content = Box(root, "content", {.place = place::Fill({.top = kHeaderHeight})});
    frame.content = content;

    const MenuHeader header = BuildMenuHeader(root);
    frame.backButton = header.backButton;
    SceneObject& title = header.title.Object();
    frame.sideText = title.Require<LocalizedLabel>();

    frame.animator =
        AddHiddenAnimator(root, {.entry = {Change(root, Property::Alpha, 0, 1, {.duration = 0.25f})}});
    // A second animator with a parameter of its own, so that windows can be swapped without fading
    // the whole frame. Content and title change together while the backdrop and back button stay.
    // The old content only fades, in 0.12 seconds; the new one also slides in from a shift of -96.
    frame.reloadAnimator =
        AddHiddenAnimator(content, {.entry = {Change(content, Property::Alpha, 0, 1, kFadeIn),
                                              Change(title, Property::Alpha, 0, 1, kFadeIn),
                                              Change(content, Property::ShiftY, -kSlide, 0)},
                                    .exit = {Change(content, Property::Alpha, 1, 0, kSwapOut),
                                             Change(title, Property::Alpha, 1, 0, kSwapOut)},
                                    .parameter = Macros::ANIMATION_RELOAD});
    return frame;
}

UIPopUpContainer& BuildPopupContainer(SceneObject& canvas) {
    SceneObject& root = Box(canvas, "popupContainer");
    auto& container = root.Add<UIPopUpContainer>();
    SceneObject& dim = Dimmer(root, "backgroundButton");
    container.backgroundButton = dim.Add<Button>();

    // Only the width is settled here; the height starts at 0.
    SceneObject& content = Box(root, "contentSizeTransform", {.place = place::Centred({kPopupWidth, 0})});
    container.contentSizeTransform = content;
    container.OnHiding.Subscribe(container, [] {
        // Brings the coin counter back into view as a popup hides. There may be none at that time,
        // hence the test.
        if (const Ref<SceneObject> counter = CoinsManager::Instance().uiCoins) counter->SetActive(true);
    });

    constexpr Timing kExit{.duration = 0.2f, .ease = Ease::In};
    // On entry the dimmer and content each have their own timing. On exit all three changes share
    // one, so nothing is left behind after 0.2 seconds.
    container.animator = AddHiddenAnimator(
        root,
        {.entry = {Change(dim, Property::Opacity, 0, 1, {.duration = 0.25f}),
                   Change(content, Property::Alpha, 0, 1, {.duration = 0.15f}),
                   Change(content, Property::Scale, 0.85f, 1, {.ease = Ease::OutBack})},
         .exit = {Change(dim, Property::Opacity, 1, 0, kExit), Change(content, Property::Alpha, 1, 0, kExit),
                  Change(content, Property::Scale, 1, 0.92f, kExit)}});
    return container;
}

}  // namespace quendale
