#pragma once

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/scene/world.h"

namespace quendale::ListExtensions {

// The action may remove an element, which skips nothing that is left, and append some, which are visited too.
// For lists of pointers or handles.
template <class List, class Action>
void ForEachRemovalSafe(List& list, Action action) {
    for (std::size_t i = 0; i < list.size();) {
        const auto visited = list[i];
        const std::size_t countBefore = list.size();
        action(visited);

        const bool anotherMovedIn = list.size() < countBefore && i < list.size() && list[i] != visited;
        if (!anotherMovedIn) ++i;
    }
}

// `reduce` takes the element, the value so far and the position. Throws if it changes the list's length.
template <class List, class ReduceFunction, class Value>
Value Reduce(const List& list, ReduceFunction reduce, Value accumulated) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        accumulated = reduce(list[i], std::move(accumulated), static_cast<int>(i));
        if (list.size() != count) throw std::logic_error("the list changed while it was walked");
    }
    return accumulated;
}

// Every element leaves its place. Draws from the world's random source.
template <class List>
void Shuffle(List& list) {
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        std::swap(list[Random().Range(0, last)], list[last]);
    }
}

}  // namespace quendale::ListExtensions
