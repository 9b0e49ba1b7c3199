#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/world.h"
#include "support/console_capture.h"
#include "support/temp_folder.h"

namespace quendale {

// A test with an empty world on a virtual clock, the shipped assets and a data folder of its own.
class WorldTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    WorldTest() { Restart(); }

    // Quits the world and makes a new one on the same data folder. The wall clock goes on from where it was.
    void Restart();
    // Background work is given time to finish before each frame.
    void Frames(int count = 1);
    void Wait(double seconds);

    SceneObject& Root() { return world->Root(); }
    // A `T` on a new object at the top of the scene.
    template <class T, class... Args>
    T& Spawn(Args&&... args) {
        return Root().AddChild(TypeName(typeid(T))).template Add<T>(std::forward<Args>(args)...);
    }
    // The same, with `fill` setting the component's fields before it is created.
    template <class T, class Fill>
    T& Build(Fill fill) {
        return Root().Instantiate<T>(
            {TypeName(typeid(T)), [&](SceneObject& object) { fill(object.Add<T>()); }});
    }

    ConsoleCapture log;
    TempFolder dataFolder;
    TempFolder cacheFolder;
    std::optional<World> world;
};

}  // namespace quendale
