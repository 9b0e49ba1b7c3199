#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace quendale {

// What the program ships with, found by name: the files of the asset folder and the named templates.
class Resources {
public:
    explicit Resources(std::filesystem::path folder) : folder(std::move(folder)) {}

    // Nothing when there is no such file, or the name leads out of the asset folder.
    std::optional<std::filesystem::path> FindFile(std::string_view name) const;
    std::optional<std::string> ReadText(std::string_view name) const;
    // The sorted names, without the extension, of a folder's files that end in it (".json").
    std::vector<std::string> List(std::string_view subfolder, std::string_view extension) const;
    // Holds the content bundles and the other files that are read by path.
    std::filesystem::path StreamingFolder() const { return folder / "streaming"; }

    void AddTemplate(ObjectTemplate recipe);
    const ObjectTemplate* FindTemplate(std::string_view name) const;

private:
    std::filesystem::path folder;
    std::map<std::string, ObjectTemplate, std::less<>> templates;
};

}  // namespace quendale
