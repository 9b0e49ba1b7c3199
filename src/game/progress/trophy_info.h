#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace quendale {

// How a trophy looks, and the text key of its name. The backgrounds are white, to be tinted.
struct TrophyInfo {
    Sprite image;
    Sprite background;
    Sprite backgroundShadow;
    std::string key;
};

// Likewise for a category's medal.
struct MedalInfo {
    Sprite image;
    std::string key;
};

// Both from the first to be won to the last.
std::vector<TrophyInfo> LoadTrophies();
std::vector<MedalInfo> LoadMedals();

}  // namespace quendale
