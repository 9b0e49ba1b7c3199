/*
 * Pairs each fixed text key with a numbered sprite, in the order in which the trophies or medals
 * are won.
 */
#include "game/progress/trophy_info.h"

#include <fmt/format.h>

namespace quendale {

std::vector<TrophyInfo> LoadTrophies() {
    std::vector<TrophyInfo> trophies;
    for (const char* key : {"CATEGORY_BEGINNER", "INTERMEDIATE", "ADVANCED", "EXPERT", "MASTER"}) {
        // The size is read before the element is added, so the first key gets trophy_1 and the
        // fifth trophy_5. Moving a key also changes its image.
        trophies.push_back({.image = LoadSprite(fmt::format("Trophies/trophy_{}", trophies.size() + 1)),
                            .background = LoadSprite("Trophies/background"),
                            .backgroundShadow = LoadSprite("Trophies/background_shadow"),
                            .key = key});
    }
    return trophies;
}

std::vector<MedalInfo> LoadMedals() {
    std::vector<MedalInfo> medals;
    for (const char* key : {"TROPHY_BRONZE", "TROPHY_SILVER", "TROPHY_GOLD", "TROPHY_PLATINUM"})
        medals.push_back(
            {.image = LoadSprite(fmt::format("Medals/medal_{}", medals.size() + 1)), .key = key});
    return medals;
}

}  // namespace quendale
