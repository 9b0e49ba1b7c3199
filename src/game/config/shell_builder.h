#pragma once

#include "engine/scene/scene_object.h"

namespace quendale {

class BackgroundManager;
class FirebaseManager;

// Adds the managers that the rest of the game stands on, each on an object of its own and in the order they
// need each other: themes, texts, analytics, sound, settings, remote values and the outside services. The
// scene must have a `SaveManager`. Returns the one manager that has hooks to fill.
FirebaseManager& BuildShell(SceneObject& scene);

// Fills `parent` with the themed pattern that lies behind the menus.
BackgroundManager& BuildMenuBackground(SceneObject& parent);

}  // namespace quendale
