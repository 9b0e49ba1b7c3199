#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/scene/ref.h"
#include "platform/console.h"

namespace quendale {

// Calls its listeners in the order they subscribed. A subscription belongs to an owner and ends with it.
// While it is being raised, listeners may leave, join (they hear the next raise) or destroy the event, and
// one that throws is logged without keeping the others from hearing.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // The listener takes all of the event's arguments or none. It may be a member function of the owner.
    template <std::derived_from<Tracked> Owner, class Listener>
    void Subscribe(Owner& owner, Listener listener) {
        Add(owner, Bind(owner, std::move(listener)), false);
    }

    template <std::derived_from<Tracked> Owner, class Listener>
    void SubscribeOnce(Owner& owner, Listener listener) {
        Add(owner, Bind(owner, std::move(listener)), true);
    }

    // Ends every subscription of this owner.
    void Unsubscribe(const Tracked& owner) {
        for (const auto& subscription : subscriptions) {
            if (subscription->owner.Get() == &owner) subscription->owner = nullptr;
        }
        DropEnded();
    }

    void Clear() {
        for (const auto& subscription : subscriptions) subscription->owner = nullptr;
        subscriptions.clear();
    }

    void Raise(Args... args) {
        DropEnded();
        for (const auto& subscription : std::vector(subscriptions)) {
            if (!subscription->owner) continue;
            if (subscription->once) subscription->owner = nullptr;
            console::Guard("event listener", [&] { subscription->call(args...); });
        }
    }

private:
    using Call = std::function<void(Args...)>;

    struct Subscription {
        Ref<const Tracked> owner;
        Call call;
        bool once;
    };

    template <class Owner, class Listener>
    static Call Bind(Owner& owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            return Bind(owner, std::bind_front(listener, &owner));
        } else if constexpr (std::is_invocable_v<Listener&, Args...>) {
            return listener;
        } else {
            return [listener = std::move(listener)](Args...) mutable { listener(); };
        }
    }

    void Add(const Tracked& owner, Call call, bool once) {
        // Sweeping only when the list would grow keeps subscribing cheap and the list bounded.
        if (subscriptions.size() == subscriptions.capacity()) DropEnded();
        subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(call), once}));
    }

    void DropEnded() {
        std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->owner; });
    }

    std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace quendale
