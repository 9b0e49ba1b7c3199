#pragma once

#include <string>

#include "engine/render/font.h"
#include "kit/essentials/u_dictionary.h"

namespace quendale {

using FontAsset = Font;
using FontAssetDictionary = UDictionary<int, FontAsset>;

// A language's fonts, by the ids that labels ask for.
struct FontData {
    FontAssetDictionary Fonts;

    // Reads a JSON asset of a content bundle, which names font files of the same bundle. Throws when the
    // bundle, the asset or one of its fonts is missing, and when the asset is not a font set.
    static FontData Load(const std::string& bundleName, const std::string& assetName);
};

}  // namespace quendale
