/*
 * Checks that EnumName gives an enumerator's spelling, and an empty string below, between and
 * above the declared values.
 */
#include "platform/enum_name.h"

#include <gtest/gtest.h>

namespace quendale {
namespace {

enum class Suit { Hearts, WILD_CARD_2 = 31 };

TEST(EnumName, SpellsEnumeratorsAndNothingElse) {
    EXPECT_EQ(EnumName(Suit::Hearts), "Hearts");
    EXPECT_EQ(EnumName(Suit::WILD_CARD_2), "WILD_CARD_2");
    for (const int value : {-1, 1, 32}) EXPECT_EQ(EnumName(static_cast<Suit>(value)), "") << value;
}

}  // namespace
}  // namespace quendale
