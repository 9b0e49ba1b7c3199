#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/record.h"

namespace quendale {

// A place in a manager's stored record, to be read while loading: `coins = record["coins"].AsInt(coins)`.
// Nothing here throws. What is missing reads as the fallback. So does a value of the wrong kind, and the file
// is then set aside as damaged, since the next save would overwrite what could not be understood.
class SaveNode {
public:
    explicit SaveNode(Json record, std::filesystem::path file = {});

    SaveNode operator[](std::string_view key) const;
    bool Has(std::string_view key) const { return (*this)[key].Exists(); }
    bool Exists() const { return node != nullptr; }

    // Numbers and flags may also be stored as their texts, and the other way round.
    int AsInt(int fallback = 0) const;
    bool AsBool(bool fallback = false) const;
    std::string AsText(std::string fallback = {}) const;

    // The items of a list, the texts among them, and the keys of an object.
    std::vector<SaveNode> Items() const;
    std::vector<std::string> AsTexts() const;
    std::vector<std::string> Keys() const;

    // For a reader that finds the record senseless by its own rules. The file is set aside once at most.
    void MarkDamaged(std::string_view reason) const;

private:
    struct Source {
        Json record;
        std::filesystem::path file;
    };

    SaveNode At(const Json* child, std::string_view childName) const;
    // Whether the node exists and `fits`; one that exists and does not is damage.
    bool Is(bool fits, std::string_view shape) const;
    template <class T>
    T AsNumber(T fallback, std::optional<T> (*parse)(std::string_view)) const;

    std::shared_ptr<Source> source;
    const Json* node;
    std::string name = "the record";
};

}  // namespace quendale
