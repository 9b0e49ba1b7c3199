/*
 * Applies one value of the current theme to the label or image on an object. ReloadTheme compares
 * the saved theme name with the one seen last and, on a change, loads the theme and calls Restyle,
 * which picks the update method by themeType. The updates map a role to a ThemeData member through
 * arrays indexed by enumerator, except for the colours that ColorOf looks up by id. With a null
 * theme they do nothing, so the element keeps its look.
 */
#include "kit/theme/theme_item.h"

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/theme/theme_manager.h"

namespace quendale {
namespace {

using enum ThemeItem::ColorType;

// Each in the order of its enumeration.
constexpr std::array kLabelFonts{&ThemeData::label_gameTitleFont, &ThemeData::label_header1Font,
                                 &ThemeData::label_header2Font, &ThemeData::label_bodyFont};
constexpr std::array kPlainFonts{&ThemeData::gameTitleFont, &ThemeData::header1Font, &ThemeData::header2Font,
                                 &ThemeData::bodyFont};
// Covers ColorType from Color_GameTitle (0) to Color_ButtonIcon (12). The later enumerators have
// no entry here and are cases in ColorOf.
constexpr std::array kColors{
    &ThemeData::gameTitle,  &ThemeData::header1, &ThemeData::header2,       &ThemeData::body,
    &ThemeData::background, &ThemeData::accent,  &ThemeData::popup,         &ThemeData::popupAccent,
    &ThemeData::dropShadow, &ThemeData::button,  &ThemeData::buttonOutline, &ThemeData::buttonOutlineShadow,
    &ThemeData::buttonIcon};
constexpr std::array kPanels{&ThemeData::backgroundSprite,    &ThemeData::accentSprite,
                             &ThemeData::popupSprite,         &ThemeData::popupAccentSprite,
                             &ThemeData::popupShadowSprite,   &ThemeData::buttonSprite,
                             &ThemeData::buttonOutlineSprite, &ThemeData::buttonOutlineShadowSprite};
constexpr std::array kIcons{
    &ThemeData::achievementSprite, &ThemeData::cancelSprite,   &ThemeData::coinSprite,
    &ThemeData::coinGroupSprite,   &ThemeData::confirmSprite,  &ThemeData::giftSprite,
    &ThemeData::menuSprite,        &ThemeData::pauseSprite,    &ThemeData::playSprite,
    &ThemeData::replaySprite,      &ThemeData::settingsSprite, &ThemeData::socialSprite,
    &ThemeData::tipSprite};

// Roles meant for labels; UpdateColor sends any other role to images. A new text role must be
// added here, or labels ignore it unless colorsAnyGraphic is set.
constexpr std::array kTextColors{Color_GameTitle,
                                 Color_Header1,
                                 Color_Header2,
                                 Color_Body,
                                 Color_BoardLetter,
                                 Color_BoardLetterHighlight,
                                 Color_BoardLetterSelected,
                                 Color_CommonButtons};

// The enumerator's number is the index: Color_Header2 is 2 and picks header2. `at` throws
// std::out_of_range for an enumerator past the end of the array.
template <class Members, class Enum>
auto Pick(const ThemeData& theme, const Members& members, Enum which) {
    return theme.*members.at(static_cast<std::size_t>(which));
}

}  // namespace

// The ids must match those in the theme asset letter for letter; a theme without one yields black.
// An enumerator past Color_ButtonIcon needs a case here, as the default would throw in Pick.
Color ThemeItem::ColorOf(const ThemeData& theme, ColorType type) {
    switch (type) {
        case Color_BoardLetter: return theme.GetFontColor("BoardLetter");
        case Color_BoardLetterHighlight: return theme.GetFontColor("BoardLetterHighlight");
        case Color_BoardMain: return theme.GetWindowColor("BoardMain");
        case Color_BoardLetterSelected: return theme.GetFontColor("BoardLetterSelected");
        case Color_BackgroundPattern: return theme.GetWindowColor("BackgroundPattern");
        case Color_DashedLine: return theme.GetWindowColor("DashedLine");
        case Color_CommonButtons: return theme.GetFontColor("CommonButtons");
        case Color_CategoryCellBackground: return theme.GetButtonColor("CategoryCellBackground");
        case Color_Board: return theme.GetWindowColor("Board");
        default: return Pick(theme, kColors, type);
    }
}

// An element that comes back must not be drawn once more in the theme it left in.
void ThemeItem::OnEnable() {
    if (theme) ReloadTheme();
}

void ThemeItem::ReloadTheme() {
    const std::string& saved = ThemeManager::GetCurrentTheme();
    // This runs every late frame, so the usual case ends at a string comparison. It also ends here
    // while no theme has been chosen, since both names are empty.
    if (saved == asset) return;
    // Stored before loading, so a theme that cannot be loaded is not tried again every frame.
    asset = saved;
    theme = ThemeData::Load(asset);
    Restyle();
}

void ThemeItem::SetColorType(ColorType type) {
    colorType = type;
    Restyle();
}

void ThemeItem::Restyle() const {
    switch (themeType) {
        case ThemeType::LabelFont: return UpdateTMPFont();
        case ThemeType::Font: return UpdateFont();
        case ThemeType::Color: return UpdateColor();
        case ThemeType::Sprite: return UpdateSprite();
        case ThemeType::Icon: return UpdateIcon();
    }
}

void ThemeItem::UpdateTMPFont() const {
    if (auto* label = Object().Get<Label>(); label && theme)
        label->SetFont(Pick(*theme, kLabelFonts, fontType));
}

void ThemeItem::UpdateFont() const {
    if (auto* label = Object().Get<Label>(); label && theme)
        label->SetFont(Pick(*theme, kPlainFonts, fontType));
}

void ThemeItem::UpdateColor() const {
    if (!theme) return;
    const bool forText = std::ranges::count(kTextColors, colorType) > 0;
    for (Graphic* graphic : Object().GetAll<Graphic>()) {
        const bool suits = forText ? graphic->As<Label>() != nullptr : graphic->As<Image>() != nullptr;
        // Color_Body on an object with a label and an image colours just the label, Color_Popup
        // just the image; with colorsAnyGraphic either role colours both.
        if (suits || colorsAnyGraphic) graphic->SetColor(ColorOf(*theme, colorType));
    }
}

void ThemeItem::UpdateSprite() const {
    if (auto* image = Object().Get<Image>(); image && theme)
        image->SetSprite(Pick(*theme, kPanels, spriteType));
}

void ThemeItem::UpdateIcon() const {
    if (auto* image = Object().Get<Image>(); image && theme) image->SetSprite(Pick(*theme, kIcons, iconType));
}

ThemeItem& AddThemeColor(SceneObject& object, ThemeItem::ColorType type) {
    auto& item = object.Add<ThemeItem>();
    // Set explicitly because a new item defaults to LabelFont and would ignore the colour.
    item.themeType = ThemeItem::ThemeType::Color;
    item.colorType = type;
    item.colorsAnyGraphic = true;
    return item;
}

// Also null when the chosen theme could not be loaded, so callers have to check.
const ThemeData* CurrentTheme() {
    return ThemeData::Load(ThemeManager::GetCurrentTheme());
}

}  // namespace quendale
