#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quendale {

// A hash map that a plain record can hold: it is stored as the two lists "keys" and "values". It walks its
// entries in the order they were added, and adding or removing one may move the others.
template <class K, class V>
class UDictionary {
public:
    using Entry = std::pair<K, V>;

    UDictionary() = default;
    UDictionary(std::initializer_list<Entry> initial) {
        for (const auto& [key, value] : initial) Add(key, value);
    }

    std::size_t Count() const { return entries.size(); }
    bool ContainsKey(const K& key) const { return positions.contains(key); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // Null for a key that is not there.
    const V* Find(const K& key) const {
        const auto position = positions.find(key);
        return position == positions.end() ? nullptr : &entries[position->second].second;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    // Adds a default value for a key that is not there.
    V& operator[](const K& key) {
        if (!ContainsKey(key)) Add(key, V{});
        return *Find(key);
    }

    // Throws for a key that is there already.
    void Add(const K& key, V value) {
        if (!positions.emplace(key, entries.size()).second) {
            throw std::invalid_argument("an entry with the same key has already been added");
        }
        entries.emplace_back(key, std::move(value));
    }

    bool Remove(const K& key) {
        const auto removed = positions.extract(key);
        if (!removed) return false;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
        for (std::size_t i = removed.mapped(); i < entries.size(); ++i) positions[entries[i].first] = i;
        return true;
    }

    void Clear() {
        entries.clear();
        positions.clear();
    }

    // The stored lists, as of the last store or load. A pair added to them reaches the map with the next
    // load.
    const std::vector<K>& Keys() const { return keys; }
    const std::vector<V>& Values() const { return values; }
    void Add(Entry pair) {
        keys.push_back(std::move(pair.first));
        values.push_back(std::move(pair.second));
    }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("keys", keys);
        field("values", values);
    }

    void OnBeforeSerialize() const {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : entries) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        Clear();
        if (keys.size() != values.size()) {
            throw std::invalid_argument(fmt::format(
                "there are {} keys and {} values after deserialization. Make sure that both key and "
                "value types are serializable.",
                keys.size(), values.size()));
        }
        for (std::size_t i = 0; i < keys.size(); ++i) Add(keys[i], values[i]);
    }

private:
    std::vector<Entry> entries;
    std::unordered_map<K, std::size_t> positions;
    mutable std::vector<K> keys;
    mutable std::vector<V> values;
};

template <class K, class V>
using TVRNDictionary = UDictionary<K, V>;
template <class K, class V>
using SDictionary = UDictionary<K, V>;

}  // namespace quendale
