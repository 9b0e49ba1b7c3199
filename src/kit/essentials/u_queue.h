#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace quendale {

// A first-in-first-out queue in which every item has a key and a key occurs at most once. Every operation
// takes constant time, and what is not there reads as a default `V`.
template <class K, class V>
class UQueue {
public:
    UQueue() = default;
    UQueue(UQueue&&) noexcept = default;
    UQueue& operator=(UQueue&&) noexcept = default;

    std::size_t Count() const { return places.size(); }
    bool Contains(const K& key) const { return places.contains(key); }

    V operator[](const K& key) const {
        const auto place = places.find(key);
        return place == places.end() ? V{} : place->second->second;
    }

    // A key that is queued already takes the new item, and goes to the back unless `replace` keeps its place.
    void Enqueue(const K& key, V item, bool replace = false) {
        const auto place = places.find(key);
        if (place == places.end()) {
            places.emplace(key, entries.emplace(entries.end(), key, std::move(item)));
            return;
        }
        place->second->second = std::move(item);
        if (!replace) entries.splice(entries.end(), entries, place->second);
    }

    V Dequeue() {
        if (entries.empty()) return V{};
        V item = std::move(entries.front().second);
        places.erase(entries.front().first);
        entries.pop_front();
        return item;
    }

    void Remove(const K& key) {
        if (const auto place = places.extract(key)) entries.erase(place.mapped());
    }

private:
    using Entries = std::list<std::pair<K, V>>;

    Entries entries;
    std::unordered_map<K, typename Entries::iterator> places;
};

}  // namespace quendale
