#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quendale {

// What a proofreader would mark on screen, a line each: a raw key, a missing glyph, a text that overflows,
// leaves the display or lies on another, and a control too small for a finger. Only what is inside an object
// named `root` counts, since a popup may cover anything.
std::vector<std::string> BlemishesIn(std::string_view root);

}  // namespace quendale
