#pragma once

#include <compare>
#include <filesystem>
#include <string_view>
#include <variant>

#include "engine/render/font.h"
#include "engine/scene/geometry.h"

namespace quendale {

// Names a picture that can be drawn sharply at any size. Cheap to copy and to compare; the empty one
// stands for "no sprite". Everything but a file's picture is white, to be tinted.
class Sprite {
public:
    // An SVG or PNG file.
    struct File {
        std::filesystem::path path;
        auto operator<=>(const File&) const = default;
    };
    // The square that an icon font gives one of its glyphs.
    struct Glyph {
        Font font;
        char32_t letter = 0;
        auto operator<=>(const Glyph&) const = default;
    };
    // A square of twice its corner radius: a disc when drawn plain, a rounded box when sliced.
    // With an `outline` only a rim of that thickness is filled.
    struct Round {
        float radius = 0;
        float outline = 0;
        auto operator<=>(const Round&) const = default;
    };
    struct Solid {
        auto operator<=>(const Solid&) const = default;
    };
    using Source = std::variant<Solid, Round, Glyph, File>;

    Sprite() = default;
    static Sprite Box() { return Sprite(Solid{}); }
    static Sprite RoundedBox(float radius, float outline = 0) { return Sprite(Round{radius, outline}); }
    static Sprite Disc() { return RoundedBox(kDiscRadius); }
    // `thickness` is a fraction of the diameter.
    static Sprite Ring(float thickness) { return RoundedBox(kDiscRadius, 2 * kDiscRadius * thickness); }
    static Sprite Icon(char32_t letter) { return Sprite(Glyph{Font::Icons(), letter}); }
    static Sprite FromFile(const std::filesystem::path& path) { return Sprite(File{path}); }

    const Source& GetSource() const { return description->source; }
    // Its natural size, in canvas units.
    Vec2 Size() const { return description->size; }

    explicit operator bool() const { return description != nullptr; }
    friend auto operator<=>(Sprite, Sprite) = default;

private:
    static constexpr float kDiscRadius = 64;

    struct Description {
        Source source;
        Vec2 size;
    };

    explicit Sprite(const Source& source);

    const Description* description = nullptr;
};

// The sprite of that name in assets/sprites: an SVG or PNG file, or an icon that glyphs.json lists.
// The empty sprite when there is none.
Sprite LoadSprite(std::string_view name);

}  // namespace quendale
