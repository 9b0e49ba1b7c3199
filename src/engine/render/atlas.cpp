#include "engine/render/atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/clocks.h"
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
// Of a frame's time, what a prompt frame may spend on new shapes: the rest of the frame is left its share of
// the usual 16 ms.
constexpr double kMakingSeconds = 0.002;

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

}  // namespace

Bitmap RasteriseCorner(int reach, float radius, float outline) {
    Bitmap bitmap = Bitmap::Clear(reach + 3, reach + 3);
    const auto coverage = [](float distance) { return Clamp01(0.5f - distance / kFeather); };
    const auto level = [&](float distance) {
        const float alpha = coverage(distance) - (outline > 0 ? coverage(distance + outline) : 0);
        return static_cast<std::uint8_t>(std::lround(alpha * 255));
    };
    const auto pastCentre = [&](int index) { return index - 0.5f - (reach - radius); };

    // Beside the rounded part the distance is the larger of the two offsets, and as offsets grow with the
    // index, the level there depends on the larger index alone.
    std::vector<std::uint8_t> straight(bitmap.width);
    for (int index = 0; index < bitmap.width; ++index) straight[index] = level(pastCentre(index) - radius);

    // Within the rounded part only a ring about the soft edge needs the exact distance: beyond it the edge
    // has faded out, and well inside it both edges are solid. The allowance dwarfs rounding.
    const float fade = kFeather / 2 + 0.0625f;
    const float outside = (radius + fade) * (radius + fade);
    const float insideReach = radius - outline - fade;
    const float inside = insideReach > 0 ? insideReach * insideReach : -1;
    const std::uint8_t solid = level(-1e6f);
    int firstRounded = 0;
    while (firstRounded < bitmap.width && !(pastCentre(firstRounded) > 0)) ++firstRounded;

    for (int y = 0; y < bitmap.height; ++y) {
        Pixel* row = &bitmap.At(0, bitmap.height - 1 - y);
        const float dy = pastCentre(y);
        const int rounded = dy > 0 ? firstRounded : bitmap.width;
        for (int x = 0; x < rounded; ++x) row[x].a = straight[std::max(x, y)];
        for (int x = rounded; x < bitmap.width; ++x) {
            const float dx = pastCentre(x);
            const float squared = dx * dx + dy * dy;
            if (squared >= outside) continue;
            row[x].a = squared <= inside ? solid : level(std::sqrt(dx * dx + dy * dy) - radius);
        }
    }
    return bitmap;
}

Atlas::Atlas(Rasteriser& rasteriser, Gpu& gpu, std::function<void()> beforeReset)
    : rasteriser(rasteriser), gpu(gpu), beforeReset(std::move(beforeReset)), packer(gpu.TextureSize()) {
    // Large pictures are rasterised on another thread, in blocks of megabytes.
    ReturnLargeBlocksOnRelease();
}

bool Atlas::MayMake() {
    if (finish == Finish::Final || startedAfresh || making < kMakingSeconds) return true;
    putOff = true;
    return false;
}

template <class Key, class Make>
Stamp Atlas::Cached(std::map<Key, Stamp>& cache, const Key& key, Make make) {
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    if (!MayMake()) return {};
    const double start = SystemSteadySeconds();
    // Making it may clear the cache.
    const Stamp stamp = make();
    making += SystemSteadySeconds() - start;
    return cache[key] = stamp;
}

void Atlas::BeginFrame(Finish frameFinish) {
    finish = frameFinish;
    making = 0;
    putOff = false;
    startedAfresh = false;
    std::vector<std::pair<PictureKey, Bitmap>> ready;
    {
        const std::scoped_lock lock(mutex);
        ready.swap(finished);
    }
    for (auto& [key, framed] : ready) {
        pending.erase(key);
        if (pictures.contains(key)) continue;
        const Stamp stamp = StorePicture(key, framed);
        pictures[key] = stamp;
    }
}

void Atlas::Request(const PictureKey& key) {
    if (!pending.insert(key).second) return;
    {
        const std::scoped_lock lock(mutex);
        requests.push_back(key);
    }
    wake.notify_one();
    if (!worker.joinable()) worker = std::jthread([this](std::stop_token stop) { Work(stop); });
}

void Atlas::Work(std::stop_token stop) {
    std::unique_lock lock(mutex);
    // Once the atlas ends, requests still waiting are dropped.
    while (wake.wait(lock, stop, [&] { return !requests.empty(); }) && !stop.stop_requested()) {
        const PictureKey key = requests.front();
        requests.pop_front();
        lock.unlock();
        Bitmap framed = RasteriseFramed(rasteriser, key);
        lock.lock();
        finished.emplace_back(key, std::move(framed));
    }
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
    Request(key);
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
        startedAfresh = true;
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
