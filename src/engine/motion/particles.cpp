/*
 * Simulates and draws short-lived sprites. Play starts the clock and emits the burst; each late
 * frame then moves what is in flight, emits what the rate has earned and works out whether
 * anything is left to do. Paint changes no particle: it derives sway, size and alpha from the age.
 */
#include "engine/motion/particles.h"

#include "engine/scene/world.h"

namespace quendale {
namespace {

constexpr float kFullTurn = 360;
// Degrees of the sway's cycle a second.
constexpr ParticleEffect::Range kFlutterRate{240, 520};

}  // namespace

void ParticleEmitter::Play() {
    if (!IsActiveAndEnabled()) return;
    // Seeded once, so that a second Play goes on in the same random sequence. Emit needs it to be
    // set.
    if (!random) random.emplace(Random().NextSeed());
    playing = true;
    elapsed = owed = 0;
    Emit(effect.burst);
    InvalidatePicture();
}

void ParticleEmitter::Paint(const Painter& painter) const {
    const Vec2 centre = Transform().LocalRect().Centre();
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float phase = (particle.flutterPhase + particle.flutterRate * particle.age) * kRadiansPerDegree;
        // Less the sine at birth, so that a particle starts where it was born whatever its phase.
        // Born at a phase of 90, it sways between -2 and 0 times the flutter.
        const float sway =
            effect.flutter * (std::sin(phase) - std::sin(particle.flutterPhase * kRadiansPerDegree));
        const float turnedOver = effect.flutter > 0 ? std::cos(phase) : 1;
        // Scaled as a whole, so that the sprite is rasterised at one size for all of the particle's life.
        const Vec2 scale = Vec2{1, std::abs(turnedOver)} * effect.sizeOverLife.Evaluate(life);

        Painter placed = painter;
        placed.transform = painter.transform *
                           Affine::From(centre + particle.position + Vec2{sway, 0}, scale, particle.angle);
        placed.alpha *= effect.alphaOverLife.Evaluate(life);
        placed.Draw(SpriteShape{particle.sprite, Rect::Around({}, Vec2{1, effect.aspect} * particle.size)},
                    particle.color * Tint());
    }
}

void ParticleEmitter::OnDisable() {
    particles.clear();
    playing = false;
}

void ParticleEmitter::OnLateFrame() {
    if (!playing) return;
    const float seconds = Time().delta;
    // Comes before Move, which may remove the last particles: the picture that still shows them
    // must be replaced.
    if (!particles.empty()) InvalidatePicture();
    Move(seconds);

    // Only the part of the frame within the duration earns particles. At a rate of 100, 0.01 s
    // before the end, a frame of 0.05 s earns 1 and not 5.
    owed += effect.rate * std::clamp(effect.duration - elapsed, 0.0f, seconds);
    elapsed += seconds;
    // Of 2.7 owed, 2 are born now and 0.7 is carried over, so that a low rate still adds up over
    // short frames.
    const float due = std::floor(owed);
    owed -= due;
    Emit(static_cast<int>(due));

    playing = !particles.empty() || elapsed < effect.duration;
    if (!playing && effect.destroyWhenSpent) Object().Destroy();
}

void ParticleEmitter::Emit(int count) {
    if (effect.sprites.empty() || effect.colors.empty()) return;
    const auto draw = [this](ParticleEffect::Range range) { return random->Between(range.min, range.max); };
    const auto around = [this](float width) { return random->Between(-width / 2, width / 2); };
    const bool spins = effect.spin.min != 0 || effect.spin.max != 0;

    for (int born = 0; born < count; ++born) {
        const float heading = (effect.direction + around(effect.spread)) * kRadiansPerDegree;
        const Particle particle{.sprite = random->Pick(effect.sprites),
                                .color = random->Pick(effect.colors),
                                .position = {around(effect.area.x), around(effect.area.y)},
                                .velocity = Vec2{std::cos(heading), std::sin(heading)} * draw(effect.speed),
                                .angle = spins ? around(kFullTurn) : 0,
                                .spin = draw(effect.spin),
                                .flutterPhase = around(kFullTurn),
                                .flutterRate = draw(kFlutterRate),
                                .size = draw(effect.size),
                                .lifetime = draw(effect.lifetime)};
        // Paint divides by the lifetime, also in the frame of birth.
        if (!particle.sprite || particle.lifetime <= 0) continue;
        particles.push_back(particle);
        InvalidatePicture();
    }
}

void ParticleEmitter::Move(float seconds) {
    // Exponential, so that the decay does not depend on the frame rate: two steps of 0.05 s slow a
    // particle as much as one of 0.1 s.
    const float kept = std::exp(-effect.drag * seconds);
    for (Particle& particle : particles) {
        particle.velocity = particle.velocity * kept - Vec2{0, effect.gravity * seconds};
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

}  // namespace quendale
