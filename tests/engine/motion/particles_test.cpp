/*
 * Checks particle emitters by what they paint: Painted asks an emitter for its draw items, one for
 * each living particle, and the tests count them or examine the first. World time is stepped by
 * hand, so counts, positions and fades can be worked out beforehand. The last test compares whole
 * runs to show that they repeat.
 */
#include "engine/motion/particles.h"

#include "support/world_test.h"

namespace quendale {
namespace {

using Particles = WorldTest;

std::vector<DrawItem> Painted(const ParticleEmitter& emitter) {
    DrawList list;
    emitter.Paint({.list = list});
    return list.items;
}

TEST_F(Particles, EmitsItsBurstAndRateThenRestsUntilEnabledAgain) {
    // The burst gives 5 at once, and a rate of 21 over half a second gives 10.5, of which 10 are
    // whole: 15 in all.
    auto& emitter = Spawn<ParticleEmitter>(ParticleEffect{.burst = 5, .rate = 21, .duration = 0.5f});
    EXPECT_EQ(Painted(emitter).size(), 5u);
    Wait(0.8);
    EXPECT_EQ(Painted(emitter).size(), 15u);

    Wait(0.8);
    EXPECT_FALSE(emitter.IsPlaying());
    // A spent emitter must leave the picture version alone, or an idle scene would count as
    // changed in each frame.
    const auto spent = world->PictureVersion();
    Frames(5);
    EXPECT_EQ(world->PictureVersion(), spent);

    emitter.effect.destroyWhenSpent = true;
    // Switching off and on starts the effect again with its burst. This time the object goes once
    // the last particle has died.
    emitter.Object().SetActive(false);
    emitter.Object().SetActive(true);
    EXPECT_EQ(Painted(emitter).size(), 5u);
    Wait(2);
    EXPECT_EQ(Root().ChildCount(), 0u);
}

TEST_F(Particles, FlyAsTheEffectSays) {
    const auto& emitter = Spawn<ParticleEmitter>(ParticleEffect{.burst = 1,
                                                                .direction = 0,
                                                                .spread = 0,
                                                                .speed = {100, 100},
                                                                .gravity = 200,
                                                                .sizeOverLife = {{0, 1}, {1, 3}},
                                                                .alphaOverLife = {{0, 1}, {1, 0}},
                                                                .lifetime = {2, 2}});
    // Half of the two-second life has passed. At speed 100 to the right x is 100, and gravity 200
    // has pulled it down by 200 / 2 = 100. Size is midway from 1 to 3, alpha midway from 1 to 0.
    Wait(1);
    const DrawItem item = Painted(emitter).at(0);
    EXPECT_NEAR(item.transform.origin.x, 100, 0.1);
    EXPECT_NEAR(item.transform.origin.y, -100, 2);
    EXPECT_NEAR(item.transform.Scale().x, 2, 0.01);
    EXPECT_NEAR(item.color.a, 0.5, 0.01);
}

TEST_F(Particles, RepeatWithTheSeedAndLeaveTheWorldsRandomNumbersAlone) {
    // Restarts the world, so each run begins alike, and returns the first particle with the
    // world's next seed. Bursts of 3 and 50 need different amounts of randomness, so equal pairs
    // show that none of it is drawn from the world for each particle.
    const auto run = [this](int burst) {
        Restart();
        const auto& emitter = Spawn<ParticleEmitter>(ParticleEffect{.burst = burst, .flutter = 10});
        Frames(10);
        return std::pair(Painted(emitter).at(0), Random().NextSeed());
    };
    const auto few = run(3);
    EXPECT_EQ(run(50), few);
}

}  // namespace
}  // namespace quendale
