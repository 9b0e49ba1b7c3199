#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/scene/random_source.h"

namespace quendale {

// Spoils a good sample a little. Most edits keep the shape of JSON and of separated fields, so that the
// result gets past the parser to the code that believes it.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    std::string Spoil(std::string text);

private:
    void EditBytes(std::string& text);
    void ReplaceNumber(std::string& text);
    void ReplaceField(std::string& text);
    void ReplaceGroup(std::string& text);
    // Any place from the start of the text to its end.
    std::size_t PlaceIn(const std::string& text);

    RandomSource random;
};

}  // namespace quendale
