#include "kit/localization/font_data.h"

#include <stdexcept>

#include "engine/scene/record.h"
#include "kit/essentials/asset_bundle_manager.h"
#include "platform/files.h"

namespace quendale {

FontData FontData::Load(const std::string& bundleName, const std::string& assetName) {
    const auto find = [&](const std::string& name) {
        if (const auto file = AssetBundleManager::Instance()->LoadAsset(bundleName, name)) return *file;
        throw std::runtime_error("the bundle \"" + bundleName + "\" has no \"" + name + "\"");
    };

    const Json fontSet = ParseJson(ReadFile(find(assetName)).value_or(""));
    FontData data;
    for (const Json& entry : fontSet.at("Fonts")) {
        data.Fonts[entry.at("id").get<int>()] = Font::FromFile(find(entry.at("Font").get<std::string>()));
    }
    return data;
}

}  // namespace quendale
