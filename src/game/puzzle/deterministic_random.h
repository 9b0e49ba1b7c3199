#pragma once

#include <cstdint>

namespace quendale {

// A linear congruential generator for whatever must come out the same on every device and at every start.
// Its constants, its users' seeds and the order of their draws decide the campaign that every player sees.
class DeterministicRandom {
public:
    explicit constexpr DeterministicRandom(std::int64_t seed) : seed(seed), last(seed) {}
    // Seeded from the wall clock.
    DeterministicRandom();

    // The generator of callers that bring none of their own.
    static DeterministicRandom& Shared();
    // Moves the shared generator to that state. Its `ResetSeed` still leads back to the start.
    static void ResetSeedTo(std::int64_t state) { Shared().last = state; }

    constexpr std::int64_t Next() { return last = (last % kModulus * kMultiplier + kIncrement) % kModulus; }
    // Below `max`. A `max` of 0 sets no limit.
    constexpr std::int64_t Next(std::int64_t max) { return max == 0 ? Next() : Next() % max; }
    constexpr int NextInt(int max) { return static_cast<int>(Next(max)); }
    // From `min` up to but excluding `max`.
    constexpr int Range(int min, int max) { return static_cast<int>(min + Next(std::int64_t{max} - min)); }

    constexpr void ResetSeed() { last = seed; }
    constexpr void ResetSeed(std::int64_t newSeed) { last = seed = newSeed; }

private:
    static constexpr std::int64_t kSharedSeed = 123456789;
    static constexpr std::int64_t kMultiplier = 1664525;
    static constexpr std::int64_t kIncrement = 1013904223;
    static constexpr std::int64_t kModulus = std::int64_t{1} << 32;

    std::int64_t seed;
    std::int64_t last;
};

}  // namespace quendale
