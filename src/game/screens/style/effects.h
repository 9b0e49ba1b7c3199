#pragma once

#include <string>

#include "engine/motion/particles.h"
#include "engine/scene/scene_object.h"

// The game's particle effects. Each plays whenever its object becomes active.
namespace quendale {

// A puff of glints that spreads about `reach` units.
ParticleEffect Sparkles(float reach, int count = 16);
// Scraps in the tile colours, thrown high from the emitter to flutter down over the whole screen.
ParticleEffect Confetti();
// Coins that leap up and fall.
ParticleEffect CoinFountain();

// An inactive emitter at a point of its parent, to be switched on.
SceneObject& Particles(SceneObject& parent, std::string name, ParticleEffect effect,
                       const Placement& place = {});
// An emitter that removes itself when it is spent.
ObjectTemplate ParticlesTemplate(std::string name, ParticleEffect effect);

}  // namespace quendale
