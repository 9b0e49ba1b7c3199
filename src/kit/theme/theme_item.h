#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "kit/theme/theme_data.h"

namespace quendale {

// Gives one property of the label or image on its object the value that the current theme has for it: when
// it starts, and again whenever the saved theme's name changes.
class ThemeItem final : public Component {
public:
    enum class ThemeType { LabelFont, Font, Color, Sprite, Icon };
    enum class FontType { Font_GameTitle, Font_Header1, Font_Header2, Font_Body };
    enum class ColorType {
        Color_GameTitle,
        Color_Header1,
        Color_Header2,
        Color_Body,
        Color_Background,
        Color_Accent,
        Color_Popup,
        Color_PopupAccent,
        Color_DropShadow,
        Color_Button,
        Color_ButtonOutline,
        Color_ButtonOutlineShadow,
        Color_ButtonIcon,
        Color_BoardLetter,
        Color_BoardLetterHighlight,
        Color_BoardMain,
        Color_BoardLetterSelected,
        Color_BackgroundPattern,
        Color_DashedLine,
        Color_CommonButtons,
        Color_CategoryCellBackground,
        Color_Board
    };
    enum class SpriteType {
        Sprite_Background,
        Sprite_Accent,
        Sprite_Popup,
        Sprite_PopupAccent,
        Sprite_PopupShadow,
        Sprite_Button,
        Sprite_ButtonOutline,
        Sprite_ButtonOutlineShadow
    };
    enum class IconType {
        Icon_Achievement,
        Icon_Cancel,
        Icon_Coin,
        Icon_CoinGroup,
        Icon_Confirm,
        Icon_Gift,
        Icon_Menu,
        Icon_Pause,
        Icon_Play,
        Icon_Replay,
        Icon_Setting,
        Icon_Social,
        Icon_Tip
    };

    ThemeType themeType = ThemeType::LabelFont;
    FontType fontType = FontType::Font_GameTitle;
    ColorType colorType = ColorType::Color_GameTitle;
    SpriteType spriteType = SpriteType::Sprite_Background;
    IconType iconType = IconType::Icon_Achievement;
    // A colour is either for labels or for images. With this it goes to whatever graphic the object has.
    bool colorsAnyGraphic = false;

    static Color ColorOf(const ThemeData& theme, ColorType type);

    // Restyles, if the saved theme's name is not the one seen last.
    void ReloadTheme();
    // Changes the role, and shows its colour at once.
    void SetColorType(ColorType type);

    // Each applies the theme seen last, if there is one.
    void UpdateTMPFont() const;
    void UpdateFont() const;
    void UpdateColor() const;
    void UpdateSprite() const;
    void UpdateIcon() const;

private:
    void OnEnable() override;
    void OnStart() override { ReloadTheme(); }
    // Late, so that a change made during a frame reaches every element in that same frame.
    void OnLateFrame() override { ReloadTheme(); }

    void Restyle() const;

    const ThemeData* theme = nullptr;
    std::string asset;
};

// Makes the object's graphic, label or image, wear that colour of the theme.
ThemeItem& AddThemeColor(SceneObject& object, ThemeItem::ColorType type);

// The chosen theme; null until there is one.
const ThemeData* CurrentTheme();

}  // namespace quendale
