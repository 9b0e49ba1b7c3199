#pragma once

#include <string_view>
#include <vector>

namespace quendale {

// Cuts an endless run of levels into chunks: chunk n holds as many as the n-th digit says, and the digits
// repeat. Every answer takes the same time however far along the chunk lies.
class DigitTable {
public:
    explicit DigitTable(std::string_view digits);

    static const DigitTable& NormalLevels();
    static const DigitTable& BonusLevels();

    int Period() const { return static_cast<int>(sums.size()) - 1; }
    int CountIn(int chunk) const;
    // The index, counted over all chunks, of the chunk's first level.
    int FirstIndexOf(int chunk) const;
    int ChunkOf(int levelIndex) const;

private:
    // The sum of the digits before each position, and last of all the digits.
    std::vector<int> sums{0};
};

}  // namespace quendale
