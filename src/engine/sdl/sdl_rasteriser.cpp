/*
 * Turns letters and picture files into bitmaps in `SDL_PIXELFORMAT_RGBA32`. A letter is rendered
 * by SDL_ttf, cut down to its inked pixels and returned with the offset that puts it back in
 * place. Pictures are read as SVG or through SDL_image's general loader, according to their
 * extension. Whatever cannot be read, and a letter without ink, comes back as an empty result.
 */
#include "engine/sdl/sdl_rasteriser.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/sdl/surface.h"

namespace quendale {
namespace {

// Of a surface with four bytes to a pixel.
const Uint32* RowOf(const SDL_Surface& surface, std::size_t y) {
    // `pitch` is in bytes and may include padding, so rows cannot be found from the width alone.
    return static_cast<const Uint32*>(surface.pixels) + y * surface.pitch / sizeof(Uint32);
}

Bitmap Copy(const SDL_Surface& surface, const SDL_Rect& part) {
    Bitmap bitmap = Bitmap::Clear(part.w, part.h);
    const Uint32* first = RowOf(surface, part.y) + part.x;
    // The source starts at the part's first pixel but steps by the whole surface's pitch, which is
    // how a rectangle is cut from the middle.
    SDL_ConvertPixels(part.w, part.h, surface.format->format, first, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                      bitmap.pixels.data(), part.w * static_cast<int>(sizeof(Pixel)));
    return bitmap;
}

// Finds the smallest rectangle around all pixels that are not fully transparent. When there are
// none, the starting values give a negative width and height, which `SDL_RectEmpty` counts as
// empty.
SDL_Rect InkBounds(const SDL_Surface& surface) {
    int left = surface.w;
    int top = surface.h;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        const Uint32* row = RowOf(surface, y);
        for (int x = 0; x < surface.w; ++x) {
            if ((row[x] & surface.format->Amask) == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

Bitmap ReadSvg(const std::filesystem::path& file, int width, int height) {
    const SdlHandle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromFile(file.c_str(), "rb"));
    if (!stream) return {};
    // Only the longer side is asked for, and 0 lets the other follow from the picture's
    // proportions: 300 by 200 is requested as (300, 0).
    const Surface surface(
        IMG_LoadSizedSVG_RW(stream.get(), width >= height ? width : 0, width >= height ? 0 : height));
    // The reader rounds up, to a half-covered last row that would be a seam between tiles.
    return surface ? Copy(*surface, {0, 0, std::min(width, surface->w), std::min(height, surface->h)})
                   : Bitmap{};
}

Bitmap ReadPng(const std::filesystem::path& file, int width, int height) {
    const Surface loaded(IMG_Load(file.c_str()));
    if (!loaded) return {};
    const Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return {};
    // A picture is never enlarged: one of 100 by 100 asked for at 128 stays at 100.
    return Shrunk(Copy(*surface, {0, 0, surface->w, surface->h}), std::min(width, surface->w),
                  std::min(height, surface->h));
}

}  // namespace

Rasteriser::Letter SdlRasteriser::RasteriseLetter(Font font, char32_t letter, int size) {
    TTF_Font* face = faces.Find(font, size);
    if (!face) return {};
    const Surface line(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}));
    const SDL_Rect ink = line ? InkBounds(*line) : SDL_Rect{};
    // A space ends here, as does a letter that could not be rendered.
    if (SDL_RectEmpty(&ink)) return {};

    // The surface is a line of text, grown to the left and upwards where the letter reaches beyond that.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
    // The pen stands at the left edge of the surface unless the outline reaches past it: with
    // `left` at -3, the pen is at column 3.
    const int pen = std::max(0, -left);
    const int baseline = std::max(TTF_FontAscent(face), top);
    // The offset runs from the pen on the baseline to the lower left corner of the ink, with y
    // upwards. With the baseline at row 60 and ink 50 high from row 20, y is 60 - 20 - 50 = -10:
    // the letter hangs 10 pixels below the line.
    return {Copy(*line, ink), Vec2(ink.x - pen, baseline - ink.y - ink.h)};
}

Bitmap SdlRasteriser::RasterisePicture(const std::filesystem::path& file, int width, int height) {
    return file.extension() == ".svg" ? ReadSvg(file, width, height) : ReadPng(file, width, height);
}

}  // namespace quendale
