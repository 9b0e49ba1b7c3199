#pragma once

#include <array>
#include <optional>
#include <variant>

#include "engine/scene/color.h"
#include "engine/ui/graphic.h"

namespace quendale {

// What a colour is for. The current theme says which colour that is.
enum class Role {
    Background,
    Card,
    Raised,
    Soft,
    Lip,
    Text,
    Quiet,
    Main,
    MainLip,
    OnMain,
    Dim,
    Pattern,
    Dashes
};

// A role, or a colour that is the same in both themes.
using Paint = std::variant<Role, Color>;

inline constexpr Color kCoinColor = Color::Hex(0xFFC53D);
inline constexpr Color kCoinLipColor = Color::Hex(0xC98A0B);
inline constexpr Color kStarColor = Color::Hex(0xF5A91B);
// For whatever is written on a tile or on gold.
inline constexpr Color kInkColor = Color::Hex(0x22303C);

inline constexpr std::array kTileColors{
    Color::Hex(0xFF8A7A), Color::Hex(0xFFC53D), Color::Hex(0x7ED49A), Color::Hex(0x6FC3F7),
    Color::Hex(0xB89CF5), Color::Hex(0xF79AC8), Color::Hex(0x5FD6CB), Color::Hex(0xFFA95C),
};

// What a box is made of.
struct Surface {
    std::optional<Paint> fill;
    std::optional<Paint> lip;
    // For the text and icons on it.
    Paint ink = Role::Text;
};

inline constexpr Surface kCardSurface{Role::Card, Role::Lip};
// A card on a ground that is tinted in a category's colour, where the usual one would not stand out.
inline constexpr Surface kRaisedSurface{Role::Raised, kBlack.WithAlpha(0.16f)};
inline constexpr Surface kSoftSurface{Role::Soft};
inline constexpr Surface kMainSurface{Role::Main, Role::MainLip, Role::OnMain};
inline constexpr Surface kGoldSurface{kCoinColor, kCoinLipColor, kInkColor};

// In the current theme.
Color ColorOf(Role role);
// The colour, darkened just as far as white text on it needs to be readable.
Color DeepEnoughForWhite(Color color);
// Colours the graphic, and keeps it in step with the theme when the paint is a role. It may be repainted.
void ApplyPaint(Graphic& graphic, const Paint& paint);

}  // namespace quendale
