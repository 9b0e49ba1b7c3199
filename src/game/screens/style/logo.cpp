/*
 * Builds the logo as a row of coloured letter tiles, each raised or lowered and tilted by a table.
 * `LetterTile` makes a single tile and can be used without the logo.
 */
#include "game/screens/style/logo.h"

#include <array>
#include <utility>

#include "game/screens/style/content.h"

namespace quendale {
namespace {

// `color` is an index into `kTileColors` and must stay below its length of 8. `lift` is the offset
// from the logo's middle line.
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
// Leaves 7 units between upright tiles. The row is 7 * 121 + 114 = 961 wide, within the 984 of
// `kLogoSize`.
constexpr float kTilePitch = 121;
constexpr float kTileRadius = 26;
constexpr float kLetterType = 92;
constexpr float kLipShade = 0.28f;

}  // namespace

SceneObject& LetterTile(SceneObject& parent, std::string letter, Color color, Vec2 offset, float tilt) {
    SceneObject& tile = Box(parent, "tile",
                            {.place = place::Centred(kTileSize, offset),
                             .surface = {color, Lerp(color, kInkColor, kLipShade)},
                             .radius = kTileRadius});
    // Turns the whole tile, so the letter tilts with it.
    tile.Transform().SetRotation(tilt);
    // A plain label: a tile is the same in every language, and shows before any language is loaded.
    tile.AddChild("letter", place::Fill())
        .Add<Label>(std::move(letter), TextStyle{.size = kLetterType})
        .SetColor(kInkColor);
    return tile;
}

SceneObject& Logo(SceneObject& parent, const Placement& place) {
    SceneObject& logo = Box(parent, "logo", {.place = place});
    // Centres the row: eight tiles run from -423.5 to 423.5.
    float x = -kTilePitch * (kTiles.size() - 1) / 2;
    for (const Tile& each : kTiles) {
        LetterTile(logo, each.letter, kTileColors[each.color], {x, each.lift}, each.tilt);
        x += kTilePitch;
    }
    return logo;
}

}  // namespace quendale
