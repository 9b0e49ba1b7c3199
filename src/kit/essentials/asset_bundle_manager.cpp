#include "kit/essentials/asset_bundle_manager.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/enum_name.h"

namespace quendale {
namespace {

std::filesystem::path BundlePath(std::string_view bundleName) {
    return World::Current().GetResources().StreamingFolder() / AssetBundleManager::AssetDirectory /
           PlatformUtility::GetPlatformName() / bundleName;
}

BackgroundWork::Job StartOpening(const std::filesystem::path& path,
                                 const std::shared_ptr<std::optional<ContentBundle>>& opened) {
    return World::Current().Background().Start(
        [opened, path](std::stop_token) { *opened = ContentBundle::Open(path); });
}

}  // namespace

std::string_view PlatformUtility::GetPlatformForAssetBundles(RuntimePlatform platform) {
    return EnumName(platform);
}

std::string_view PlatformUtility::GetPlatformName() {
    const DeviceFacts* device = FindService<DeviceFacts>();
    return GetPlatformForAssetBundles(device ? device->platform : DeviceFacts().platform);
}

std::optional<std::filesystem::path> AssetBundleManager::LoadAsset(const std::string& bundleName,
                                                                   std::string_view assetName) {
    LoadBundle(bundleName);
    return bundles.at(bundleName).FindAsset(assetName);
}

Task<std::optional<std::filesystem::path>> AssetBundleManager::LoadAssetAsync(std::string bundleName,
                                                                              std::string assetName) {
    Routine opening = LoadBundleAsync(bundleName);
    co_await opening;
    co_return LoadAsset(bundleName, assetName);
}

void AssetBundleManager::LoadBundle(const std::string& bundleName) {
    if (!bundles.contains(bundleName)) Keep(bundleName, ContentBundle::Open(BundlePath(bundleName)));
}

Routine AssetBundleManager::LoadBundleAsync(std::string bundleName) {
    if (bundles.contains(bundleName)) co_return;
    const auto opened = std::make_shared<std::optional<ContentBundle>>();
    const BackgroundWork::Job job = StartOpening(BundlePath(bundleName), opened);
    while (!job.Finished()) co_await NextFrame();
    Keep(bundleName, std::move(*opened));
}

void AssetBundleManager::Keep(const std::string& bundleName, std::optional<ContentBundle> opened) {
    if (!opened) {
        throw std::runtime_error("[AssetBundleManager] Unable to load assetbundle at bundle path " +
                                 BundlePath(bundleName).string());
    }
    bundles.emplace(bundleName, *std::move(opened));
}

}  // namespace quendale
