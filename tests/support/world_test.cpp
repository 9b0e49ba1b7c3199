/*
 * Builds the world that a test runs in and moves its time forward in fixed steps of a sixtieth of
 * a second.
 */
#include "support/world_test.h"

#include "engine/sdl/sdl_font_metrics.h"
#include "platform/files.h"

namespace quendale {

void WorldTest::Restart() {
    // Read before the reset, since the clock goes with the old world. The first call, from the
    // constructor, has none and starts at a fixed moment.
    const UtcTime now = world ? world->WallClock() : ToUtc(*ParseIsoTime("2026-03-14T10:00:00"));
    world.reset();
    world.emplace(WorldSetup{.assetsFolder = AssetsFolder(),
                             .dataFolder = dataFolder.Path(),
                             .cacheFolder = cacheFolder.Path(),
                             .wallClock = now,
                             .seed = 1});
    Provide<FontMetrics>(std::make_shared<SdlFontMetrics>());
    Provide<Clipboard>(std::make_shared<Clipboard>());
}

void WorldTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        world->Background().Settle(std::chrono::seconds(10));
        world->Tick(kFrame);
    }
}

void WorldTest::Wait(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds make 30 frames, while 0.005 make none.
    Frames(static_cast<int>(std::lround(seconds / kFrame)));
}

}  // namespace quendale
