#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/color.h"
#include "game/puzzle/asset_table.h"

namespace quendale {

// Describes a category that brings its words and levels in files of its own, and what it costs to open.
struct CategoryInfo {
    enum class LockType { None, Coins, Keys };

    std::string displayName;
    std::string saveId;
    Sprite icon;
    Color categoryColor;
    TextAsset wordFile;
    std::vector<TextAsset> levelFiles;
    LockType lockType = LockType::None;
    int unlockAmount = 0;
};

}  // namespace quendale
