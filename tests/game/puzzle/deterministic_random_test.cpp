/*
 * Pins the generator's output for given seeds, so that a change to its arithmetic shows up as a
 * failing number, and checks that processing the level data restarts the shared generator.
 */
#include "game/puzzle/deterministic_random.h"

#include "puzzle_test.h"

namespace quendale {
namespace {

TEST(DeterministicRandom, KeepsItsSequences) {
    DeterministicRandom generator(0);
    EXPECT_EQ(generator.Next(), 1013904223);
    EXPECT_EQ(generator.Next(), 1196435762);
    EXPECT_EQ(generator.Next(), 3519870697);

    generator.ResetSeed();
    EXPECT_EQ(generator.Range(12, 15), 12 + 1013904223 % 3);
    EXPECT_EQ(generator.Next(1000), 762);
    EXPECT_EQ(generator.NextInt(0), 3519870697 - 4294967296);

    generator.ResetSeed(5);
    EXPECT_EQ(generator.NextInt(3), 2);
    // Without an argument the reset goes back to the latest seed, here 5; 1022226848 % 3 is 2, as
    // drawn above.
    generator.ResetSeed();
    EXPECT_EQ(generator.Next(), 1022226848);
}

using SharedRandom = PuzzleTest;

TEST_F(SharedRandom, StartsOverWhenTheLevelDataIsProcessed) {
    DeterministicRandom::ResetSeedTo(0);
    EXPECT_EQ(DeterministicRandom::Shared().Next(), 1013904223);
    data.ProcessData();
    EXPECT_EQ(DeterministicRandom::Shared().Next(), 920370032);
    EXPECT_EQ(DeterministicRandom::Shared().Next(), 3761641487);
}

}  // namespace
}  // namespace quendale
