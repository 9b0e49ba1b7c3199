/*
 * Lists a folder's regular files once, on opening, and finds assets in that list.
 */
#include "engine/scene/content_bundle.h"

#include <algorithm>

namespace quendale {

std::optional<ContentBundle> ContentBundle::Open(const std::filesystem::path& folder) {
    std::error_code error;
    ContentBundle bundle;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file()) bundle.files.push_back(entry.path());
    }
    if (error) return std::nullopt;
    // Directory order is unspecified; sorting makes the first match predictable, so "logo" finds
    // logo.png before logo.svg.
    std::ranges::sort(bundle.files);
    return bundle;
}

std::optional<std::filesystem::path> ContentBundle::FindAsset(std::string_view name) const {
    for (const std::filesystem::path& file : files) {
        if (file.filename() == name || file.stem() == name) return file;
    }
    return std::nullopt;
}

}  // namespace quendale
