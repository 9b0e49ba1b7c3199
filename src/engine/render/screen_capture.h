#pragma once

#include <filesystem>

#include "engine/render/draw_list.h"

namespace quendale {

// Draws a frame into a picture file, a service of the host.
class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;

    // Writes `region` of the frame (display pixels, from the lower left) as an RGB PNG and returns the
    // number of draw calls it took. Throws on failure.
    virtual int SavePng(const DrawList& frame, const Rect& region, const std::filesystem::path& file) = 0;
};

}  // namespace quendale
