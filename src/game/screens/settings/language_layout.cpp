/*
 * Builds the language popup and supplies the function that builds one of its items. The popup's
 * grid starts empty: BuildLanguageItem is stored as a template, and the popup instantiates it once
 * per language when it starts. An item has two faces on one button, and a single animator float
 * decides which of them shows.
 */
#include "game/screens/settings/ui_language_popup.h"
#include "game/screens/style/buttons.h"

namespace quendale {
namespace {

constexpr Vec2 kCellSize{372, kTouchSize};
constexpr float kCellGap = 16;

// Both faces come from here, so they share radius, gap and padding and differ in surface and
// content.
SceneObject& LanguageFace(const Button& button, std::string name, const Surface& surface) {
    return Row(FaceOf(button), std::move(name),
               {.surface = surface,
                .radius = kSmallRadius,
                .gap = 8,
                .padding = Insets::Sides(kCellGap),
                .along = Align::Centre});
}

void BuildLanguageItem(SceneObject& root) {
    auto& item = root.Add<UILanguageItem>();
    item.button = Pressable(root, "button", {});

    SceneObject& plain = LanguageFace(*item.button, "plain", kSoftSurface);
    item.languageText1 = Text(plain, "languageText1");

    SceneObject& selected = LanguageFace(*item.button, "selected", {Role::Main});
    IconPicture(selected, Icon::Check, 48, Role::OnMain);
    item.languageText2 = Text(selected, "languageText2", {.paint = Role::OnMain});

    // At 0 the plain face is active and the selected one is not; at 1 it is the reverse. The item
    // has to set this one float and never touches the faces themselves.
    item.animator = root.Add<Animator>();
    item.animator->AddBlend(Macros::ANIMATION_SELECTION, {{plain, Property::Active, {{0, 1}, {1, 0}}},
                                                          {selected, Property::Active, {{0, 0}, {1, 1}}}});
}

}  // namespace

UILanguagePopup& BuildLanguagePopup(SceneObject& parent) {
    SceneObject& root = Box(parent, "UILanguagePopup");
    auto& popup = root.Add<UILanguagePopup>();
    popup.ID = POPUPS::LANGUAGE;

    SceneObject& card = PopupCard(root);
    Text(card, "titleText", {.height = 96, .key = "SETTINGS_LANGUAGE", .size = kTitleType});
    popup.content = Box(card, "content");
    popup.content->Add<GridLayoutGroup>(
        GridLayout{.cellSize = kCellSize, .spacing = {kCellGap, kCellGap}, .count = 2});
    popup.languageItemTemplate = {"UILanguageItem", BuildLanguageItem};
    popup.cancelButton = MainButton(card, "cancelButton", {.key = "GENERAL_CLOSE"});
    return popup;
}

}  // namespace quendale
