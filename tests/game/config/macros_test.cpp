#include "game/config/macros.h"

#include <gtest/gtest.h>

namespace quendale {
namespace {

// FNV-1a, which unlike `std::hash` is the same everywhere.
std::uint32_t Fingerprint(std::string_view digits) {
    std::uint32_t hash = 2166136261;
    for (const char digit : digits) hash = (hash ^ static_cast<unsigned char>(digit)) * 16777619;
    return hash;
}

TEST(Macros, TheDigitTablesThatSavedProgressRestsOnAreUnchanged) {
    EXPECT_EQ(Fingerprint(Macros::levelsSeed), 3248957402u);
    EXPECT_EQ(Fingerprint(Macros::bonusSeed), 1877905u);
}

}  // namespace
}  // namespace quendale
