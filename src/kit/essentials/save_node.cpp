/*
 * Walks a parsed record and reads values from it with fallbacks. Places made from one another
 * share a single `Source`, which keeps the JSON alive under their bare node pointers and holds the
 * path to set aside. Lookups and conversions pass through `Is`, which tells a missing value from a
 * misshapen one.
 */
#include "kit/essentials/save_node.h"

#include <fmt/format.h>

#include <utility>

#include "platform/files.h"
#include "platform/text.h"

namespace quendale {

// `source` is declared before `node`, so it is ready when `node` takes the record's address.
SaveNode::SaveNode(Json record, std::filesystem::path file)
    : source(std::make_shared<Source>(std::move(record), std::move(file))), node(&source->record) {}

SaveNode SaveNode::operator[](std::string_view key) const {
    if (!Is(node && node->is_object(), "an object")) return At(nullptr, key);
    const auto member = node->find(key);
    // A missing key gives a place without a node, so a chain of lookups can go on and end in the
    // fallback.
    return At(member == node->end() ? nullptr : &*member, key);
}

int SaveNode::AsInt(int fallback) const {
    return AsNumber(fallback, ParseInt);
}

bool SaveNode::AsBool(bool fallback) const {
    const std::string word = ToLower(AsText());
    // A stored number 1 arrives as the text "1" and counts as true; a 2 is damage and gives the
    // fallback.
    const bool yes = word == "true" || word == "1";
    return Is(yes || word == "false" || word == "0", "true or false") ? yes : fallback;
}

std::string SaveNode::AsText(std::string fallback) const {
    // A JSON null exists but is no plain value, so it counts as damage.
    if (!Is(node && node->is_primitive() && !node->is_null(), "a plain value")) return fallback;
    return node->is_string() ? node->get<std::string>() : node->dump();
}

std::vector<SaveNode> SaveNode::Items() const {
    std::vector<SaveNode> items;
    if (Is(node && node->is_array(), "a list")) {
        for (const Json& item : *node) items.push_back(At(&item, name));
    }
    return items;
}

std::vector<std::string> SaveNode::AsTexts() const {
    std::vector<std::string> texts;
    for (const SaveNode& item : Items()) {
        if (item.Is(item.node->is_string() || item.node->is_number(), "a list of texts"))
            texts.push_back(item.AsText());
    }
    return texts;
}

std::vector<std::string> SaveNode::Keys() const {
    std::vector<std::string> keys;
    if (Is(node && node->is_object(), "an object")) {
        for (const auto& member : node->items()) keys.push_back(member.key());
    }
    return keys;
}

void SaveNode::MarkDamaged(std::string_view reason) const {
    // Emptying the shared path first means that later damage, found from whichever place, does
    // nothing.
    if (!source->file.empty()) SetAsideDamaged(std::exchange(source->file, {}), reason);
}

SaveNode SaveNode::At(const Json* child, std::string_view childName) const {
    SaveNode place = *this;
    place.node = child;
    place.name = childName;
    return place;
}

bool SaveNode::Is(bool fits, std::string_view shape) const {
    if (node && !fits) MarkDamaged(fmt::format("{} is not {}", name, shape));
    return node && fits;
}

template <class T>
T SaveNode::AsNumber(T fallback, std::optional<T> (*parse)(std::string_view)) const {
    if (!node) return fallback;
    // Texts are parsed and other values converted; no result, as for a number out of range, is
    // damage.
    const std::optional<T> number = node->is_string() ? parse(AsText()) : NumberOf<T>(*node);
    return Is(number.has_value(), "a number in range") ? *number : fallback;
}

}  // namespace quendale
