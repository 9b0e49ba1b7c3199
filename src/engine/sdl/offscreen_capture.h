#pragma once

#include <memory>

#include "engine/render/screen_capture.h"

namespace quendale {

// Takes pictures with the real renderer and no display. The graphics are started by the first picture.
class OffscreenCapture final : public ScreenCapture {
public:
    int SavePng(const DrawList& frame, const Rect& region, const std::filesystem::path& file) override;

private:
    std::unique_ptr<ScreenCapture> window;
};

}  // namespace quendale
