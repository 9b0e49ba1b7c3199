#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace quendale {

namespace detail {

// The compiler spells the value at the end of this function's signature: "Suit::Hearts]" for an
// enumerator, "(Suit)7]" for any other.
template <auto value>
constexpr auto SpellEnumerator() {
    std::string_view spelling = __PRETTY_FUNCTION__;
    spelling.remove_suffix(1);
    const std::size_t separator = spelling.find_last_of(":)");
    return spelling[separator] == ':' ? spelling.substr(separator + 1) : std::string_view{};
}

template <class Enum, std::size_t... values>
constexpr auto SpellEnumerators(std::index_sequence<values...>) {
    return std::array{SpellEnumerator<static_cast<Enum>(values)>()...};
}

}  // namespace detail

// The enumerator's own name, for an `enum class` whose values lie in 0..31. Empty for any other value.
template <class Enum>
requires std::is_enum_v<Enum> std::string_view EnumName(Enum value) {
    static constexpr auto kNames = detail::SpellEnumerators<Enum>(std::make_index_sequence<32>{});
    const auto index = static_cast<std::size_t>(value);
    return index < kNames.size() ? kNames[index] : std::string_view{};
}

}  // namespace quendale
