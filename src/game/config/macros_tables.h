#pragma once

// The game's fixed tables: the theme names, the board shapes of classic play and the campaign's digits.

#include <array>
#include <string>
#include <string_view>

#include "game/config/macros.h"

namespace quendale {

// One of the board shapes of classic play.
struct BoardDificulty {
    int ID = 0;
    // The localisation key of its name.
    std::string tag;
    int boardSize = 0;
    int minWords = 0;
    int maxWords = 0;
};

namespace Macros {

// Light, then dark.
inline constexpr std::array themes{"_LightMode", "_DarkMode"};

inline const std::array<BoardDificulty, 4> classicDificulties{{
    {.ID = 0, .tag = DIFFICULTY_BEGINNER, .boardSize = 6, .minWords = 4, .maxWords = 6},
    {.ID = 1, .tag = DIFFICULTY_EASY, .boardSize = 8, .minWords = 7, .maxWords = 9},
    {.ID = 2, .tag = DIFFICULTY_NORMAL, .boardSize = 10, .minWords = 10, .maxWords = 12},
    {.ID = 3, .tag = DIFFICULTY_HARD, .boardSize = 13, .minWords = 13, .maxWords = 15},
}};

// The digit tables that shape the campaign. Changing a digit moves the levels under every player's saved
// progress.
extern const std::string_view levelsSeed;
extern const std::string_view bonusSeed;

}  // namespace Macros

}  // namespace quendale
