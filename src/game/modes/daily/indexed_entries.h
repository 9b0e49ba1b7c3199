#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "kit/essentials/save_node.h"

namespace quendale {

// A stored text such as "2;10;1", which describes the item at index 2 of some list.
struct IndexedEntry {
    std::size_t index = 0;
    // Those after the index.
    std::vector<std::string> values;
};

// Skips the texts with another number of values, and those that name no item of the list.
std::vector<IndexedEntry> ReadIndexedEntries(const SaveNode& texts, std::size_t itemCount,
                                             std::size_t valueCount);

}  // namespace quendale
