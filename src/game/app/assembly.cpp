/*
 * Sets the background colour and registers both scene builders before it asks for the splash
 * scene.
 */
#include "game/app/assembly.h"

#include "game/app/main_scene.h"
#include "game/app/splash_manager.h"
#include "game/screens/style/paint.h"

namespace quendale {

void AssembleGame(World& world) {
    world.SetBackgroundColor(ColorOf(Role::Background));
    world.AddScene(BuildSplash);
    world.AddScene(BuildMainScene);
    world.LoadScene(kSplashScene);
}

}  // namespace quendale
