#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/content_bundle.h"
#include "kit/essentials/scene_singleton.h"
#include "platform/device_facts.h"

namespace quendale {

namespace PlatformUtility {

// The name of the folder that holds a platform's bundles, and that of the running platform.
std::string_view GetPlatformForAssetBundles(RuntimePlatform platform);
std::string_view GetPlatformName();

}  // namespace PlatformUtility

// Hands out the assets of this platform's content bundles, opening each bundle on first use. Whatever has to
// open one throws when it cannot.
class AssetBundleManager : public SceneSingleton<AssetBundleManager> {
public:
    static constexpr std::string_view AssetDirectory = "AssetBundles";

    bool Initialized() const { return initialized; }

    // The asset's file; nothing when the bundle has no such asset.
    std::optional<std::filesystem::path> LoadAsset(const std::string& bundleName, std::string_view assetName);
    Task<std::optional<std::filesystem::path>> LoadAssetAsync(std::string bundleName, std::string assetName);

    void LoadBundle(const std::string& bundleName);
    Routine LoadBundleAsync(std::string bundleName);
    void UnloadBundle(const std::string& bundleName) { bundles.erase(bundleName); }

private:
    void Initialize() override { initialized = true; }
    void Keep(const std::string& bundleName, std::optional<ContentBundle> opened);

    bool initialized = false;
    std::map<std::string, ContentBundle> bundles;
};

}  // namespace quendale
