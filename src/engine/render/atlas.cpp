#include "engine/render/atlas.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ranges>
#include <utility>

#include "platform/console.h"
#include "platform/large_blocks.h"

namespace quendale {
namespace {

// Each rung has twice the area of the one before. The last bounds what one shape can cost.
constexpr std::array kLadder{2, 3, 4, 6, 8, 11, 16, 23, 32, 45, 64, 90, 128, 181, 256, 362, 512, 724};
constexpr float kOversampling = 1.5f;
// Beyond this many pixels a slightly softer edge goes unnoticed.
constexpr float kOversamplingLimit = 128;
// A picture of this size takes a fraction of a millisecond.
constexpr int kQuickSize = 90;

constexpr Rect kUnitSquare{{0, 0}, {1, 1}};
// Filtering fades an edge out over this much of a clear frame.
constexpr float kFadeMargin = 0.5f;

// The width of a corner's soft edge in the texture: about one pixel of the display.
constexpr float kFeather = 1.7f;

int Rung(float pixels) {
    return *std::lower_bound(kLadder.begin(), kLadder.end() - 1, pixels);
}

int RasterSize(float pixels) {
    return Rung(std::max(pixels, std::min(pixels * kOversampling, kOversamplingLimit)));
}

const std::filesystem::path& FileOf(Sprite sprite) {
    return std::get<Sprite::File>(sprite.GetSource()).path;
}

float ToQuarters(float pixels) {
    return std::round(pixels * 4) / 4;
}

// Framed, and with one more pixel beyond the box for its soft edge.
Bitmap RasteriseCorner(int reach, float radius, float outline) {
    Bitmap bitmap = Bitmap::Clear(reach + 3, reach + 3);
    const auto coverage = [](float distance) { return Clamp01(0.5f - distance / kFeather); };
    const auto pastCentre = [&](int index) { return index - 0.5f - (reach - radius); };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float dx = pastCentre(x);
            const float dy = pastCentre(y);
            const float distance =
                (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - radius;
            const float alpha = coverage(distance) - (outline > 0 ? coverage(distance + outline) : 0);
            bitmap.At(x, bitmap.height - 1 - y).a = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
    return bitmap;
}

}  // namespace

Atlas::Atlas(Rasteriser& rasteriser, Gpu& gpu, std::function<void()> beforeReset)
    : rasteriser(rasteriser), gpu(gpu), beforeReset(std::move(beforeReset)), packer(gpu.TextureSize()) {
    // Large pictures are rasterised on threads that come and go, in blocks of megabytes.
    ReturnLargeBlocksOnRelease();
}

template <class Key, class Make>
Stamp Atlas::Cached(std::map<Key, Stamp>& cache, const Key& key, Make make) {
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    // Making it may clear the cache.
    const Stamp stamp = make();
    return cache[key] = stamp;
}

void Atlas::BeginFrame(Finish frameFinish) {
    finish = frameFinish;
    for (auto& [key, bitmap] : pending) {
        if (bitmap.wait_for(std::chrono::seconds(0)) != std::future_status::ready) continue;
        const Bitmap framed = bitmap.get();
        if (pictures.contains(key)) continue;
        const Stamp stamp = StorePicture(key, framed);
        pictures[key] = stamp;
    }
    std::erase_if(pending, [](const auto& entry) { return !entry.second.valid(); });
}

Stamp Atlas::Solid() {
    if (!solid) solid = Store(Framed({1, 1, {Pixel{.a = 255}}}, Frame::Repeated), kUnitSquare, 0);
    return *solid;
}

Stamp Atlas::Letter(Font font, char32_t letter, float pixels) {
    const int size = RasterSize(pixels);
    return Cached(letters, {letter, size, font}, [&] {
        const auto [bitmap, corner] = rasteriser.RasteriseLetter(font, letter, size);
        if (bitmap.pixels.empty()) return Stamp{};
        const Rect area{corner / size, (corner + Vec2(bitmap.width, bitmap.height)) / size};
        return Store(Framed(bitmap, Frame::Clear), area, kFadeMargin);
    });
}

Stamp Atlas::Picture(Sprite sprite, float pixels, Frame frame) {
    const PictureKey key{sprite, frame, RasterSize(pixels)};
    if (finish == Finish::Final || key.size <= kQuickSize || pictures.contains(key)) return SharpPicture(key);

    const Stamp standIn = StandIn(key);
    if (!pending.contains(key))
        pending[key] = std::async(std::launch::async, RasteriseFramed, std::ref(rasteriser), key);
    return standIn;
}

Stamp Atlas::Corner(float pixels, float radius, float outline) {
    const int reach = Rung(pixels * kOversampling);
    const float radiusPixels = ToQuarters(radius * reach);
    const float outlinePixels = outline > 0 ? std::max(ToQuarters(outline * reach), 0.25f) : 0;
    return Cached(corners, {reach, radiusPixels, outlinePixels}, [&] {
        const float extent = (reach + 1.0f) / reach;
        return Store(RasteriseCorner(reach, radiusPixels, outlinePixels), {{}, {extent, extent}}, 0);
    });
}

Bitmap Atlas::RasteriseFramed(Rasteriser& rasteriser, PictureKey key) {
    const Vec2 natural = key.sprite.Size();
    const Vec2 size = natural / std::max(natural.x, natural.y) * key.size;
    const auto whole = [](float side) { return std::max(1, static_cast<int>(side)); };
    const Bitmap bitmap = rasteriser.RasterisePicture(FileOf(key.sprite), whole(size.x), whole(size.y));
    return bitmap.pixels.empty() ? bitmap : Framed(bitmap, key.frame);
}

Stamp Atlas::StorePicture(const PictureKey& key, const Bitmap& framed) {
    if (!framed.pixels.empty())
        return Store(framed, kUnitSquare, key.frame == Frame::Clear ? kFadeMargin : 0);
    console::Error("The picture {} cannot be read", FileOf(key.sprite).string());
    return {};
}

Stamp Atlas::SharpPicture(const PictureKey& key) {
    return Cached(pictures, key, [&] { return StorePicture(key, RasteriseFramed(rasteriser, key)); });
}

// The largest size of the picture that is at hand, or else one that is quickly made.
Stamp Atlas::StandIn(const PictureKey& key) {
    for (const int size : kLadder | std::views::reverse) {
        if (size <= kQuickSize) break;
        const auto found = pictures.find({key.sprite, key.frame, size});
        if (found != pictures.end()) return found->second;
    }
    return SharpPicture({key.sprite, key.frame, kQuickSize});
}

Stamp Atlas::Store(const Bitmap& framed, const Rect& area, float margin) {
    auto place = packer.Allot(framed.width, framed.height);
    if (!place) {
        beforeReset();
        packer.Clear();
        solid.reset();
        letters.clear();
        pictures.clear();
        corners.clear();
        place = packer.Allot(framed.width, framed.height);
        if (!place) return {};
    }
    gpu.Upload(place->x, place->y, framed);

    const Vec2 growth = Vec2{area.Width() / (framed.width - 2), area.Height() / (framed.height - 2)} * margin;
    const float inset = 1 - margin;
    const float textureSize = gpu.TextureSize();
    return {.area = {area.min - growth, area.max + growth},
            .uv = {Vec2{place->x + inset, place->y + framed.height - inset} / textureSize,
                   Vec2{place->x + framed.width - inset, place->y + inset} / textureSize}};
}

}  // namespace quendale
