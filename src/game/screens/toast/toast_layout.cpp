/*
 * Builds the toast on a layer of its own: a panel with a line of text and a closing sign inside
 * the safe area, all handed to the `UIMessagePanel` on the root.
 */
#include "game/screens/toast/toast_layout.h"

#include "game/navigation/hidden_animator.h"
#include "game/screens/frame/layers.h"
#include "game/screens/style/content.h"
#include "kit/essentials/safe_area_fitter.h"

namespace quendale {

UIMessagePanel& BuildToast(SceneObject& scene) {
    SceneObject& root = Box(AddLayer(scene, Layer::Toast, "messageView"), "UIMessagePanel");
    auto& toast = root.Add<UIMessagePanel>();

    // `UIMessagePanel` measures its room by the panel's parent, so this box bounds the places that
    // the toast may take.
    SceneObject& safeArea = Box(root, "safeArea");
    safeArea.Add<SafeAreaFitter>();
    // The panel finds its own place and size.
    SceneObject& panel = Row(safeArea, "panel",
                             {.place = place::At(place::kBottomLeft, {}),
                              .surface = {Role::Text},
                              .gap = kGap,
                              .padding = UIMessagePanel::kPadding});
    toast.panel = panel;
    // Added before the text and the icon, so that it lies behind them.
    toast.backgroundButton = Box(panel, "backgroundButton", {.place = place::Fill()}).Add<Button>();
    toast.text =
        Text(panel, "text", {.grow = 1, .paint = Role::Background, .align = Align::Start, .wrap = true});
    TextStyle style = toast.text->Style();
    // The size that `UIMessagePanel::TextAt` measures with when the text has to shrink.
    style.minSize = kSmallType;
    toast.text->SetStyle(style);
    IconPicture(panel, Icon::Close, UIMessagePanel::kIconSize, Role::Background);

    toast.animator = AddHiddenAnimator(
        panel, {.entry = {Change(panel, Property::Alpha, 0, 1, {.duration = 0.2f}),
                          Change(panel, Property::ShiftY, -160, 0, {.ease = Ease::OutBack})}});
    return toast;
}

}  // namespace quendale
