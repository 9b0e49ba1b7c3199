/*
 * Describes particle effects as plain data and wraps them in emitters. `Particles` places an
 * emitter in the scene for repeated use, while `ParticlesTemplate` makes a recipe for emitters
 * that go away by themselves.
 */
#include "game/screens/style/effects.h"

#include "game/screens/style/boxes.h"

namespace quendale {

// With drag in proportion to speed, a particle travels at most speed / drag. A reach of 100 gives
// speeds of 225 to 500, and so distances of up to 45 to 100.
ParticleEffect Sparkles(float reach, int count) {
    constexpr float kDrag = 5;
    // A reach of 100 gives 35. The limits take over below about 69 and above about 183.
    const float largest = std::clamp(reach * 0.35f, 24.0f, 64.0f);
    return {.sprites = {LoadSprite("Particles/spark"), LoadSprite("Particles/spark"), LoadSprite("star")},
            .colors = {kCoinColor, kStarColor},
            .burst = count,
            .speed = {reach * kDrag * 0.45f, reach * kDrag},
            .drag = kDrag,
            .spin = {-200, 200},
            .size = {largest / 2, largest},
            .sizeOverLife = {{0, 0.4f}, {0.2f, 1, Ease::Out}, {1, 0.2f, Ease::In}},
            .lifetime = {0.45f, 0.8f}};
}

ParticleEffect Confetti() {
    return {.sprites = {LoadSprite("Particles/confetti")},
            .colors = {kTileColors.begin(), kTileColors.end()},
            .burst = 70,
            .rate = 160,
            .duration = 0.3f,
            .area = {240, 40},
            .spread = 100,
            .speed = {900, 2900},
            .gravity = 1300,
            .drag = 2.4f,
            .spin = {-300, 300},
            .flutter = 26,
            .size = {26, 44},
            .lifetime = {1.7f, 2.4f}};
}

// The burst of 10 and 30 a second for 0.4 seconds make about 22 coins.
ParticleEffect CoinFountain() {
    return {.sprites = {LoadSprite("coin")},
            .burst = 10,
            .rate = 30,
            .duration = 0.4f,
            .spread = 80,
            .speed = {700, 1300},
            .gravity = 2600,
            .size = {40, 68},
            .lifetime = {0.8f, 1.1f}};
}

SceneObject& Particles(SceneObject& parent, std::string name, ParticleEffect effect, const Placement& place) {
    SceneObject& emitter = Box(parent, std::move(name), {.place = place});
    // Switched off before the emitter is added, so that the effect does not play while the screen
    // is being built.
    emitter.SetActive(false);
    emitter.Add<ParticleEmitter>(std::move(effect));
    return emitter;
}

ObjectTemplate ParticlesTemplate(std::string name, ParticleEffect effect) {
    effect.destroyWhenSpent = true;
    // The effect is captured by value and copied into each emitter, so one template can serve many
    // times.
    return {std::move(name), [effect](SceneObject& emitter) { emitter.Add<ParticleEmitter>(effect); }};
}

}  // namespace quendale
