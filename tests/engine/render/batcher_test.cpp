#include "engine/render/batcher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <utility>

#include "support/patience.h"

namespace quendale {
namespace {

constexpr Rect kDisplay{{0, 0}, {1000, 1000}};

// Every letter is a square of one grey, its own number.
class BlockRasteriser final : public Rasteriser {
public:
    // The grey is the letter's number cut to a byte, so tests must keep to numbers up to 255 to
    // tell letters apart. The sleep stands for the cost of a real letter.
    Letter RasteriseLetter(Font, char32_t letter, int size) override {
        ++letters;
        std::this_thread::sleep_for(letterTime);
        return {Block(size, size, static_cast<std::uint8_t>(letter))};
    }
    Bitmap RasterisePicture(const std::filesystem::path&, int width, int height) override {
        // Only the thread that built the fixture writes this, so workers making pictures do not
        // race with it, and it shows how large a picture a frame had to wait for.
        if (std::this_thread::get_id() == frameThread) widestInFrame = std::max(widestInFrame, width);
        return Block(width, height, 0);
    }

    int letters = 0;
    int widestInFrame = 0;
    std::chrono::microseconds letterTime{0};

private:
    static Bitmap Block(int width, int height, std::uint8_t grey) {
        return {width, height,
                std::vector(static_cast<std::size_t>(width) * height, Pixel{grey, grey, grey, 255})};
    }

    std::thread::id frameThread = std::this_thread::get_id();
};

// Notes for each triangle the texel in its middle at the time it is drawn.
class RecordingGpu final : public Gpu {
public:
    int TextureSize() const override { return texture.width; }
    void Upload(int x, int y, const Bitmap& bitmap) override {
        ASSERT_LE(std::max(x + bitmap.width, y + bitmap.height), texture.width);
        for (int row = 0; row < bitmap.height; ++row)
            std::copy_n(&bitmap.At(0, row), bitmap.width, &texture.At(x, y + row));
    }
    void Clear(Pixel) override {
        // The records start afresh with each frame, so after a Draw they describe that frame
        // alone.
        corners.clear();
        greys.clear();
    }
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices) override {
        for (const int index : indices) corners.push_back(vertices[index]);
        // Starts after the triangles already noted. Their texels must be read at the time of the
        // call, since a later upload in the same frame may overwrite them.
        for (std::size_t i = greys.size() * 3; i < corners.size(); i += 3) {
            // The mean of the three corners is a point well inside the triangle, away from the
            // borders where neighbouring shapes meet.
            const Vec2 texel = (corners[i].uv + corners[i + 1].uv + corners[i + 2].uv) / 3 * texture.width;
            greys.push_back(texture.At(static_cast<int>(texel.x), static_cast<int>(texel.y)).r);
        }
    }

    float Area() const {
        float area = 0;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec2 a = corners[i + 1].position - corners[i].position;
            const Vec2 b = corners[i + 2].position - corners[i].position;
            // Half the cross product of two sides, taken as positive so that the winding of a
            // triangle does not matter.
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    Bitmap texture = Bitmap::Clear(512, 512);
    std::vector<Vertex> corners;
    std::vector<int> greys;
};

class Batching : public testing::Test {
protected:
    // Returns the number of draw calls the frame took.
    int Draw(std::vector<DrawItem> items, Finish finish = Finish::Final) {
        return batcher.Draw({kDisplay.Size(), kBlack, std::move(items)}, finish);
    }
    static DrawItem Letter(char32_t letter, float size) {
        return {GlyphShape{{}, letter, size, {100, 100}}, {}, kWhite, kDisplay};
    }

    BlockRasteriser rasteriser;
    RecordingGpu gpu;
    // Declared last, so it is destroyed before the rasteriser and the GPU it was given.
    Batcher batcher{rasteriser, gpu};
};

TEST_F(Batching, ClipsTurnedShapesWithoutAnotherDrawCall) {
    const SpriteShape box{Sprite::RoundedBox(20), Rect::Around({}, {600, 600}), ImageMode::Sliced};
    const Affine turned = Affine::From({500, 500}, {1, 1}, 30);
    EXPECT_EQ(Draw({{box, turned, kWhite, {{400, 400}, {500, 500}}},
                    {box, turned, kWhite, {{500, 500}, {700, 550}}}}),
              1);
    // Both clips lie wholly within the turned box: their farthest corner is about 206 from its
    // centre, while its sides are 300 away. So the visible area is that of the clips, 20000.
    EXPECT_NEAR(gpu.Area(), 100 * 100 + 200 * 50, 1);
}

TEST_F(Batching, RasterisesAGrowingLetterOnlyAFewTimes) {
    // 201 sizes from 40 to 80 with at most three rasterisings, so one picture has to serve a range
    // of sizes.
    for (int step = 0; step <= 200; ++step) Draw({Letter(U'A', Lerp(40, 80, step / 200.0f))});
    EXPECT_LE(rasteriser.letters, 3);
}

TEST_F(Batching, DrawsEveryLetterRightWhenTheAtlasRunsFullInMidFrame) {
    std::vector<DrawItem> items;
    std::vector<int> expected;
    // At 100 pixels a side no more than 25 letters fit a texture of 512, so 40 must fill it in
    // mid-frame. That costs at least a second draw call, as what is already batched has to go out
    // before its texels are reused.
    for (char32_t letter = 1; letter <= 40; ++letter) {
        items.push_back(Letter(letter, 100));
        // Two entries for each letter, as a rectangle is two triangles.
        expected.insert(expected.end(), 2, static_cast<int>(letter));
    }
    // The second frame begins with the atlas as the first left it, which is a different path from
    // starting empty.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_GT(Draw(items), 1);
        EXPECT_EQ(gpu.greys, expected);
    }

    // The first of these frames may fill the atlas once more.
    items.resize(5);
    Draw(items);
    Draw(items);
    const int rasterised = rasteriser.letters;
    EXPECT_EQ(Draw(items), 1);
    EXPECT_EQ(rasteriser.letters, rasterised);
}

TEST_F(Batching, ShowsACoarsePictureAtOnceAndTheSharpOneWhenItIsReady) {
    const DrawItem picture{
        SpriteShape{Sprite::FromFile("large.svg"), {{10, 10}, {360, 360}}}, {}, kWhite, kDisplay};
    // Width in texels of the part of the texture shown, taken from the first two corners. It tells
    // the coarse picture from the sharp one, although both cover the same 350 pixels on the
    // display.
    const auto texelsAcross = [&] {
        return (gpu.corners.at(1).uv.x - gpu.corners.at(0).uv.x) * gpu.TextureSize();
    };

    Draw({picture}, Finish::Prompt);
    EXPECT_LT(texelsAcross(), 100);
    const auto sharpened = [&] {
        // Asked before drawing again, so once nothing is awaited the recorded corners are those of
        // the last, sharp frame.
        if (!batcher.AwaitsPictures()) return true;
        Draw({picture}, Finish::Prompt);
        return false;
    };
    ASSERT_TRUE(Eventually(sharpened)) << "the sharp picture never came";
    EXPECT_GE(texelsAcross(), 350);
    // The sharp picture must have been made on another thread, not while a frame waited.
    EXPECT_LT(rasteriser.widestInFrame, 100);
}

// A prompt frame spends a few milliseconds on new shapes and puts the rest off; it is not fit to be shown
// until it comes out whole, and one that fills the atlas makes everything at once, so that it ends.
TEST_F(Batching, PutsOffWhatAPromptFrameHasNoTimeForUntilTheFrameIsWhole) {
    rasteriser.letterTime = std::chrono::milliseconds(2);
    const auto letters = [](int count, float size) {
        std::vector<DrawItem> items;
        std::vector<int> greys;
        for (char32_t letter = 1; letter <= static_cast<char32_t>(count); ++letter) {
            items.push_back(Letter(letter, size));
            greys.insert(greys.end(), 2, static_cast<int>(letter));
        }
        return std::pair(items, greys);
    };

    const auto [few, fewGreys] = letters(8, 20);
    int frames = 0;
    for (int made = 0; frames < 20; ++frames) {
        Draw(few, Finish::Prompt);
        // At least one new letter in each frame guarantees progress, and at most two keep it
        // short. Eight letters then take four to eight frames; leaving on the fourth gives frames
        // = 3, the least allowed below.
        EXPECT_GE(rasteriser.letters - made, 1);
        EXPECT_LE(rasteriser.letters - made, 2);
        made = rasteriser.letters;
        if (batcher.Whole()) break;
        // A frame that is not whole must ask to be drawn again, or the missing letters would never
        // come.
        EXPECT_TRUE(batcher.AwaitsPictures());
    }
    EXPECT_TRUE(batcher.Whole());
    EXPECT_GE(frames, 3);
    EXPECT_EQ(gpu.greys, fewGreys);
    EXPECT_FALSE(batcher.AwaitsPictures());

    // More than the atlas holds at once.
    const auto [many, manyGreys] = letters(40, 100);
    // Whole still holds from the loop above, so the check for frame 0 makes sure that at least one
    // frame is drawn.
    for (frames = 0; frames < 60 && (frames == 0 || !batcher.Whole()); ++frames) Draw(many, Finish::Prompt);
    EXPECT_TRUE(batcher.Whole());
    EXPECT_EQ(gpu.greys, manyGreys);

    const int before = rasteriser.letters;
    // Drawn as a final frame, which may put nothing off: all four letters are made at once, though
    // only one of 300 pixels fits the texture at a time.
    Draw(letters(4, 300).first);
    EXPECT_TRUE(batcher.Whole());
    EXPECT_EQ(rasteriser.letters - before, 4);
}

TEST_F(Batching, SkipsShapesWithoutAFiniteArea) {
    const SpriteShape disc{Sprite::Disc(), {{}, {50, 50}}};
    // In turn: no width, a scale that is not a number, a position that is not a number, and an
    // endless width, which tiling could never finish filling. With all of them skipped, no draw
    // call is left.
    EXPECT_EQ(
        Draw({{disc, Affine::From({}, {0, 1}, 0), kWhite, kDisplay},
              {disc, Affine::From({}, {NAN, 1}, 0), kWhite, kDisplay},
              {disc, Affine::From({NAN, 0}, {1, 1}, 0), kWhite, kDisplay},
              {SpriteShape{Sprite::Disc(), {{}, {INFINITY, 5}}, ImageMode::Tiled}, {}, kWhite, kDisplay}}),
        0);
}

}  // namespace
}  // namespace quendale
