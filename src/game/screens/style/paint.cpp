/*
 * Turns roles into colours of the current theme and applies paints to graphics. A role leaves a
 * `ThemeItem` on the graphic's object to follow the theme, and a fixed colour removes it.
 */
#include "game/screens/style/paint.h"

#include <cmath>

#include "game/config/macros_tables.h"
#include "kit/theme/theme_item.h"

namespace quendale {
namespace {

ThemeItem::ColorType ColorTypeOf(Role role) {
    using enum ThemeItem::ColorType;
    switch (role) {
        case Role::Background: return Color_Background;
        case Role::Card: return Color_Popup;
        case Role::Raised: return Color_CategoryCellBackground;
        case Role::Soft: return Color_PopupAccent;
        case Role::Lip: return Color_DropShadow;
        // Shares the return after the switch, which also catches a value that has no case.
        case Role::Text: break;
        case Role::Quiet: return Color_Header2;
        case Role::Main: return Color_Button;
        case Role::MainLip: return Color_ButtonOutline;
        case Role::OnMain: return Color_ButtonIcon;
        case Role::Dim: return Color_ButtonOutlineShadow;
        case Role::Pattern: return Color_BackgroundPattern;
        case Role::Dashes: return Color_DashedLine;
    }
    return Color_Body;
}

// Relative luminance, as the accessibility guidelines define it for contrast.
float Luminance(const Color& color) {
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

}  // namespace

// White has a luminance of 1, so the limit gives (1 + 0.05) / (0.18 + 0.05), about 4.57:1. A
// colour that is already deep enough comes back unchanged.
Color DeepEnoughForWhite(Color color) {
    // A contrast of 4.5:1, with a little to spare for rounding to bytes.
    constexpr float kMostLuminance = 0.18f;
    // Each pass takes 2% off red, green and blue alike, which keeps their proportions and
    // overshoots the limit only slightly.
    constexpr Color kShade{0.98f, 0.98f, 0.98f, 1};
    while (Luminance(color) > kMostLuminance) color = color * kShade;
    return color;
}

Color ColorOf(Role role) {
    // On the very first start the splash shows before any theme is chosen.
    const ThemeData* theme = CurrentTheme();
    // Falls back to the first theme in the list, and to black if that does not load either.
    if (!theme) theme = ThemeData::Load(Macros::themes.front());
    return theme ? ThemeItem::ColorOf(*theme, ColorTypeOf(role)) : kBlack;
}

void ApplyPaint(Graphic& graphic, const Paint& paint) {
    ThemeItem* item = graphic.Object().Get<ThemeItem>();
    if (const Role* role = std::get_if<Role>(&paint)) {
        // An item left by an earlier paint is reused, so repainting does not pile them up.
        if (!item) item = &AddThemeColor(graphic.Object(), ColorTypeOf(*role));
        item->SetColorType(ColorTypeOf(*role));
        graphic.SetColor(ColorOf(*role));
    } else {
        // A leftover item would keep tying the graphic to the theme.
        if (item) item->DestroyNow();
        graphic.SetColor(std::get<Color>(paint));
    }
}

}  // namespace quendale
