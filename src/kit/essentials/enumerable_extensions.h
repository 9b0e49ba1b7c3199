#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

// A small vocabulary over any sequence. `Filter`, `Map` and `DistinctBy` are lazy; the rest is eager.
namespace quendale::IEnumerableExtensions {

namespace detail {

// Unlike the standard filter view it does not remember where its first element is, so every walk sees the
// source as it is then.
template <class Source, class Predicate>
class Filtered {
public:
    class Iterator {
    public:
        using value_type = std::ranges::range_value_t<Source>;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(Filtered& owner)
            : owner(&owner), place(owner.Next(std::ranges::begin(owner.source))) {}

        decltype(auto) operator*() const { return *place; }
        Iterator& operator++() {
            place = owner->Next(std::move(++place));
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return place == std::ranges::end(owner->source); }

    private:
        Filtered* owner;
        std::ranges::iterator_t<Source> place;
    };

    Filtered(Source source, Predicate predicate)
        : source(std::move(source)), predicate(std::make_unique<Predicate>(std::move(predicate))) {}

    Iterator begin() { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    std::ranges::iterator_t<Source> Next(std::ranges::iterator_t<Source> from) {
        return std::ranges::find_if(std::move(from), std::ranges::end(source), std::ref(*predicate));
    }

    Source source;
    // Behind a pointer, because a lambda cannot be assigned and a sequence must be to be passed on.
    std::unique_ptr<Predicate> predicate;
};

}  // namespace detail

inline constexpr auto Any = [](auto&& list, auto predicate) { return std::ranges::any_of(list, predicate); };
inline constexpr auto All = [](auto&& list, auto predicate) { return std::ranges::all_of(list, predicate); };
inline constexpr auto None = [](auto&& list, auto predicate) {
    return std::ranges::none_of(list, predicate);
};

// The first element that satisfies `wanted`, or equals it; a default one when there is none.
template <std::ranges::input_range List, class Wanted>
std::ranges::range_value_t<List> Find(List&& list, const Wanted& wanted) {
    for (auto&& element : list) {
        if constexpr (std::predicate<const Wanted&, decltype(element)>) {
            if (std::invoke(wanted, element)) return element;
        } else if (element == wanted) {
            return element;
        }
    }
    return {};
}

template <std::ranges::viewable_range List, class Predicate>
auto Filter(List&& list, Predicate predicate) {
    return detail::Filtered<std::views::all_t<List>, Predicate>(std::views::all(std::forward<List>(list)),
                                                                std::move(predicate));
}

template <std::ranges::viewable_range List, class Selector>
auto Map(List&& list, Selector selector) {
    return std::views::transform(std::forward<List>(list), std::move(selector));
}

// The keys that were seen belong to the result, so a second walk of it yields nothing.
template <std::ranges::viewable_range List, class Selector>
auto DistinctBy(List&& list, Selector keySelector) {
    using Key = std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<List>>>;
    return Filter(std::forward<List>(list),
                  [keySelector, seen = std::unordered_set<Key>()](auto&& element) mutable {
                      return seen.insert(std::invoke(keySelector, element)).second;
                  });
}

template <std::ranges::input_range List>
auto ToList(List&& list) {
    std::vector<std::ranges::range_value_t<List>> copy;
    std::ranges::copy(list, std::back_inserter(copy));
    return copy;
}

template <std::ranges::input_range List>
auto ToArray(List&& list) {
    return ToList(list);
}

// The predicate judges the element, not what it is mapped to.
template <std::ranges::input_range List, class Predicate, class Selector>
auto MapFilter(List&& list, Predicate predicate, Selector selector) {
    return ToList(Map(Filter(list, std::move(predicate)), std::move(selector)));
}

template <std::ranges::input_range List>
auto WithoutNull(List&& list) {
    auto present = ToList(list);
    if constexpr (requires { present.front() == nullptr; } &&
                  std::is_constructible_v<bool, decltype(present.front())>) {
        std::erase(present, nullptr);
    }
    return present;
}

// The accumulator takes the element first.
template <std::ranges::input_range List, class Accumulator, class Value>
Value Reduce(List&& list, Accumulator accumulator, Value accumulated) {
    for (auto&& element : list) accumulated = accumulator(element, std::move(accumulated));
    return accumulated;
}

// The action takes the element, or the element and its position.
template <std::ranges::input_range List, class Action>
void ForEach(List&& list, Action action) {
    if constexpr (std::invocable<Action&, std::ranges::range_reference_t<List>, int>) {
        int position = 0;
        for (auto&& element : list) action(element, position++);
    } else {
        std::ranges::for_each(list, std::move(action));
    }
}

}  // namespace quendale::IEnumerableExtensions
