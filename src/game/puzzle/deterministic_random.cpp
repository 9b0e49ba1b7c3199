/*
 * Seeds a generator from the local clock, reduced to the modulus, and hands out the shared one
 * with its fixed seed.
 */
#include "game/puzzle/deterministic_random.h"

#include "engine/scene/world.h"
#include "platform/ticks.h"

namespace quendale {

DeterministicRandom::DeterministicRandom() : DeterministicRandom(ToTicks(LocalNow()) % kModulus) {}

DeterministicRandom& DeterministicRandom::Shared() {
    static const WorldLocal<DeterministicRandom> shared(DeterministicRandom{kSharedSeed});
    return *shared;
}

}  // namespace quendale
