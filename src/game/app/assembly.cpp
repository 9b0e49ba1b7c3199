#include "game/app/assembly.h"

#include "engine/ui/canvas.h"

namespace quendale {

void AssembleGame(World& world) {
    world.AddScene([](SceneObject& scene) { scene.AddChild("Canvas").Add<Canvas>(); });
    world.LoadScene(0);
}

}  // namespace quendale
