#pragma once

#include "engine/render/backend.h"
#include "engine/sdl/font_faces.h"

namespace quendale {

// Letters from SDL_ttf; SVG and PNG pictures from SDL_image.
class SdlRasteriser final : public Rasteriser {
public:
    Letter RasteriseLetter(Font font, char32_t letter, int size) override;
    Bitmap RasterisePicture(const std::filesystem::path& file, int width, int height) override;

private:
    FontFaces faces;
};

}  // namespace quendale
