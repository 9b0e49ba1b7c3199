#include "game/screens/style/paint.h"

#include "game/config/macros.h"
#include "kit/theme/theme_item.h"

namespace quendale {
namespace {

ThemeItem::ColorType ColorTypeOf(Role role) {
    using enum ThemeItem::ColorType;
    switch (role) {
        case Role::Background: return Color_Background;
        case Role::Card: return Color_Popup;
        case Role::Soft: return Color_PopupAccent;
        case Role::Lip: return Color_DropShadow;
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

}  // namespace

Color ColorOf(Role role) {
    // On the very first start the splash shows before any theme is chosen.
    const ThemeData* theme = CurrentTheme();
    if (!theme) theme = ThemeData::Load(Macros::themes.front());
    return theme ? ThemeItem::ColorOf(*theme, ColorTypeOf(role)) : kBlack;
}

void ApplyPaint(Graphic& graphic, const Paint& paint) {
    ThemeItem* item = graphic.Object().Get<ThemeItem>();
    if (const Role* role = std::get_if<Role>(&paint)) {
        if (!item) item = &AddThemeColor(graphic.Object(), ColorTypeOf(*role));
        item->SetColorType(ColorTypeOf(*role));
        graphic.SetColor(ColorOf(*role));
    } else {
        if (item) item->DestroyNow();
        graphic.SetColor(std::get<Color>(paint));
    }
}

}  // namespace quendale
