#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace quendale {

// Content that ships together: a folder whose files are its assets.
class ContentBundle {
public:
    // Nothing when the folder is missing or cannot be read.
    static std::optional<ContentBundle> Open(const std::filesystem::path& folder);

    // The file of an asset, named with or without its extension.
    std::optional<std::filesystem::path> FindAsset(std::string_view name) const;

private:
    std::vector<std::filesystem::path> files;
};

}  // namespace quendale
