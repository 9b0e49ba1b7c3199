/*
 * Opens a hidden window that fits the desktop, draws frames in it and saves pictures of them.
 * Drawing passes through three layers: the batcher turns a `DrawList` into calls on the `SdlGpu`,
 * which uses the window's SDL renderer. `Present` shows a frame in the window, while `SavePng`
 * draws it into a texture of the frame's own size and encodes the pixels in memory before a file
 * is written. `RestoreTextures` builds the upper two layers anew, and the constructor relies on it
 * for the first set.
 */
#include "engine/sdl/sdl_window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/sdl/surface.h"
#include "engine/ui/canvas.h"
#include "platform/device_facts.h"
#include "platform/files.h"

namespace quendale {
namespace {

constexpr float kShareOfDesktop = 0.88f;
constexpr int kIconSize = 128;

int Whole(float pixels) {
    return static_cast<int>(std::lround(pixels));
}

// Null when the renderer does not draw with OpenGL.
const char* OpenGlText(GLenum name) {
    if (!SDL_GL_GetCurrentContext()) return nullptr;
    // The function is looked up at run time, so nothing here has to be linked against OpenGL.
    const auto getString = reinterpret_cast<decltype(&glGetString)>(SDL_GL_GetProcAddress("glGetString"));
    return getString ? reinterpret_cast<const char*>(getString(name)) : nullptr;
}

// An SDL stream that gathers what is written to it, so that the file is made the way every file is.
class ByteSink {
public:
    ByteSink() : stream(SDL_AllocRW()) {
        if (!stream) ThrowSdlError("The picture cannot be kept");
        stream->type = SDL_RWOPS_UNKNOWN;
        // The stream points at this object's own member, which is why a sink can be neither copied
        // nor assigned.
        stream->hidden.unknown.data1 = &bytes;
        stream->size = [](SDL_RWops* self) { return static_cast<Sint64>(Bytes(self).size()); };
        stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
            // Only questions are answered: an offset of 0 from the current position or from the
            // end gives the number of bytes so far. Real moves fail with -1, the value of
            // `SDL_SetError`.
            if (offset != 0 || whence == RW_SEEK_SET) return SDL_SetError("The picture is written in one go");
            return static_cast<Sint64>(Bytes(self).size());
        };
        stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
        stream->write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
            Bytes(self).append(static_cast<const char*>(data), size * count);
            // SDL expects the number of items written, not of bytes.
            return count;
        };
        // Closing releases nothing; the stream is freed by the destructor.
        stream->close = [](SDL_RWops*) { return 0; };
    }
    ~ByteSink() { SDL_FreeRW(stream); }
    ByteSink(const ByteSink&) = delete;
    ByteSink& operator=(const ByteSink&) = delete;

    SDL_RWops* Stream() const { return stream; }
    const std::string& Gathered() const { return bytes; }

private:
    static std::string& Bytes(SDL_RWops* self) {
        return *static_cast<std::string*>(self->hidden.unknown.data1);
    }

    std::string bytes;
    SDL_RWops* stream;
};

// The part of the desktop that panels and docks leave free; empty when the display does not say.
std::optional<SDL_Rect> UsableArea() {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) return std::nullopt;
    return area;
}

// A portrait window that fills most of the free part of the desktop.
Vec2 SizeThatFitsDesktop(const std::optional<SDL_Rect>& area) {
    if (!area) return Canvas::kReferenceSize / 2;
    // The tighter direction decides, so that the whole reference shape fits with its proportions
    // kept.
    const float fit = std::min(area->w / Canvas::kReferenceSize.x, area->h / Canvas::kReferenceSize.y);
    return Canvas::kReferenceSize * fit * kShareOfDesktop;
}

}  // namespace

// Shrinks a size to fit, keeping its proportions up to rounding, and never enlarges it. 1000 by
// 2000 in a space of 1600 by 1000 has the factors 1, 1.6 and 0.5, so it becomes 500 by 1000.
// Rounding down keeps the result from exceeding the space by a fraction.
Vec2 FitWindowSize(Vec2 asked, Vec2 usable) {
    const float shrink = std::min({1.0f, usable.x / asked.x, usable.y / asked.y});
    return Vec2(std::floor(asked.x * shrink), std::floor(asked.y * shrink));
}

// Made at its size in the middle of the free part of the desktop, since resizing or moving it afterwards
// waits on the display server. A size larger than that part is made smaller, so that the title bar stays
// within reach.
SdlWindow::SdlWindow(std::optional<Vec2> size)
    : video(SDL_INIT_VIDEO, "There is no display to open a window on") {
    const std::optional<SDL_Rect> area = UsableArea();
    Vec2 points = size.value_or(SizeThatFitsDesktop(area));
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    if (area) {
        points = FitWindowSize(points, Vec2(area->w, area->h));
        // The area need not start at 0, as a panel on the left moves it. In an area 1600 wide that
        // starts at 60, a window 500 wide is placed at 60 + 550 = 610.
        x = area->x + (area->w - static_cast<int>(points.x)) / 2;
        y = area->y + (area->h - static_cast<int>(points.y)) / 2;
    }
    window.reset(SDL_CreateWindow("", x, y, static_cast<int>(points.x), static_cast<int>(points.y),
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) ThrowSdlError("The window cannot be opened");
    // `SavePng` draws into a texture, so the renderer must support targets.
    renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) ThrowSdlError("The window cannot be drawn in");
    RestoreTextures();
}

// Corrects the size once the real frame is known, since the constructor could only fit the window
// without its title bar and borders. It can be called repeatedly: until the borders are known it
// changes nothing, and after that it acts at most once.
void SdlWindow::FitFrameToDesktop() {
    if (frameFitted) return;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    // The window manager tells the frame a while after the window is shown, if at all.
    SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right);
    // All zeros mean that there is no answer yet or no frame at all, so the flag stays unset and a
    // later call asks again.
    if (top + left + bottom + right == 0) return;
    frameFitted = true;
    const std::optional<SDL_Rect> area = UsableArea();
    if (!area) return;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    // The space left for the contents: an area of 1920 by 1080 with a title bar of 30 leaves 1920
    // by 1050.
    const Vec2 room(area->w - left - right, area->h - top - bottom);
    if (width <= room.x && height <= room.y) return;

    const Vec2 fitted = FitWindowSize(Vec2(width, height), room);
    SDL_SetWindowSize(window.get(), static_cast<int>(fitted.x), static_cast<int>(fitted.y));
    // The position is that of the contents, not of the frame, so the left and top borders are
    // added before centring.
    SDL_SetWindowPosition(window.get(), area->x + left + static_cast<int>(room.x - fitted.x) / 2,
                          area->y + top + static_cast<int>(room.y - fitted.y) / 2);
}

Vec2 SdlWindow::SizeInPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    return Vec2(width, height);
}

void SdlWindow::SetIcon(Sprite icon) {
    // Only an icon that comes from a file is used; an empty sprite or another kind of source
    // leaves the window's icon as it is.
    const auto* file = icon ? std::get_if<Sprite::File>(&icon.GetSource()) : nullptr;
    if (!file) return;
    Bitmap bitmap = rasteriser.RasterisePicture(file->path, kIconSize, kIconSize);
    // The surface borrows the bitmap's pixels without copying them, so `bitmap` must live at least
    // as long.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        bitmap.pixels.data(), bitmap.width, bitmap.height, 0, bitmap.width * static_cast<int>(sizeof(Pixel)),
        SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window.get(), surface.get());
}

void SdlWindow::SetVsync(bool on) {
    SDL_RenderSetVSync(renderer.get(), on);
}

void SdlWindow::DescribeGraphics(DeviceFacts& device) const {
    // The name of SDL's renderer comes first as a fallback, and OpenGL's more exact name replaces
    // it where there is one.
    if (SDL_RendererInfo info{}; SDL_GetRendererInfo(renderer.get(), &info) == 0)
        device.graphicsName = info.name;
    if (const char* name = OpenGlText(GL_RENDERER)) device.graphicsName = name;
    if (const char* vendor = OpenGlText(GL_VENDOR)) device.graphicsVendor = vendor;
}

bool SdlWindow::Present(const DrawList& frame) {
    batcher->Draw(frame, Finish::Prompt);
    // A frame that is not whole is not shown: the caller gets false, and the window keeps what it
    // showed before.
    if (!batcher->Whole()) return false;
    SDL_RenderPresent(renderer.get());
    return true;
}

int SdlWindow::SavePng(const DrawList& frame, const Rect& region, const std::filesystem::path& file) {
    const Rect seen = region.Intersection({{}, frame.size});
    if (seen.Empty()) throw std::runtime_error("The picture would be empty");
    // SDL counts rows from the top. In a frame 1000 high, a region from y 200 to 500 starts at row
    // 1000 - 500 = 500 and is 300 high.
    const SDL_Rect part{Whole(seen.min.x), Whole(frame.size.y - seen.max.y), Whole(seen.Width()),
                        Whole(seen.Height())};

    // The format has no alpha, so the saved picture is opaque.
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 0, SDL_PIXELFORMAT_RGB24));
    // Destroying the target makes the window the renderer's target again.
    const Texture target(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                           Whole(frame.size.x), Whole(frame.size.y)));
    if (!picture || !target || SDL_SetRenderTarget(renderer.get(), target.get()) != 0) {
        ThrowSdlError("The picture cannot be drawn");
    }
    const int drawCalls = batcher->Draw(frame);
    const ByteSink sink;
    // The pixels must be read while `target` is still the renderer's target, and the 0 below keeps
    // SDL_image from closing a stream that belongs to `sink`.
    if (SDL_RenderReadPixels(renderer.get(), &part, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) !=
            0 ||
        IMG_SavePNG_RW(picture.get(), sink.Stream(), 0) != 0) {
        ThrowSdlError("The picture cannot be saved");
    }
    // The file is touched only now, when the whole picture has been encoded; a failure before this
    // leaves an existing one alone.
    WriteFileAtomically(file, sink.Gathered());
    return drawCalls;
}

void SdlWindow::RestoreTextures() {
    // The batcher is built on the gpu, so it goes first and is made last. Replacing the gpu also
    // frees its old texture and makes an empty one, which the new batcher starts with.
    batcher.reset();
    gpu.emplace(*renderer);
    batcher.emplace(rasteriser, *gpu);
}

}  // namespace quendale
