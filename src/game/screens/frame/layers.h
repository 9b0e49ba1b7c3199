#pragma once

#include <string>
#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace quendale {

// What lies in front of the screens and popups, from back to front.
enum class Layer { Overlay = 1, Rating, Toast, FlyingCoins, EasterEgg, Debug };

// A canvas of its own, so that no screen can come before it.
inline SceneObject& AddLayer(SceneObject& scene, Layer layer, std::string name) {
    SceneObject& object = scene.AddChild(std::move(name));
    object.Add<Canvas>(static_cast<int>(layer));
    return object;
}

}  // namespace quendale
