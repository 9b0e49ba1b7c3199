#pragma once

#include <functional>
#include <map>
#include <ranges>
#include <utility>

namespace quendale {

// The models behind a long list, each made when its position is first asked for.
template <class Model>
class LazyList {
public:
    explicit LazyList(std::function<Model(int)> make) : make(std::move(make)) {}

    // Stays valid until the model is dropped.
    Model& GetOrCreate(int index) {
        const auto found = models.find(index);
        return (found != models.end() ? found : models.emplace(index, make(index)).first)->second;
    }
    auto Existing() { return models | std::views::values; }

    // Drops the models from this position on, as an insert or a removal there calls for.
    void DropFrom(int index) { models.erase(models.lower_bound(index), models.end()); }
    void Clear() { models.clear(); }

private:
    std::function<Model(int)> make;
    std::map<int, Model> models;
};

}  // namespace quendale
