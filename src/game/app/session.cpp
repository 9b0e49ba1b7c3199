#include "game/app/session.h"

#include "engine/sdl/sdl_font_metrics.h"
#include "engine/ui/canvas.h"
#include "game/app/assembly.h"
#include "game/navigation/screen_manager.h"
#include "kit/localization/localization_manager.h"
#include "platform/curl_http_client.h"
#include "platform/device_facts.h"
#include "platform/files.h"
#include "platform/keyring_key_storage.h"
#include "services/local/local_services.h"

namespace quendale {
namespace {

std::string DeviceIdFor(std::uint64_t seed) {
    RandomSource source(seed);
    const std::uint64_t firstHalf = source.NextSeed();
    return fmt::format("{:016x}{:016x}", firstHalf, source.NextSeed());
}

// What the player has kept is read through before anything is taken or written, so that a game that cannot
// read it all leaves it all as it was.
const std::filesystem::path& Readable(const std::filesystem::path& dataFolder) {
    CheckReadable(dataFolder, {std::string(kInboxFolder)});
    return dataFolder;
}

void ShowShareNotice(const ShareContent& share) {
    ScreenManager::Instance().ShowMessage(share.file.empty()
                                              ? Localized("SHARE_COPIED")
                                              : Localized("SHARE_COPIED_WITH_FILE", share.file.string()));
}

}  // namespace

Session::Session(const LaunchOptions& options, const SessionSetup& setup)
    : settings(std::make_shared<ProductSettings>(LoadProductSettings(options.settingsFile))),
      lock(Readable(options.dataFolder)),
      world({.assetsFolder = AssetsFolder(),
             .dataFolder = options.dataFolder,
             .cacheFolder = setup.cacheFolder,
             .displaySize = options.size.value_or(Canvas::kReferenceSize),
             .wallClock = setup.wallClock,
             .seed = setup.seed}) {
    Provide<ProductSettings>(settings);
    Provide<DeviceFacts>(std::make_shared<DeviceFacts>(
        ReadDeviceFacts(options.dataFolder, setup.locale, setup.onDesktop ? "" : DeviceIdFor(setup.seed))));
    Provide<HttpClient>(std::make_shared<CurlHttpClient>(world.Background()));
    Provide<FontMetrics>(std::make_shared<SdlFontMetrics>());
    if (setup.onDesktop) {
        Provide<KeyStorage>(std::make_shared<KeyringKeyStorage>(world.Background(), setup.stateFolder));
        urlOpener = std::make_shared<DesktopUrlOpener>();
    } else {
        Provide<KeyStorage>(std::make_shared<FileKeyStorage>(setup.stateFolder));
    }
}

void Session::Start() {
    InstallLocalServices(world, {.urlOpener = urlOpener, .shareNotice = ShowShareNotice});
    AssembleGame(world);
}

}  // namespace quendale
