/*
 * Opens asset bundles as folders on disk, through both the direct and the routine-based call, and
 * checks when their contents are looked up.
 */
#include "kit/essentials/asset_bundle_manager.h"

#include <gmock/gmock.h>

#include "kit/essentials/component_ext.h"
#include "platform/files.h"
#include "support/world_test.h"

namespace quendale {
namespace {

class Bundles : public WorldTest {
protected:
    Bundles() {
        // The folders are fixed when a world is set up, so the fixture ends the inherited world
        // and builds one that points at its own.
        world.reset();
        world.emplace(WorldSetup{.assetsFolder = cacheFolder.Path(), .dataFolder = dataFolder.Path()});
        WriteFileAtomically(folder / "bold.ttf", "");
    }

    const std::filesystem::path folder = cacheFolder / "streaming/AssetBundles/Linux/fonts";
};

TEST_F(Bundles, AreOpenedOnceUntilTheyAreUnloaded) {
    AssetBundleManager& bundles = *AssetBundleManager::Instance();
    EXPECT_TRUE(bundles.Initialized());
    EXPECT_EQ(bundles.LoadAsset("fonts", "bold"), folder / "bold.ttf");

    WriteFileAtomically(folder / "thin.ttf", "");
    // The file is on disk, but the bundle was opened before it appeared and is not listed again
    // until UnloadBundle has run.
    EXPECT_EQ(bundles.LoadAsset("fonts", "thin.ttf"), std::nullopt);

    bundles.UnloadBundle("fonts");
    const auto thin = ComponentExt::StartRoutine(bundles, bundles.LoadAssetAsync("fonts", "thin.ttf"));
    Frames();
    EXPECT_EQ(thin.Value(), folder / "thin.ttf");
}

TEST_F(Bundles, AMissingOneIsAnErrorThatNamesItsPath) {
    EXPECT_THAT([] { AssetBundleManager::Instance()->LoadAsset("music", "theme"); },
                testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("AssetBundles/Linux/music")));
}

}  // namespace
}  // namespace quendale
