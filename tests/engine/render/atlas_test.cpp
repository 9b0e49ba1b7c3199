/*
 * Checks two separate things about the shape atlas. Corners from RasteriseCorner are compared
 * pixel by pixel with a slow reference worked out from the distance formula. The other test ends
 * an atlas while one large picture is being made and others wait, using a rasteriser that stops on
 * command and a GPU that draws nothing; latches between the threads fix the order of events.
 */
#include "engine/render/atlas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <latch>
#include <memory>
#include <thread>

#include "support/patience.h"

namespace quendale {
namespace {

// The plain way: every pixel from its exact distance to the edge.
Bitmap ExactCorner(int reach, float radius, float outline) {
    // The edge fades over 1.7 pixels: full from 0.85 inside, half on the edge, nothing from 0.85
    // outside. That is why the bitmap is larger than the reach: the last column lies 1.5 past the
    // straight edge and stays clear.
    constexpr float kFeather = 1.7f;
    Bitmap bitmap = Bitmap::Clear(reach + 3, reach + 3);
    const auto coverage = [](float distance) { return Clamp01(0.5f - distance / kFeather); };
    // Position of a pixel's middle relative to the centre of the rounding, with one pixel of
    // margin before the shape. Reach 8 and radius 2.25 put that centre at 5.75, so index 9 is 8.5
    // - 5.75 = 2.75 past it, half a pixel beyond the edge.
    const auto pastCentre = [&](int index) { return index - 0.5f - (reach - radius); };
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float dx = pastCentre(x);
            const float dy = pastCentre(y);
            // Only pixels past the centre in both directions belong to the arc. For the others the
            // nearer straight edge decides.
            const float distance =
                (dx > 0 && dy > 0 ? std::sqrt(dx * dx + dy * dy) : std::max(dx, dy)) - radius;
            // An outline is the shape less the same shape drawn in by the outline's width. Zero
            // means filled.
            const float alpha = coverage(distance) - (outline > 0 ? coverage(distance + outline) : 0);
            bitmap.At(x, bitmap.height - 1 - y).a = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    }
    return bitmap;
}

TEST(Corners, MatchTheExactDistanceInEveryPixel) {
    struct Case {
        int reach;
        float radius;
        float outline;
    };
    // Includes the extremes: no radius, a radius equal to the reach, and outlines as thick as the
    // radius or thicker.
    for (const auto [reach, radius, outline] : {
             Case{2, 0, 0},
             {2, 2, 0},
             {2, 0.75f, 0.25f},
             {8, 2.25f, 0},
             {23, 5.75f, 1.25f},
             {45, 11.5f, 11.5f},
             {64, 16, 20},
             {90, 0, 0.25f},
             {90, 90, 0},
             {181, 0.25f, 0},
             {362, 1.5f, 3},
             {724, 181.25f, 0},
             {724, 181.25f, 2.75f},
             {724, 724, 0},
             {724, 724, 30.5f},
             {724, 0, 0},
         }) {
        SCOPED_TRACE(testing::Message()
                     << "reach " << reach << ", radius " << radius << ", outline " << outline);
        const Bitmap expected = ExactCorner(reach, radius, outline);
        const Bitmap corner = RasteriseCorner(reach, radius, outline);
        ASSERT_EQ(corner.width, expected.width);
        ASSERT_EQ(corner.height, expected.height);
        // Mismatches are counted and reported once, as the largest corner has 727 by 727 pixels.
        // No tolerance is given.
        int wrong = 0;
        for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
            const Pixel& a = corner.pixels[i];
            const Pixel& b = expected.pixels[i];
            wrong += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a;
        }
        EXPECT_EQ(wrong, 0);
    }
}

// Large pictures wait until they are let go, and are counted by file.
class HeldRasteriser final : public Rasteriser {
public:
    Letter RasteriseLetter(Font, char32_t, int) override { return {}; }
    Bitmap RasterisePicture(const std::filesystem::path& path, int width, int height) override {
        // Smaller pictures return at once, so only the large ones are held and counted.
        if (width > 100) {
            ++(path == "first.svg" ? first : later);
            started.count_down();
            // The wait is bounded, so a latch that is never released becomes a failed check and
            // not a hanging test.
            EXPECT_TRUE(Eventually([this] { return release.try_wait(); })) << "never let go";
        }
        return Bitmap::Clear(width, height);
    }

    // Atomic because pictures may be made on a thread other than the test's.
    std::atomic<int> first = 0;
    std::atomic<int> later = 0;
    std::latch started{1};
    std::latch release{1};
};

class NoGpu final : public Gpu {
public:
    int TextureSize() const override { return 2048; }
    void Upload(int, int, const Bitmap&) override {}
    void Clear(Pixel) override {}
    void DrawTriangles(std::span<const Vertex>, std::span<const int>) override {}
};

TEST(LargePictures, StillWaitingWhenTheAtlasEndsAreDropped) {
    HeldRasteriser rasteriser;
    NoGpu gpu;
    auto atlas = std::make_unique<Atlas>(rasteriser, gpu, [] {});
    atlas->BeginFrame(Finish::Prompt);
    atlas->Picture(Sprite::FromFile("first.svg"), 400, Frame::Clear);
    for (const char* file : {"second.svg", "third.svg"})
        atlas->Picture(Sprite::FromFile(file), 400, Frame::Clear);
    // Without this wait the atlas could end before the first picture began, and first would be 0.
    ASSERT_TRUE(Eventually([&] { return rasteriser.started.try_wait(); })) << "no large picture began";

    // Let the first go only once the atlas has begun to end.
    std::jthread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        rasteriser.release.count_down();
    });
    // Has to wait for the picture in progress, which the releaser lets go 200 milliseconds later.
    // Letting go before the end began would give a worker time to start the second picture.
    atlas.reset();
    EXPECT_EQ(rasteriser.first, 1);
    EXPECT_EQ(rasteriser.later, 0);
}

}  // namespace
}  // namespace quendale
