#include "game/screens/style/logo.h"

#include <array>

#include "game/screens/style/content.h"

namespace quendale {
namespace {

struct Tile {
    const char* letter;
    std::size_t color;
    float lift;
    float tilt;
};

constexpr std::array<Tile, 8> kTiles{{
    {"Q", 0, 12, 5},
    {"U", 1, -12, -4},
    {"E", 2, 12, 2},
    {"N", 3, -16, -5},
    {"D", 4, 14, 4},
    {"A", 5, -14, -3},
    {"L", 6, 12, 3},
    {"E", 7, -12, -6},
}};
constexpr Vec2 kTileSize{114, 134};
constexpr float kTilePitch = 121;
constexpr float kTileRadius = 26;
constexpr float kLetterType = 92;
constexpr float kLipShade = 0.28f;

}  // namespace

SceneObject& Logo(SceneObject& parent, const Placement& place) {
    SceneObject& logo = Box(parent, "logo", {.place = place});
    float x = -kTilePitch * (kTiles.size() - 1) / 2;
    for (const Tile& each : kTiles) {
        const Color color = kTileColors[each.color];
        SceneObject& tile = Box(logo, "tile",
                                {.place = place::Centred(kTileSize, {x, each.lift}),
                                 .surface = {color, Lerp(color, kInkColor, kLipShade)},
                                 .radius = kTileRadius});
        tile.Transform().SetRotation(each.tilt);
        // A plain label: the name is the same in every language, and shows before any language is loaded.
        tile.AddChild("letter", place::Fill())
            .Add<Label>(each.letter, TextStyle{.size = kLetterType})
            .SetColor(kInkColor);
        x += kTilePitch;
    }
    return logo;
}

}  // namespace quendale
