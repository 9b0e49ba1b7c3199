#include "engine/render/font.h"

#include <nlohmann/json.hpp>

#include <set>

#include "engine/scene/world.h"

namespace quendale {
namespace {

struct StandardFonts {
    static Font Named(const char* role) {
        const Resources& resources = World::Current().GetResources();
        const auto roles = nlohmann::json::parse(resources.ReadText("fonts.json").value_or("{}"));
        const auto file = resources.FindFile(roles.value(role, ""));
        return file ? Font::FromFile(*file) : Font();
    }

    Font text = Named("text");
    Font icons = Named("icons");
};

const WorldLocal<StandardFonts> standardFonts;

}  // namespace

Font Font::FromFile(const std::filesystem::path& file) {
    // The names never change and belong to no world, so fonts can be kept in any cache.
    static std::set<std::filesystem::path> known;
    Font font;
    font.file = &*known.insert(file.lexically_normal()).first;
    return font;
}

Font Font::Default() {
    return standardFonts->text;
}

Font Font::Icons() {
    return standardFonts->icons;
}

}  // namespace quendale
