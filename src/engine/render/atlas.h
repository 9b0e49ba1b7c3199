#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/backend.h"
#include "engine/render/shelf_packer.h"
#include "engine/render/sprite.h"

namespace quendale {

// A piece of the texture, and the area that it covers in the shape's own terms. `uv.min` goes with
// `area.min`.
struct Stamp {
    Rect area;
    Rect uv;
};

enum class Finish {
    // Every shape is as sharp as it gets.
    Final,
    // The frame does not wait for a large picture: that is rasterised on another thread, and meanwhile a
    // coarser one stands in. Nor does it spend more than a share of its time on shapes that are new: once
    // that is spent, the rest are put off to the frames after it.
    Prompt,
};

// Keeps letters, pictures and corners in the one texture, rasterised for the size in `pixels` at which they
// are shown.
//
// Sizes are rounded up to a ladder, so a shape that grows is rasterised only a few times. Small shapes get
// about twice the pixels they cover: filtered down, they are as sharp as if they had been rasterised for
// their exact place, so nothing has to snap to the pixel grid and wobble as it moves.
class Atlas {
public:
    // A full atlas starts afresh. `beforeReset` must draw whatever still refers to it.
    Atlas(Rasteriser& rasteriser, Gpu& gpu, std::function<void()> beforeReset);

    // Takes in the pictures that have become ready.
    void BeginFrame(Finish frameFinish);
    // Whether drawing the same frame again would give a sharper or a whole picture.
    bool AwaitsPictures() const { return !pending.empty() || PutOff(); }
    // Some shape of this frame was put off to the next, which leaves the frame unfit to be shown. Each
    // frame makes at least one shape, and one that had to start the atlas afresh makes them all, so a
    // frame drawn again and again comes out whole.
    bool PutOff() const { return putOff; }

    // Opaque white all over.
    Stamp Solid();
    // In fractions of the font size, from the pen.
    Stamp Letter(Font font, char32_t letter, float pixels);
    // Of a file's sprite, which covers the unit square. `pixels` is its longer side.
    Stamp Picture(Sprite sprite, float pixels, Frame frame);
    // The upper-right corner of a rounded box whose edges lie at 1. `radius` and `outline` are fractions of
    // that length. Along its two inner sides it may be stretched.
    Stamp Corner(float pixels, float radius, float outline);

private:
    struct PictureKey {
        Sprite sprite;
        Frame frame = Frame::Clear;
        int size = 0;

        auto operator<=>(const PictureKey&) const = default;
    };

    // Queues a large picture for the worker, once until it is taken in.
    void Request(const PictureKey& key);
    void Work(std::stop_token stop);

    static Bitmap RasteriseFramed(Rasteriser& rasteriser, PictureKey key);
    Stamp StorePicture(const PictureKey& key, const Bitmap& framed);
    Stamp SharpPicture(const PictureKey& key);
    Stamp StandIn(const PictureKey& key);

    template <class Key, class Make>
    Stamp Cached(std::map<Key, Stamp>& cache, const Key& key, Make make);
    // Stores a framed bitmap whose inside covers `area`. The stamp takes in `margin` pixels of the frame.
    Stamp Store(const Bitmap& framed, const Rect& area, float margin);

    Rasteriser& rasteriser;
    Gpu& gpu;
    std::function<void()> beforeReset;
    ShelfPacker packer;
    std::optional<Stamp> solid;
    std::map<std::tuple<char32_t, int, Font>, Stamp> letters;
    std::map<PictureKey, Stamp> pictures;
    std::map<std::tuple<int, float, float>, Stamp> corners;
    // Whether a shape that is not at hand may be made now, in a frame that has already made some.
    bool MayMake();

    Finish finish = Finish::Final;
    // Spent this frame on making shapes, in seconds.
    double making = 0;
    bool putOff = false;
    bool startedAfresh = false;
    // Requested and not yet taken in; only the frame's thread touches it.
    std::set<PictureKey> pending;

    // Shared with the worker, which rasterises the requests one at a time in the order they came.
    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<PictureKey> requests;
    std::vector<std::pair<PictureKey, Bitmap>> finished;
    // Last, so that it ends before what it touches: the picture in hand is finished, as a rasteriser cannot
    // be interrupted.
    std::jthread worker;
};

// The upper-right corner of a rounded box whose edges lie `reach` pixels from its middle, framed, and with
// one more pixel beyond the box for its soft edge. `radius` and `outline` are in pixels.
Bitmap RasteriseCorner(int reach, float radius, float outline);

}  // namespace quendale
