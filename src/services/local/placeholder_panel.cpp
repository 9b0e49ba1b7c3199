/*
 * Builds plain cards and a banner strip out of engine UI objects, to be shown where an outside
 * service would put its own screen. Opening a panel creates a canvas, a full backdrop and a card,
 * then gives the panel the keyboard focus. Status lines and buttons are added to that card
 * afterwards, at fixed bands measured to fit between its edges. Closing destroys the canvas and
 * with it all that was built on it.
 */
#include "services/local/placeholder_panel.h"

#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/full_width.h"
#include "engine/ui/image.h"
#include "engine/ui/place.h"

namespace quendale {
namespace {

// Lower than the panel's order, so that an open panel covers a banner.
constexpr int kBannerOrder = 900;
constexpr int kPanelOrder = 1000;

// Opaque, so that a puzzle cannot be studied while its clock waits.
constexpr Color kBackdrop = Color::Hex(0x121B24);
constexpr Color kSoftFill = Color::Hex(0xEAE2D2);
constexpr Color kText = Color::Hex(0x22303C);
constexpr Color kQuietText = Color::Hex(0x566572);
constexpr Color kAccent = Color::Hex(0x0F7B84);
constexpr Color kAccentLip = Color::Hex(0x0A565D);

constexpr Vec2 kCardSize{888, 790};
constexpr Vec2 kButtonSize{368, 144};
constexpr float kMargin = 64;
constexpr float kRadius = 44;
constexpr float kLip = 10;

SceneObject& AddCanvas(std::string name, int order) {
    SceneObject& canvas = World::Current().Root().AddChild(std::move(name));
    canvas.Add<Canvas>(order);
    canvas.KeepAcrossScenes();
    return canvas;
}

SceneObject& AddRounded(SceneObject& parent, std::string name, const Placement& placement, Color color) {
    SceneObject& box = parent.AddChild(std::move(name), placement);
    box.Add<Image>(Sprite::RoundedBox(kRadius), ImageMode::Sliced).SetColor(color);
    return box;
}

// Fills `object` with a face that stands on a lip, and returns the face.
SceneObject& AddRaisedFace(SceneObject& object, Color face, Color lip) {
    // Equal and opposite insets move the lip 10 units down without changing its size. It is added
    // before the face, which then covers all but its lower edge.
    AddRounded(object, "lip", place::Fill({.top = kLip, .bottom = -kLip}), lip);
    return AddRounded(object, "face", place::Fill(), face);
}

Label& AddLabel(SceneObject& parent, std::string name, const Placement& placement, std::string text,
                float size, Color color) {
    auto& label = parent.AddChild(std::move(name), placement)
                      .Add<Label>(std::move(text), TextStyle{.size = size, .wrap = true});
    label.SetColor(color);
    return label;
}

// A strip of the card, `top` units below its upper edge. With 64 units free on either side it is
// 760 wide on a card of 888.
Placement Band(float top, float height) {
    return place::Top(height, {.left = kMargin, .top = top, .right = kMargin});
}

}  // namespace

PlaceholderPanel& PlaceholderPanel::Open(std::string name, std::string title, std::string body) {
    SceneObject& canvas = AddCanvas(std::move(name), kPanelOrder);
    SceneObject& backdrop = canvas.AddChild("backdrop", place::Fill());
    backdrop.Add<FullWidth>();
    backdrop.Add<Image>().SetColor(kBackdrop);
    backdrop.Add<PointerTarget>();

    SceneObject& card = canvas.AddChild("card", place::Centred(kCardSize));
    AddRounded(card, "face", place::Fill(), kWhite);
    SceneObject& badge =
        AddRounded(card, "badge", place::At(place::kTop, {340, 72}, {0, -kMargin}), kSoftFill);
    AddLabel(badge, "badgeText", place::Fill(), "Placeholder", 36, kText);
    AddLabel(card, "titleText", Band(160, 100), std::move(title), 68, kText);
    AddLabel(card, "bodyText", Band(268, 280), std::move(body), 44, kQuietText);

    auto& panel = canvas.Add<PlaceholderPanel>();
    panel.card = card;
    Input::Current().SetFocus(&panel);
    return panel;
}

Label& PlaceholderPanel::AddStatus(std::string name) {
    // The body gives up half its height for the status. It now ends at 268 + 140 = 408, the status
    // runs from 420 to 540, and the buttons begin at 790 - 64 - 144 = 582. There is one such band,
    // so a second status would lie on the first.
    card->Find("bodyText")->Transform().SetPlacement(Band(268, 140));
    return AddLabel(*card, std::move(name), Band(420, 120), {}, 88, kAccent);
}

Button& PlaceholderPanel::AddButton(std::string name, std::string caption, ButtonPlace where) {
    const float side = where == ButtonPlace::Left ? -1 : where == ButtonPlace::Right ? 1 : 0;
    // For a pair the centres lie (888 - 368) / 2 - 64 = 196 units to either side, which leaves 64
    // at the card's edges and 24 between the buttons. A button alone stays centred and is 760
    // wide.
    const Vec2 offset{side * ((kCardSize.x - kButtonSize.x) / 2 - kMargin), kMargin};
    const Vec2 size{where == ButtonPlace::Alone ? kCardSize.x - 2 * kMargin : kButtonSize.x, kButtonSize.y};
    SceneObject& object = card->AddChild(std::move(name), place::At(place::kBottom, size, offset));
    SceneObject& face = AddRaisedFace(object, kAccent, kAccentLip);
    AddLabel(face, "label", place::Fill(), std::move(caption), 56, kWhite);

    auto& button = object.Add<Button>();
    // Only the face moves, down by the height of the lip, so a pressed button seems to sink while
    // its own area stays put. The handler is subscribed with the face as owner because it refers
    // to it.
    button.OnStateChanged.Subscribe(face, [&face, &button] {
        face.Transform().SetShift({0, button.IsPressed() ? -kLip : 0});
    });
    return button;
}

SceneObject& OpenPlaceholderBanner() {
    SceneObject& strip = AddCanvas("PlaceholderBanner", kBannerOrder).AddChild("banner");
    strip.Add<Image>().SetColor(kText);
    AddLabel(strip, "bannerText", place::Fill(), "Placeholder banner advert", 36, kWhite);
    return strip;
}

}  // namespace quendale
