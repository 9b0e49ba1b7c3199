#pragma once

#include "engine/render/backend.h"

namespace quendale {

// Takes what a frame gives it and draws nothing, so that only the CPU's share is measured.
class IdleGpu final : public Gpu {
public:
    int TextureSize() const override { return 4096; }
    void Upload(int, int, const Bitmap&) override {}
    void Clear(Pixel) override {}
    void DrawTriangles(std::span<const Vertex>, std::span<const int>) override {}
};

}  // namespace quendale
