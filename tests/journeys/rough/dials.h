#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/text.h"

// The tests of this folder are short and the same at every run. The environment turns them into a search:
//
//     QUENDALE_EFFORT=100 QUENDALE_SEED=7 build/sanitize/test_journeys --gtest_filter='*RandomPlay*'
//
// QUENDALE_TRACE=1 prints each step before it is taken, for a fault that ends the process or never ends.
namespace quendale::dials {

inline int Read(const char* variable, int usual) {
    const char* value = std::getenv(variable);
    return value ? ParseInt(value).value() : usual;
}

inline int Times(int usual) {
    return usual * Read("QUENDALE_EFFORT", 1);
}

inline std::uint64_t Seed() {
    return static_cast<std::uint64_t>(Read("QUENDALE_SEED", 1));
}

inline void Trace(std::string_view step) {
    if (Read("QUENDALE_TRACE", 0) != 0) fmt::print(stderr, "{}\n", step);
}

}  // namespace quendale::dials
