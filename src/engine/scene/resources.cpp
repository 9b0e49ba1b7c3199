/*
 * Looks up asset files below one folder and keeps templates in a map by name. File lookups go to
 * the disk on each call, and a missing file or folder yields nothing or an empty list.
 */
#include "engine/scene/resources.h"

#include <algorithm>

#include "platform/files.h"

namespace quendale {

std::optional<std::filesystem::path> Resources::FindFile(std::string_view name) const {
    const std::filesystem::path relative(name);
    // Joining an absolute path would discard `folder`. The count compares whole path elements, so
    // "a/../b" is refused but "a..b" is not.
    if (relative.is_absolute() || std::ranges::count(relative, "..") > 0) return std::nullopt;
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(folder / relative, ignored)) return std::nullopt;
    return folder / relative;
}

std::optional<std::string> Resources::ReadText(std::string_view name) const {
    const auto file = FindFile(name);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view subfolder, std::string_view extension) const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder / subfolder, ignored)) {
        if (entry.path().extension() == extension) names.push_back(entry.path().stem());
    }
    // Directory iteration has no specified order.
    std::ranges::sort(names);
    return names;
}

void Resources::AddTemplate(ObjectTemplate recipe) {
    const std::string name = recipe.name;
    // A second template of the same name replaces the first in place, so pointers from
    // FindTemplate stay valid but see the new contents.
    templates[name] = std::move(recipe);
}

const ObjectTemplate* Resources::FindTemplate(std::string_view name) const {
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second;
}

}  // namespace quendale
