#pragma once

#include <map>
#include <string>

#include "engine/render/font.h"

namespace quendale {

// A language's fonts, by the ids that labels ask for.
struct FontData {
    std::map<int, Font> Fonts;

    // Reads a JSON asset of a content bundle, which names font files of the same bundle. Throws when the
    // bundle, the asset or one of its fonts is missing, and when the asset is not a font set.
    static FontData Load(const std::string& bundleName, const std::string& assetName);
};

}  // namespace quendale
