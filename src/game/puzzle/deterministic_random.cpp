#include "game/puzzle/deterministic_random.h"

#include "engine/scene/world.h"

namespace quendale {

DeterministicRandom::DeterministicRandom()
    : DeterministicRandom(LocalNow().time_since_epoch().count() % kModulus) {}

DeterministicRandom& DeterministicRandom::Shared() {
    static const WorldLocal<DeterministicRandom> shared(DeterministicRandom{kSharedSeed});
    return *shared;
}

}  // namespace quendale
