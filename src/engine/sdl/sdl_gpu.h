/*
 * Declares the drawing side of the renderer: a `Gpu` that owns a single texture and borrows the
 * SDL renderer.
 */
#pragma once

#include <SDL_render.h>

#include "engine/render/backend.h"
#include "engine/sdl/sdl_handle.h"

namespace quendale {

using Texture = SdlHandle<SDL_Texture, SDL_DestroyTexture>;

// Draws with an SDL renderer, onto whatever its target is.
class SdlGpu final : public Gpu {
public:
    explicit SdlGpu(SDL_Renderer& renderer);

    int TextureSize() const override { return textureSize; }
    void Upload(int x, int y, const Bitmap& bitmap) override;
    void Clear(Pixel color) override;
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) override;

private:
    // Not owned: it must outlive this object, whose texture belongs to it.
    SDL_Renderer& renderer;
    // Must stay declared before `texture`, whose initialiser reads it.
    int textureSize;
    Texture texture;
};

}  // namespace quendale
