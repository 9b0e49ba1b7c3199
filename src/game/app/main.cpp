#include <random>

#include "engine/render/sprite.h"
#include "engine/sdl/message_box.h"
#include "engine/sdl/window_host.h"
#include "game/app/launch_options.h"
#include "game/app/session.h"
#include "platform/device_facts.h"
#include "platform/environment.h"

namespace quendale {
namespace {

void Play(const LaunchOptions& options) {
    Session session(options, {.stateFolder = DefaultStateFolder(),
                              .cacheFolder = DefaultCacheFolder(),
                              .wallClock = SystemUtcNow(),
                              .seed = std::random_device()(),
                              .onDesktop = true});
    WindowHost host(session.GetWorld(), {.title = Service<DeviceFacts>().productName,
                                         .size = options.size,
                                         .icon = LoadSprite("window_icon")});
    session.Start();
    host.Run();
}

}  // namespace
}  // namespace quendale

int main(int argc, char** argv) {
    using namespace quendale;
    // A game opened from the desktop has nobody reading its stderr.
    const auto tellPlayer = [](const std::string& line) { ShowMessageBox(DeviceFacts().productName, line); };
    return RunProgram({.name = "quendale",
                       .description = "A hidden-word puzzle game.",
                       .run = Play,
                       .tellPlayer = tellPlayer},
                      argc, argv);
}
