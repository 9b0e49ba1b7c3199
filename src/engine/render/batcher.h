#pragma once

#include "engine/render/atlas.h"
#include "engine/render/backend.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace quendale {

// Turns a frame's shapes into textured triangles and has the GPU draw them.
class Batcher {
public:
    Batcher(Rasteriser& rasteriser, Gpu& gpu);
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    // Returns the number of draw calls: one, and one more whenever the atlas ran full.
    int Draw(const DrawList& frame, Finish finish = Finish::Final);
    // Whether drawing the same frame again may soon give a sharper or a whole picture.
    bool AwaitsPictures() const { return atlas.AwaitsPictures(); }
    // Whether the last frame drawn holds all its shapes, and may be shown.
    bool Whole() const { return !atlas.PutOff(); }

private:
    void Add(const GlyphShape& glyph, const Affine& transform, const Brush& brush);
    void Add(const SpriteShape& shape, const Affine& transform, Brush brush);
    void AddSolid(const Rect& rect, const Affine& transform, const Brush& brush);
    void AddRoundedBox(const Rect& rect, Sprite::Round round, const Affine& transform, const Brush& brush);
    void AddTiles(Sprite sprite, const Rect& rect, const Affine& transform, const Brush& brush);
    void AddStretched(Sprite sprite, const Rect& rect, Frame frame, const Affine& transform,
                      const Brush& brush);
    void AddStamp(const Stamp& stamp, const Affine& transform, const Brush& brush);

    Gpu& gpu;
    Mesh mesh;
    Atlas atlas;
};

}  // namespace quendale
