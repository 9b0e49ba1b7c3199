#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

namespace quendale {

namespace detail {

std::size_t NextWorldSlot();
// The current world's value in that slot, made on first use.
void* WorldValue(std::size_t slot, const std::function<std::shared_ptr<void>()>& make);

}  // namespace detail

// A static variable of which every world has its own, so that nothing is left over from the last one:
//
//     static inline WorldLocal<Event<>> OnChanged;     OnChanged->Raise();
//     static inline WorldLocal<int> price{60};         *price = 50;
template <class T>
class WorldLocal {
public:
    WorldLocal() : make([] { return std::make_shared<T>(); }) {}
    explicit WorldLocal(T initial)
        : make([initial = std::move(initial)] { return std::make_shared<T>(initial); }) {}
    WorldLocal(const WorldLocal&) = delete;
    WorldLocal& operator=(const WorldLocal&) = delete;

    T& operator*() const { return *static_cast<T*>(detail::WorldValue(slot, make)); }
    T* operator->() const { return &**this; }

private:
    std::size_t slot = detail::NextWorldSlot();
    std::function<std::shared_ptr<void>()> make;
};

}  // namespace quendale
