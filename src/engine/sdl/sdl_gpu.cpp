/*
 * Draws textured triangles with an SDL renderer, all from one square texture made in the
 * constructor. `Upload` fills parts of that texture, and `DrawTriangles` reads from it through
 * each vertex's uv. `Clear` and the triangles go to whichever target the renderer has at that
 * moment.
 */
#include "engine/sdl/sdl_gpu.h"

#include <algorithm>

namespace quendale {
namespace {

// Holds several screens at a tablet's resolution.
constexpr int kWantedTextureSize = 4096;

int TextureSizeFor(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(&renderer, &info);
    const int limit = std::min(info.max_texture_width, info.max_texture_height);
    // A limit of 0 means that the renderer names none or could not be asked, and the wanted size
    // is used. A limit of 2048 gives 2048, one of 16384 gives 4096.
    return limit > 0 ? std::min(limit, kWantedTextureSize) : kWantedTextureSize;
}

}  // namespace

SdlGpu::SdlGpu(SDL_Renderer& renderer)
    : renderer(renderer),
      textureSize(TextureSizeFor(renderer)),
      texture(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, textureSize,
                                textureSize)) {
    if (!texture) ThrowSdlError("No texture can be made");
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
}

void SdlGpu::Upload(int x, int y, const Bitmap& bitmap) {
    const SDL_Rect place{x, y, bitmap.width, bitmap.height};
    // SDL wants the length of a row in bytes, not in pixels.
    SDL_UpdateTexture(texture.get(), &place, bitmap.pixels.data(),
                      bitmap.width * static_cast<int>(sizeof(Pixel)));
}

void SdlGpu::Clear(Pixel color) {
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    SDL_RenderClear(&renderer);
}

void SdlGpu::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) {
    static_assert(sizeof(Pixel) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(Vertex);
    // There must be at least one vertex, since `front` of an empty span is undefined.
    const Vertex& first = vertices.front();
    // Position, colour and uv lie interleaved in `Vertex`, so each pointer starts in the first
    // vertex and steps by a whole one.
    SDL_RenderGeometryRaw(&renderer, texture.get(), &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                          sizeof(int));
}

}  // namespace quendale
