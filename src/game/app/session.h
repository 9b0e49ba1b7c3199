#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/scene/world.h"
#include "game/app/launch_options.h"
#include "platform/folder_lock.h"
#include "platform/product_settings.h"
#include "platform/url_opener.h"

namespace quendale {

// What differs from one host to another.
struct SessionSetup {
    std::filesystem::path stateFolder;
    std::filesystem::path cacheFolder;
    UtcTime wallClock;
    std::uint64_t seed = 0;
    // Empty: the system's.
    std::string locale;
    // Whether the game may use the desktop's keyring and open its browser. Without the desktop, a new device
    // id follows the seed too.
    bool onDesktop = false;
};

// One run of the game on a data folder: the world, with every service that needs no window. Its end is a
// normal quit.
class Session {
public:
    // Throws one line for the player when the settings are bad, the data folder is unusable or in use, or a
    // file in it cannot be read.
    Session(const LaunchOptions& options, const SessionSetup& setup);

    World& GetWorld() { return world; }
    // Assembles the game, once the host has added its own services.
    void Start();

private:
    std::shared_ptr<ProductSettings> settings;
    FolderLock lock;
    World world;
    std::shared_ptr<UrlOpener> urlOpener;
};

}  // namespace quendale
