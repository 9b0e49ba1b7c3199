#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world_local.h"

namespace quendale {

struct Language {
    std::string code;
    // The language's own name for itself.
    std::string language;

    bool operator==(const Language&) const = default;
};

namespace Macros {

// The languages on offer. Loading the level data replaces them with the rows of the alphabet table.
extern WorldLocal<std::vector<Language>> languages;

// The language's display name; empty for an unknown code.
std::string GetLanguageExtended(std::string_view code);

}  // namespace Macros

}  // namespace quendale
