/*
 * Names the interface's icons and turns them into sprites. Each enumerator's value is the
 * character itself, so no lookup table is needed and a new icon takes just one new entry. The
 * entries are sorted by name, and their numeric order carries no meaning.
 */
#pragma once

#include "engine/render/sprite.h"

namespace quendale {

// The glyphs of the icon font that the interface uses, by their code points.
enum class Icon : char32_t {
    Add = 0xE145,
    Back = 0xE5C4,
    Background = 0xE1BC,
    Bomb = 0xE3E4,
    Calendar = 0xE878,
    Check = 0xE5CA,
    CheckCircle = 0xE86C,
    ChevronDown = 0xE5CF,
    ChevronRight = 0xE5CC,
    Close = 0xE5CD,
    DarkMode = 0xE51C,
    Delete = 0xE872,
    Document = 0xE873,
    Drafts = 0xE151,
    Edit = 0xE3C9,
    Fan = 0xEFD8,
    Flag = 0xE153,
    Gift = 0xE8B1,
    Grid = 0xE3EC,
    Home = 0xE88A,
    Inbox = 0xE156,
    Language = 0xE894,
    Letter = 0xE0F0,
    Lock = 0xE897,
    Mail = 0xE158,
    Map = 0xE55B,
    Music = 0xE405,
    Palette = 0xE40A,
    Pause = 0xE034,
    Play = 0xE037,
    Privacy = 0xF0DC,
    Rank = 0xEA3F,
    Replay = 0xE042,
    Save = 0xE866,
    Send = 0xE163,
    Settings = 0xE8B8,
    Share = 0xE80D,
    Sort = 0xE164,
    Sound = 0xE050,
    Tiles = 0xE9B0,
    Timer = 0xE425,
    Trophy = 0xEA23,
    Video = 0xF06A,
};

// The cast changes only the type: `Icon::Add` asks for the glyph at 0xE145. The value must
// therefore exist in the icon font.
inline Sprite SpriteOf(Icon icon) {
    return Sprite::Icon(static_cast<char32_t>(icon));
}

}  // namespace quendale
