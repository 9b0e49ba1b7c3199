#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace quendale {

// Uniform random numbers. The same seed gives the same numbers on every platform.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : engine(seed) {}

    std::uint64_t NextSeed() { return engine(); }

    // From `min` up to but excluding `max`; `min` when that range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
        return static_cast<int>(min + static_cast<std::int64_t>(engine() % span));
    }

    float Between(float min, float max) {
        constexpr int kMantissaBits = 24;
        const auto unit = static_cast<float>(engine() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
        return min + (max - min) * unit;
    }

    // One element of a list that is not empty.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list.at(Range(0, static_cast<int>(std::size(list))));
    }

private:
    std::mt19937_64 engine;
};

}  // namespace quendale
