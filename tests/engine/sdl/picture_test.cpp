/*
 * Checks the renderer by its pixels. Draw renders one shape to a PNG file and loads that file into
 * picture, which the helpers then measure: Red looks at one pixel, Ink adds up coverage and
 * CentreOfInk finds its centre. Expected values come mostly from geometry, such as the area of a
 * disc, with tolerances for soft edges.
 */
#include "engine/sdl/offscreen_capture.h"
#include "engine/sdl/sdl_rasteriser.h"
#include "platform/files.h"
#include "support/world_test.h"

namespace quendale {
namespace {

constexpr int kSide = 100;
constexpr Rect kDisplay{{0, 0}, {kSide, kSide}};

// Draws on black with the real renderer and reads the file back.
class Picture : public WorldTest {
protected:
    template <class Shape>
    void Draw(const Shape& shape, Color color = kWhite, const Affine& transform = {},
              Color background = kBlack) {
        capture.SavePng({kDisplay.Size(), background, {{shape, transform, color, kDisplay}}}, kDisplay, file);
        picture = SdlRasteriser().RasterisePicture(file, kSide, kSide);
    }

    Sprite Svg(std::string_view content) {
        WriteFileAtomically(dataFolder / "sprite.svg",
                            fmt::format(R"(<svg width="30" height="17">{}</svg>)", content));
        return Sprite::FromFile(dataFolder / "sprite.svg");
    }

    // From the lower left.
    int Red(int x, int y) const { return picture.At(x, kSide - 1 - y).r; }
    // A lazy view that copies nothing: it reads whatever picture holds when it is walked.
    auto Reds() const {
        return picture.pixels | std::views::transform([](Pixel pixel) { return int{pixel.r}; });
    }

    // For white on black this is the covered area in pixels, with partly covered edge pixels
    // counting as fractions.
    float Ink() const {
        float ink = 0;
        for (const int red : Reds()) ink += red / 255.0f;
        return ink;
    }

    // Weighs pixel centres, hence the halves. Needs a picture with some ink, since it divides by
    // it, and one that is kSide on both sides.
    Vec2 CentreOfInk() const {
        Vec2 sum;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) sum += Vec2{x + 0.5f, y + 0.5f} * (Red(x, y) / 255.0f);
        }
        return sum / Ink();
    }

    OffscreenCapture capture;
    std::filesystem::path file = cacheFolder / "frame.png";
    Bitmap picture;
};

TEST_F(Picture, ATurnedRoundedBoxHasSoftEdgesAndNoSeams) {
    const SpriteShape box{Sprite::RoundedBox(15), Rect::Around({}, {70, 50}), ImageMode::Sliced};
    Draw(box, kWhite.WithAlpha(0.5f), Affine::From({50, 50}, {1, 1}, 20));

    // Each corner square of 15 loses what its quarter circle leaves out: 3500 - 193 = 3307, of
    // which half opacity shows about 1653.
    const float area = 70 * 50 - (4 - std::numbers::pi_v<float>)*15 * 15;
    EXPECT_NEAR(Ink(), area / 2, 12);
    // Overlapping slices would blend twice and exceed half brightness; a gap between them would
    // show as a dip along the row below.
    EXPECT_LE(std::ranges::max(Reds()), 129);
    for (int x = 20; x < 80; ++x) EXPECT_NEAR(Red(x, 50), 128, 1) << x;
    EXPECT_GT(std::ranges::count_if(Reds(), [](int red) { return red > 20 && red < 108; }), 100);
}

TEST_F(Picture, ARadialFillSweepsClockwiseFromTheTop) {
    for (const float amount : {0.1f, 0.5f, 0.7f}) {
        Draw(SpriteShape{Sprite::Disc(), kDisplay, ImageMode::Plain, FillMode::Radial, amount});
        EXPECT_NEAR(Ink(), std::numbers::pi_v<float> * 50 * 50 * amount, 25) << amount;
        // Just right of the top, lit even at 0.1. The next point, just left of it, stays dark even
        // at 0.7.
        EXPECT_EQ(Red(53, 90), 255);
        EXPECT_EQ(Red(46, 90), 0);
    }
}

TEST_F(Picture, TilesMeetWithoutASeamAndEndWithTheirRectangle) {
    const Sprite tile = Svg(R"(<rect width="30" height="17" fill="#fff"/>)");
    // 80 by 70 is no multiple of 30 by 17, so the last column and row are cut, and the shift of
    // 10.2 puts edges between pixels.
    Draw(SpriteShape{tile, {{0, 0}, {80, 70}}, ImageMode::Tiled}, kWhite,
         Affine::From({10.2f, 10.2f}, {1, 1}, 0));
    EXPECT_NEAR(Ink(), 80 * 70, 0.5f);
}

TEST_F(Picture, AColouredSpriteHasNoFringe) {
    const Sprite dot = Svg(R"(<circle cx="15" cy="8" r="8" fill="#c00"/>)");
    // The background has the dot's own colour, so the dot should vanish. Edge pixels mixed with
    // black would show as a darker rim.
    Draw(SpriteShape{dot, {{}, {80, 45}}}, kWhite, Affine::From({20, 10}, {1, 1}, 25), Color::Hex(0xCC0000));
    EXPECT_GE(std::ranges::min(Reds()), 0xCC - 3);
    EXPECT_LE(std::ranges::max(Reds()), 0xCC + 2);
}

TEST_F(Picture, ALetterFollowsItsPenSmoothlyAtEverySize) {
    for (const char32_t letter : {U'j', U'Å'}) {
        const auto centreFromPen = [&](float size, Vec2 pen) {
            Draw(GlyphShape{Font::Default(), letter, size, pen});
            return CentreOfInk() - pen;
        };
        const Vec2 perSize = centreFromPen(70, {25, 22}) / 70;
        for (const float size : {15.0f, 15.3f, 21.7f, 44.0f}) {
            // The offset from pen to ink should grow in proportion to the size. The pens fall
            // between pixels, so snapping letters to whole pixels could exceed the quarter pixel
            // allowed.
            EXPECT_LT((centreFromPen(size, {30 + size / 7, 30 + size / 9}) - perSize * size).Length(), 0.25f)
                << size;
        }
    }
}

TEST_F(Picture, ARegionIsCutFromTheLowerLeftAndABadPlaceIsRefused) {
    const DrawList frame{
        kDisplay.Size(), kBlack, {{SpriteShape{Sprite::Box(), {{}, {30, 20}}}, {}, kWhite, kDisplay}}};
    capture.SavePng(frame, {{0, 0}, {40, 20}}, file);
    picture = SdlRasteriser().RasterisePicture(file, kSide, kSide);
    // The picture keeps the region's 40 by 20 instead of growing to the size asked for. Red
    // assumes kSide rows and wouldn't fit here.
    EXPECT_EQ(picture.pixels.size(), 40u * 20);
    EXPECT_EQ(Ink(), 30 * 20);

    // The path runs through a regular file as if it were a folder, so it can't be created.
    EXPECT_THROW(capture.SavePng(frame, kDisplay, file / "frame.png"), std::runtime_error);
}

}  // namespace
}  // namespace quendale
