/*
 * Turns names and picture sources into sprites that share one description for each distinct
 * source. A name is looked up first as an SVG, then as a PNG, then in the glyph table, and the
 * answer is cached. The natural size is worked out when a source is first seen, for a file by
 * reading it.
 */
#include "engine/render/sprite.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>

#include "engine/scene/world.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quendale {
namespace {

constexpr Vec2 kUnknownSize{100, 100};

float SvgAttribute(std::string_view svg, std::string_view name) {
    const std::string opening = fmt::format(" {}=\"", name);
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::size_t start = svg.find(opening, svg.find("<svg"));
    if (start == std::string_view::npos) return 0;
    svg.remove_prefix(start + opening.size());
    // Stops at the first character that is no digit or point, so "24px" reads as 24.
    return ParseFloat(svg.substr(0, svg.find_first_not_of("0123456789."))).value_or(0);
}

// Reads four bytes, highest first: 0, 0, 1, 0 give 256. The offset is held to the length because
// `substr` throws beyond it; a file that ends before the offset thus gives 0.
float PngHeaderNumber(std::string_view png, std::size_t offset) {
    std::uint32_t number = 0;
    for (const char byte : png.substr(std::min(offset, png.size()), 4)) {
        number = number << 8 | static_cast<unsigned char>(byte);
    }
    return static_cast<float>(number);
}

// Layout needs a picture's size long before, and often without, its being drawn.
Vec2 SizeInHeader(const std::filesystem::path& path) {
    constexpr std::size_t kPngWidthOffset = 16;
    constexpr std::size_t kPngHeightOffset = 20;
    const std::string bytes = ReadFile(path).value_or("");
    const Vec2 size =
        path.extension() == ".svg"
            ? Vec2{SvgAttribute(bytes, "width"), SvgAttribute(bytes, "height")}
            : Vec2{PngHeaderNumber(bytes, kPngWidthOffset), PngHeaderNumber(bytes, kPngHeightOffset)};
    // A missing file or an SVG without plain sizes ends up here with a zero, and zero sizes must
    // not reach layout.
    return size.x > 0 && size.y > 0 ? size : kUnknownSize;
}

Vec2 NaturalSize(const Sprite::Source& source) {
    if (const auto* round = std::get_if<Sprite::Round>(&source))
        return {2 * round->radius, 2 * round->radius};
    if (const auto* file = std::get_if<Sprite::File>(&source)) return SizeInHeader(file->path);
    return kUnknownSize;
}

class SpriteLibrary {
public:
    Sprite Find(std::string_view name) {
        auto found = sprites.find(name);
        // Failures are cached too: an unknown name keeps its empty sprite and is not searched for
        // again.
        if (found == sprites.end()) found = sprites.emplace(name, Load(name)).first;
        return found->second;
    }

private:
    Sprite Load(std::string_view name) const {
        for (const char* extension : {"svg", "png"}) {
            const auto file = resources.FindFile(fmt::format("sprites/{}.{}", name, extension));
            if (file) return Sprite::FromFile(*file);
        }
        const auto glyph = glyphs.find(name);
        // The table holds code points as hexadecimal text, so "41" means U+0041.
        return glyph == glyphs.end() ? Sprite()
                                     : Sprite::Icon(std::stoul(glyph->get<std::string>(), nullptr, 16));
    }

    // Must stay declared before `glyphs`, whose initialiser reads through it.
    const Resources& resources = World::Current().GetResources();
    const nlohmann::json glyphs =
        nlohmann::json::parse(resources.ReadText("sprites/glyphs.json").value_or("{}"));
    std::map<std::string, Sprite, std::less<>> sprites;
};

const WorldLocal<SpriteLibrary> library;

}  // namespace

Sprite::Sprite(const Source& source) {
    // Descriptions never change and belong to no world, so sprites can be kept in any cache.
    static std::map<Source, Description> known;
    // Map nodes never move, so the pointer taken below stays valid as the map grows. Equal sources
    // get the same pointer, which is why comparing sprites by pointer compares their pictures.
    auto found = known.find(source);
    if (found == known.end()) found = known.emplace(source, Description{source, NaturalSize(source)}).first;
    description = &found->second;
}

Sprite LoadSprite(std::string_view name) {
    return library->Find(name);
}

}  // namespace quendale
