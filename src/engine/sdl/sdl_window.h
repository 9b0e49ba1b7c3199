#pragma once

#include <SDL_render.h>
#include <SDL_video.h>

#include <optional>

#include "engine/render/batcher.h"
#include "engine/render/screen_capture.h"
#include "engine/sdl/sdl_gpu.h"
#include "engine/sdl/sdl_rasteriser.h"
#include "engine/sdl/sdl_subsystem.h"

namespace quendale {

struct DeviceFacts;

// The size of a window asked for at `asked` on a desktop whose free part is `usable`: the same, or smaller
// in the same proportion until it fits.
Vec2 FitWindowSize(Vec2 asked, Vec2 usable);

// A window, hidden at first, with all it takes to draw frames into it or into picture files.
class SdlWindow final : public ScreenCapture {
public:
    // Throws one line for the player when there is no display. Without a size, a portrait window that fits
    // the desktop. A size larger than the desktop's free part is fitted to it.
    explicit SdlWindow(std::optional<Vec2> size);

    SDL_Window* Handle() const { return window.get(); }
    // Once its frame is known, a window whose frame reaches past the free part of the desktop is made
    // smaller, and moved, to fit. Call it as the window is shown and drawn; it acts once at most.
    void FitFrameToDesktop();
    Vec2 SizeInPixels() const;
    void SetIcon(Sprite icon);
    void SetVsync(bool on);
    // Fills in the graphics device's name and vendor, as far as the renderer knows them.
    void DescribeGraphics(DeviceFacts& device) const;

    // Shows the frame unless some of its shapes were put off, and says whether it did.
    bool Present(const DrawList& frame);
    // Whether the latest frame showed coarse stand-ins or was not shown, and should be drawn again.
    bool AwaitsPictures() const { return batcher->AwaitsPictures(); }
    int SavePng(const DrawList& frame, const Rect& region, const std::filesystem::path& file) override;
    // Makes the atlas anew, after the graphics device has lost it.
    void RestoreTextures();

private:
    SdlSubsystem video;
    SdlHandle<SDL_Window, SDL_DestroyWindow> window;
    SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SdlRasteriser rasteriser;
    std::optional<SdlGpu> gpu;
    std::optional<Batcher> batcher;
    bool frameFitted = false;
};

}  // namespace quendale
