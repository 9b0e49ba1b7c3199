#pragma once

#include <optional>
#include <vector>

#include "engine/motion/curve.h"
#include "engine/scene/random_source.h"
#include "engine/ui/graphic.h"

namespace quendale {

// What an emitter throws and how that moves, in the emitter's own units, seconds and degrees.
struct ParticleEffect {
    // Each particle draws its own value between the two.
    struct Range {
        float min = 0;
        float max = 0;
    };

    // Each particle picks one of each.
    std::vector<Sprite> sprites{Sprite::Disc()};
    std::vector<Color> colors{kWhite};

    // So many at once, and then `rate` a second for `duration`, which may be infinite.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    // The size of the box around the emitter's centre in which they are born.
    Vec2 area;

    // They leave within a fan that is `spread` wide around `direction`; 90 is upwards.
    float direction = 90;
    float spread = 360;
    Range speed{200, 400};
    // Pulls downwards.
    float gravity = 0;
    // Air resistance: the speed decays at this rate.
    float drag = 0;
    // Particles that spin are born at any angle, the others upright.
    Range spin;
    // Like a scrap of paper, a particle sways this far to each side and turns over as it does.
    float flutter = 0;

    // The width; the height is `aspect` times that.
    Range size{24, 24};
    float aspect = 1;
    // Factors over a particle's life from 0 to 1.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0.7f, 1}, {1, 0}};
    Range lifetime{1, 1};

    bool destroyWhenSpent = false;
};

// Plays its effect from the start each time it is enabled. Its own colour tints all particles.
class ParticleEmitter : public Graphic {
public:
    explicit ParticleEmitter(ParticleEffect effect = {}) : effect(std::move(effect)) {}

    // Read as particles are born and moved, so it may be changed at any time.
    ParticleEffect effect;

    // Starts the effect again; particles in flight go on.
    void Play();
    // Something is in flight or still to be born.
    bool IsPlaying() const { return playing; }

    void Paint(const Painter& painter) const override;
    bool StaysInRect() const override { return false; }

private:
    struct Particle {
        Sprite sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float angle = 0;
        float spin = 0;
        float flutterPhase = 0;
        float flutterRate = 0;
        float size = 0;
        float age = 0;
        float lifetime = 0;
    };

    void OnEnable() override { Play(); }
    void OnDisable() override;
    void OnLateFrame() override;

    void Emit(int count);
    void Move(float seconds);

    std::optional<RandomSource> random;
    std::vector<Particle> particles;
    float elapsed = 0;
    // The fraction of a particle that the rate has earned so far.
    float owed = 0;
    bool playing = false;
};

}  // namespace quendale
