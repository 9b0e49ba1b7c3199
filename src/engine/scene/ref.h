#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace quendale {

// The base of whatever a `Ref` can point at or a subscription can belong to. A plain class that only wants
// to subscribe to events can hold one as a member.
class Tracked {
public:
    Tracked() = default;
    ~Tracked() { Expire(); }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    // From here on every `Ref` to this reads as absent, even though its memory may linger.
    void Expire() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A weak handle: absent when empty and once its target is destroyed. Following an absent one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target(target), alive(target ? static_cast<const Tracked*>(target)->alive : nullptr) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* present = Get()) return *present;
        throw std::logic_error("followed an absent reference");
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace quendale
