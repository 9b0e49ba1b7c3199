#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The serialiser of plain records. A record lists its stored fields once, in their stored order:
//
//     template <class Visitor>
//     void Fields(Visitor& field) {
//         field("name", name);
//         field("scores", scores);
//     }
//
// A field is a bool, a number, an enum (stored as its integer), a string, another record, or a vector or
// optional of these. `OnBeforeSerialize() const` and `OnAfterDeserialize()` are called where a record has
// them.
namespace quendale {

using Json = nlohmann::ordered_json;

// A text that is not JSON, or JSON that is not the record it should be.
class RecordError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Throws `RecordError`, also for nesting so deep that walking it could exhaust the stack.
Json ParseJson(std::string_view text);

// A number of any form as a `T`, its fraction dropped for an integer. Nothing when it is no number or too
// large.
template <class T>
std::optional<T> NumberOf(const Json& node) {
    using Limits = std::numeric_limits<T>;
    if (!node.is_number()) return std::nullopt;
    const auto real = node.get<double>();
    if constexpr (std::floating_point<T>) {
        if (std::abs(real) <= Limits::max()) return static_cast<T>(real);
    } else if (node.is_number_unsigned()) {
        if (std::in_range<T>(node.get<std::uint64_t>())) return node.get<T>();
    } else if (node.is_number_integer()) {
        if (std::in_range<T>(node.get<std::int64_t>())) return node.get<T>();
    } else if (real >= static_cast<double>(Limits::min()) && real < std::ldexp(1.0, Limits::digits)) {
        return static_cast<T>(real);
    }
    return std::nullopt;
}

namespace detail {

// Writes straight to text: a long list of records would spend most of its time building a tree.
class RecordWriter {
public:
    template <class T>
    void operator()(std::string_view name, const T& value) {
        text += '"';
        text += name;
        text += "\":";
        Write(value);
        text += ',';
    }

    template <class T>
    void Write(const T& value) {
        if constexpr (std::same_as<T, bool>) {
            text += value ? "true" : "false";
        } else if constexpr (std::is_enum_v<T>) {
            WriteNumber(static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (std::is_arithmetic_v<T>) {
            WriteNumber(value);
        } else {
            if constexpr (requires { value.OnBeforeSerialize(); }) value.OnBeforeSerialize();
            text += '{';
            // The one list of fields serves reading too, so it cannot be const. This visitor changes nothing.
            const_cast<T&>(value).Fields(*this);
            Close('}');
        }
    }

    void Write(const std::string& value);

    template <class T>
    void Write(const std::optional<T>& value) {
        if (value) return Write(*value);
        text += "null";
    }

    template <class T>
    void Write(const std::vector<T>& items) {
        text += '[';
        for (const T& item : items) {
            Write(item);
            text += ',';
        }
        Close(']');
    }

    std::string text;

private:
    template <class T>
    void WriteNumber(T value) {
        if constexpr (std::floating_point<T>) {
            if (!std::isfinite(value)) return Write(std::optional<int>());
        }
        std::array<char, 32> digits;
        const char* end = std::to_chars(digits.begin(), digits.end(), value).ptr;
        text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }

    void Close(char bracket);
};

class RecordReader {
public:
    explicit RecordReader(const Json& node, std::string_view name = "the record") : node(node), name(name) {}

    template <class T>
    void operator()(std::string_view field, T& value) const {
        const auto member = node.find(field);
        if (member != node.end() && !member->is_null()) RecordReader(*member, field).Read(value);
    }

    template <class T>
    void operator()(std::string_view field, std::optional<T>& value) const {
        if (const auto member = node.find(field); member != node.end())
            RecordReader(*member, field).Read(value);
    }

    template <class T>
    void Read(T& value) const {
        if constexpr (std::same_as<T, bool>) {
            Expect(node.is_boolean(), "true or false");
            value = node.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(ReadNumber<std::underlying_type_t<T>>());
        } else if constexpr (std::is_arithmetic_v<T>) {
            value = ReadNumber<T>();
        } else {
            Expect(node.is_object(), "an object");
            value.Fields(*this);
            if constexpr (requires { value.OnAfterDeserialize(); }) value.OnAfterDeserialize();
        }
    }

    void Read(std::string& value) const;

    template <class T>
    void Read(std::optional<T>& value) const {
        if (node.is_null()) return value.reset();
        Read(value.emplace());
    }

    template <class T>
    void Read(std::vector<T>& items) const {
        Expect(node.is_array(), "a list");
        items.clear();
        items.reserve(node.size());
        for (const Json& element : node) {
            T item{};
            RecordReader(element, name).Read(item);
            items.push_back(std::move(item));
        }
    }

private:
    template <class T>
    T ReadNumber() const {
        const std::optional<T> number = NumberOf<T>(node);
        Expect(number.has_value(), "a number in range");
        return *number;
    }

    void Expect(bool holds, std::string_view shape) const;

    const Json& node;
    std::string_view name;
};

}  // namespace detail

// Compact JSON. An absent optional and a number that is not finite are written as null.
template <class T>
std::string ToJsonText(const T& record) {
    detail::RecordWriter writer;
    writer.Write(record);
    return std::move(writer.text);
}

// Fields that are missing or null keep their defaults, and unknown members are ignored. Throws `RecordError`
// for a value of the wrong kind.
template <class T>
T FromJson(const Json& node) {
    T record{};
    detail::RecordReader(node).Read(record);
    return record;
}

template <class T>
T FromJsonText(std::string_view text) {
    return FromJson<T>(ParseJson(text));
}

}  // namespace quendale
