#pragma once

#include <string>

#include "engine/render/sprite.h"

namespace quendale {

// A player, as other players would see them.
struct QDUser {
    std::string ID;
    std::string Email;
    std::string Name;
    Sprite thumbnail;
};

}  // namespace quendale
