/*
 * Builds the settings screen as a scrolling page: a card of switches, the language row and a
 * footer of links. The builders store the controls in the screen's public references, and the
 * screen binds and fills them when it starts. Animators set up here define how a switch or a
 * thumbnail looks at 0 and at 1, while UIToggleSwitch and UIBackgroundItem merely set the float.
 * For that to work, the component, its animator and its button must sit on the objects where the
 * other classes look for them.
 */
#include "engine/ui/canvas.h"
#include "game/config/languages.h"
#include "game/config/macros.h"
#include "game/screens/frame/menu_window.h"
#include "game/screens/settings/ui_settings_screen.h"
#include "game/screens/settings/ui_toggle_switch.h"
#include "game/screens/style/buttons.h"

namespace quendale {
namespace {

constexpr float kIconSize = 64;
constexpr float kRowType = 48;
constexpr Vec2 kSwitchSize{148, 80};
constexpr float kKnobSize = 64;
constexpr float kThumbnailHeight = 144;

// Fades a slider that cannot be moved.
class SliderLook : public Component {
private:
    void OnCreate() override {
        Object().Require<Slider>().OnStateChanged.Subscribe(*this, &SliderLook::Follow);
    }

    // Reads the slider's state afresh instead of taking it from the event, so it is right whatever
    // caused the change.
    void Follow() {
        SetProperty(Object(), Property::Alpha, Object().Require<Slider>().IsInteractable() ? 1 : kFadedAlpha);
    }
};

// Needs a parent that lines up its children. The label takes the spare width, which pushes
// whatever is added after it, such as a switch or a chevron, to the far end.
void Caption(SceneObject& row, Icon icon, std::string key) {
    IconPicture(row, icon, kIconSize, Role::Quiet);
    Text(row, "label", {.grow = 1, .key = std::move(key), .size = kRowType, .align = Align::Start});
}

// The whole row is the button.
Button& SwitchRow(SceneObject& card, std::string name, Icon icon, std::string key) {
    SceneObject& row = Row(card, std::move(name), {.height = kTouchSize, .gap = kWideGap});
    Caption(row, icon, std::move(key));

    SceneObject& track = Box(
        row, "switch",
        {.width = kSwitchSize.x, .height = kSwitchSize.y, .surface = kSoftSurface, .radius = kPillRadius});
    // The lit track and the lit knob lie over their quiet counterparts and fade in, so switching
    // on is a matter of alpha and no paint has to change.
    SceneObject& lit = Box(track, "lit", {.surface = {Role::Main}, .radius = kPillRadius});
    SceneObject& knob =
        Box(track, "knob",
            {.width = kKnobSize, .height = kKnobSize, .surface = {Role::Quiet}, .radius = kPillRadius});
    SceneObject& litKnob = Box(knob, "lit", {.surface = {kWhite}, .radius = kPillRadius});

    // The knob rests in the middle of the track and shifts by (148 - 80) / 2 = 34 either way. At
    // full size it then stops 74 - 34 - 32 = 8 from the end, the same margin as above and below
    // it, (80 - 64) / 2 = 8.
    constexpr float kTravel = (kSwitchSize.x - kSwitchSize.y) / 2;
    // When off, the knob also shrinks to 0.75, which makes it 48 wide instead of 64.
    row.Add<Animator>().AddBlend(UIToggleSwitch::kOn,
                                 {{knob, Property::ShiftX, {{0, -kTravel}, {1, kTravel, Ease::Smooth}}},
                                  {knob, Property::Scale, {{0, 0.75f}, {1, 1}}},
                                  {lit, Property::Alpha, {{0, 0}, {1, 1}}},
                                  {litKnob, Property::Alpha, {{0, 0}, {1, 1}}}});
    // The switch, its animator and the button must share the row object: UIToggleSwitch requires
    // the animator on its own object, and the screen finds the switch through the button's object.
    row.Add<UIToggleSwitch>();
    return row.Add<Button>();
}

Slider& GridSlider(SceneObject& card) {
    constexpr float kTrackHeight = 18;

    SceneObject& root = Box(card, "gridSlider", {.height = kTouchSize});
    auto& slider = root.Add<Slider>();
    // The screen sets the range from 0 to the number of grid colours, so the slider moves in whole
    // steps.
    slider.wholeNumbers = true;
    // Comes after the slider, because SliderLook requires one on the same object as soon as it is
    // created.
    root.Add<SliderLook>();

    // The track hangs on the line between the middle of the left and right edges. Negative insets
    // of 9 above and below give it its height of 18, and 32 at either side leaves room for half a
    // knob, so the handle stays inside the row at both ends of its range.
    const Insets thin{kKnobSize / 2, -kTrackHeight / 2, kKnobSize / 2, -kTrackHeight / 2};
    SceneObject& track = Box(root, "track",
                             {.place = place::Between(place::kLeft, place::kRight, thin),
                              .surface = kSoftSurface,
                              .radius = kPillRadius});
    slider.fill = Box(track, "level", {.surface = {Role::Main}, .radius = kPillRadius});
    slider.handle =
        Box(track, "handle",
            {.width = kKnobSize, .height = kKnobSize, .surface = {Role::Main}, .radius = kPillRadius});
    return slider;
}

// Template for one background choice. CreateBackgroundItems instantiates it for each background
// and then calls Setup, which supplies the sprite.
void BuildThumbnail(SceneObject& root) {
    constexpr float kPatternSize = 280;
    constexpr float kRing = 8;

    auto& item = root.Add<UIBackgroundItem>();
    // Equal growth makes the thumbnails divide the width of the strip among themselves, however
    // many there are.
    root.Add<LayoutElement>(LayoutWish{.grow = 1});
    item.button = Pressable(root, "button", {.surface = kSoftSurface, .radius = kSmallRadius});
    SceneObject& face = FaceOf(*item.button);
    // The window is inset by the width of the ring, so the selection ring never covers the
    // pattern. A thumbnail 144 high leaves 144 - 2 * 8 = 128 for the window; the pattern is 280
    // square, so the clip shows a part of it at full scale and does not squeeze it.
    SceneObject& window = Box(face, "window", {.place = place::Fill(Insets::All(kRing))});
    window.Add<ClipRect>();
    item.image = Picture(window, "image", {.size = kPatternSize, .paint = Role::Quiet, .opacity = 0.6f});

    SceneObject& ring = Picture(face, "selection",
                                {.sprite = Sprite::RoundedBox(kSmallRadius, kRing),
                                 .paint = Role::Main,
                                 .mode = ImageMode::Sliced})
                            .Object();
    // The badge is a child of the ring, so the one alpha blend below shows and hides both.
    SceneObject& badge = Box(ring, "badge",
                             {.place = place::At(place::kBottomRight, {56, 56}, {6, -6}),
                              .surface = {Role::Main},
                              .radius = kPillRadius});
    IconPicture(badge, Icon::Check, 40, Role::OnMain);
    // Belongs on the button's object and not on the root, because SetSelected looks for the
    // animator there.
    item.button->Object().Add<Animator>().AddBlend(Macros::ANIMATION_SELECTION_ON,
                                                   {{ring, Property::Alpha, {{0, 0}, {1, 1}}}});
}

void BuildSwitches(SceneObject& page, UISettingsScreen& screen) {
    SceneObject& card =
        Column(page, "card", {.surface = kCardSurface, .padding = Insets::Sides(kMargin, 16)});
    // The rows appear in the order in which they are added, so the thumbnails and the slider must
    // directly follow the switches that govern them.
    screen.darkModeButton = SwitchRow(card, "darkModeButton", Icon::DarkMode, "SETTINGS_DARK_MODE");

    screen.backgroundButton = SwitchRow(card, "backgroundButton", Icon::Background, "SETTINGS_BACKGROUND");
    // The extra 16 in height is used up by the bottom padding, which leaves the thumbnails their
    // full 144.
    screen.backgroundScroll = Row(card, "backgroundScroll",
                                  {.height = kThumbnailHeight + 16, .gap = kGap, .padding = {.bottom = 16}});
    screen.backgroundScroll->Add<UIBackgroundList>();
    screen.backgroundTemplate = {"UIBackgroundItem", BuildThumbnail};

    screen.gridButton = SwitchRow(card, "gridButton", Icon::Grid, "SETTINGS_GRID");
    screen.gridSlider = GridSlider(card);

    screen.soundButton = SwitchRow(card, "soundButton", Icon::Sound, "SETTINGS_SOUND");
    screen.musicButton = SwitchRow(card, "musicButton", Icon::Music, "SETTINGS_MUSIC");
    screen.colorsButton = SwitchRow(card, "colorsButton", Icon::Palette, "SETTINGS_COLORS");
}

void BuildLanguageRow(SceneObject& page, UISettingsScreen& screen) {
    // The button sits in a container of its own so that the screen can hide the whole row while a
    // game is in progress.
    screen.languageContainer = Box(page, "languageContainer", {.height = kTouchSize});
    screen.languageButton = Pressable(*screen.languageContainer, "languageButton", {.surface = kCardSurface});
    SceneObject& face = FaceOf(*screen.languageButton);
    // The face comes with the button and was not made by Row, so it has to be lined up before
    // Caption adds to it.
    LineUp(face, Axis::Horizontal, {.gap = kWideGap, .padding = {.left = kMargin, .right = kWideGap}});
    Caption(face, Icon::Language, "SETTINGS_LANGUAGE");
    screen.languageText = Text(face, "languageText", {.paint = Role::Quiet});
    IconPicture(face, Icon::ChevronRight, kIconSize, Role::Quiet);
}

// Contact and share split one row evenly, and the rest stack below. Setup decides whether the
// privacy and terms buttons are visible, and ShowTexts fills in the version.
void BuildFooter(SceneObject& page, UISettingsScreen& screen) {
    SceneObject& footer = Column(page, "footer", {.gap = kGap});
    SceneObject& row = Row(footer, "reachOut", {.gap = kGap});
    screen.contactButton =
        SoftButton(row, "contactButton",
                   {.height = kTouchSize, .grow = 1, .icon = Icon::Mail, .key = "SETTINGS_CONTACT"});
    screen.shareButton = SoftButton(
        row, "shareButton", {.height = kTouchSize, .grow = 1, .icon = Icon::Share, .key = "SETTINGS_SHARE"});
    screen.privacyPolicyButton =
        SoftButton(footer, "privacyPolicyButton",
                   {.height = kTouchSize, .icon = Icon::Privacy, .key = "SETTINGS_PRIVACY"});
    screen.termsOfServiceButton =
        SoftButton(footer, "termsOfServiceButton", {.height = kTouchSize, .key = "SETTINGS_TERMS"});
    screen.versionText =
        Text(footer, "versionText", {.height = 48, .size = kSmallType, .paint = Role::Quiet});
}

}  // namespace

UISettingsScreen& BuildSettingsScreen(SceneObject& parent) {
    auto& screen = MenuWindow<UISettingsScreen>(parent, SCREENS::SETTINGS, "SETTINGS");
    SceneObject& root = screen.Object();

    // ScrollColumn returns the column that scrolls, not the viewport, so the three sections stack
    // inside it in the order of the calls below.
    SceneObject& page = ScrollColumn(root, "page", {.gap = kWideGap, .padding = {kMargin, 0, kMargin, 16}});
    BuildSwitches(page, screen);
    BuildLanguageRow(page, screen);
    BuildFooter(page, screen);
    return screen;
}

}  // namespace quendale
