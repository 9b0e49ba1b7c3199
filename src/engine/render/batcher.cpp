/*
 * Turns each item of a draw list into quadrangles that read a stamp from the atlas, and hands them
 * to the mesh, which sends them to the GPU in list order. A shape first settles its rectangle and
 * partial fill, then goes by the kind of its sprite to a solid, a rounded box, tiles or a
 * stretched picture. Stamps are requested at the size in display pixels, while cuts and trims are
 * half planes already taken to the display.
 */
#include "engine/render/batcher.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quendale {
namespace {

// In pixels: the least room that a box's soft edge is given.
constexpr float kLeastReach = 2;
// More tiles than this in one sprite and none of them is drawn, which bounds the work for a tiny
// tile in a huge rectangle.
constexpr float kMostTiles = 4096;

float LargerScale(const Affine& transform) {
    const Vec2 scale = transform.Scale();
    return std::max(scale.x, scale.y);
}

// A mirrored shape still counts as upright, but one given a quarter turn does not.
bool IsUpright(const Affine& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

// Takes the unit square to the rectangle.
Affine Onto(const Rect& rect) {
    return Affine::From(rect.min, rect.Size(), 0);
}

// The smaller ratio decides: a 200 by 100 sprite in a 100 by 100 rectangle is scaled by 0.5, to
// 100 by 50.
Rect Fitted(Vec2 size, const Rect& rect) {
    return Rect::Around(rect.Centre(), size * std::min(rect.Width() / size.x, rect.Height() / size.y));
}

// What lies to the right of a ray, taken to the display.
HalfPlane RightOf(Vec2 point, Vec2 direction, const Affine& transform) {
    const Vec2 along = transform.Direction(direction);
    // A negative determinant means that the transform mirrors, which swaps left and right, so the
    // normal is turned round to stay on the shape's own right. Dividing by the length makes it a
    // unit vector, so the edge can later be shifted in pixels.
    const bool mirrored = transform.xAxis.x * transform.yAxis.y < transform.xAxis.y * transform.yAxis.x;
    return {transform(point), Vec2{along.y, -along.x} / (mirrored ? -along.Length() : along.Length())};
}

// A half plane cannot hold a sweep of more than 180 degrees, so a radial fill is split at the
// vertical through the centre. At 0.25 the ray points right, and what lies above it within the
// right half shows. At 0.75 the right half shows whole, and the ray, now pointing left, leaves the
// lower part of the left half.
Cut FillCut(const SpriteShape& shape, const Rect& rect, const Affine& transform) {
    if (shape.fillMode == FillMode::Horizontal) {
        return {.edge = RightOf({Lerp(rect.min.x, rect.max.x, shape.fillAmount), 0}, {0, -1}, transform)};
    }
    const float angle = shape.fillAmount * 360 * kRadiansPerDegree;
    const HalfPlane firstHalf = RightOf(rect.Centre(), {0, 1}, transform);
    const HalfPlane swept = RightOf(rect.Centre(), {std::sin(angle), std::cos(angle)}, transform).Opposite();
    if (shape.fillAmount <= 0.5f) return {.within = firstHalf, .edge = swept};
    return {.whole = firstHalf, .within = firstHalf.Opposite(), .edge = swept};
}

// One side of a box in three slices: where they begin and end, and what they read of the corner's stamp.
struct Slices {
    std::array<float, 4> at;
    std::array<float, 4> uv;
};

// The outer slices read the corner from its outer edge inwards, mirrored on the low side; the
// middle one stretches the corner's inner edge. For a side from 0 to 100, a reach of 10 and a
// stamp that extends to 1.1, the places are -1, 10, 90 and 101.
Slices Slice(const Rect& rect, float reach, const Stamp& corner, Axis axis) {
    const float low = rect.min[axis] + reach;
    const float high = std::max(low, rect.max[axis] - reach);
    const float extent = corner.area.max[axis] * reach;
    return {{low - extent, low, high, high + extent},
            {corner.uv.max[axis], corner.uv.min[axis], corner.uv.min[axis], corner.uv.max[axis]}};
}

}  // namespace

// Waiting triangles refer to places in the texture, so they must be drawn before the atlas starts
// afresh and reuses those places.
Batcher::Batcher(Rasteriser& rasteriser, Gpu& gpu)
    : gpu(gpu), mesh(gpu), atlas(rasteriser, gpu, [this] { mesh.Flush(); }) {}

int Batcher::Draw(const DrawList& frame, Finish finish) {
    gpu.Clear(ToPixel(frame.background.WithAlpha(1)));
    mesh.Begin(frame.size.y);
    atlas.BeginFrame(finish);
    for (const DrawItem& item : frame.items) {
        // The frame will not be shown.
        if (atlas.PutOff()) break;
        // A transform without an inverse flattens the shape to nothing, and could give an edge of
        // zero length to divide by.
        if (!item.transform.Inverse()) continue;
        const Brush brush{ToPixel(item.color), item.clip};
        std::visit([&](const auto& shape) { Add(shape, item.transform, brush); }, item.shape);
    }
    // Needed even after an early break: beginning a frame does not empty the mesh, so leftovers
    // would turn up in the next one.
    mesh.Flush();
    return mesh.DrawCalls();
}

void Batcher::Add(const GlyphShape& glyph, const Affine& transform, const Brush& brush) {
    const Affine fromPen = transform * Affine::From(glyph.origin, {glyph.size, glyph.size}, 0);
    AddStamp(atlas.Letter(glyph.font, glyph.letter, LargerScale(fromPen)), fromPen, brush);
}

// The brush is a copy, as the cut belongs to this shape alone. It is worked out after fitting, so
// the fill runs over the visible picture and not over the empty room beside it.
void Batcher::Add(const SpriteShape& shape, const Affine& transform, Brush brush) {
    Rect rect = shape.mode == ImageMode::Fitted ? Fitted(shape.sprite.Size(), shape.rect) : shape.rect;
    if (shape.mode == ImageMode::Sliced && shape.fillMode == FillMode::Horizontal) {
        rect.max.x = Lerp(rect.min.x, rect.max.x, shape.fillAmount);
    } else if (shape.fillAmount < 1) {
        brush.cut = FillCut(shape, rect, transform);
    }
    // Fitting a sprite of size zero multiplies 0 by infinity; the check for finite numbers stops
    // the result here.
    if (rect.Empty() || !std::isfinite(rect.Width() * rect.Height())) return;

    const Sprite::Source& source = shape.sprite.GetSource();
    if (std::holds_alternative<Sprite::Solid>(source)) {
        // Solids come first whatever the mode, so a tiled one is a single box.
        AddSolid(rect, transform, brush);
    } else if (shape.mode == ImageMode::Sliced && std::holds_alternative<Sprite::Round>(source)) {
        AddRoundedBox(rect, std::get<Sprite::Round>(source), transform, brush);
    } else if (shape.mode == ImageMode::Tiled) {
        AddTiles(shape.sprite, rect, transform, brush);
    } else {
        AddStretched(shape.sprite, rect, Frame::Clear, transform, brush);
    }
}

// An upright box has hard edges, so that neighbours meet without a seam, and is at least a pixel thick.
void Batcher::AddSolid(const Rect& rect, const Affine& transform, const Brush& brush) {
    if (!IsUpright(transform)) return AddRoundedBox(rect, {}, transform, brush);
    const Rect bounds = transform.Bounds(rect);
    const Vec2 size{std::max(bounds.Width(), 1.0f), std::max(bounds.Height(), 1.0f)};
    // The bounds are in display pixels already, so the item's transform must not be applied again.
    AddStamp(atlas.Solid(), Onto(Rect::Around(bounds.Centre(), size)), brush);
}

void Batcher::AddRoundedBox(const Rect& rect, Sprite::Round round, const Affine& transform,
                            const Brush& brush) {
    const float scale = LargerScale(transform);
    const float half = std::min(rect.Width(), rect.Height()) / 2;
    const float outline = round.outline < half ? round.outline : 0;
    // The reach is the side of the corner piece. A box of 100 by 40 at scale 2 with radius 8 and
    // no outline gets 8, requested as 16 pixels; with radius 0 it gets 1, which is the least 2
    // pixels. Half the shorter side is the limit, so opposite corners never overlap.
    const float reach = std::min(half, std::max(round.radius, outline + kLeastReach / scale));
    const Stamp corner = atlas.Corner(reach * scale, Clamp01(round.radius / reach), outline / reach);

    const Slices x = Slice(rect, reach, corner, Axis::Horizontal);
    const Slices y = Slice(rect, reach, corner, Axis::Vertical);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
            const Rect uv{{x.uv[column], y.uv[row]}, {x.uv[column + 1], y.uv[row + 1]}};
            // The reach is at least the outline's width, so the middle cell of an outlined box
            // lies wholly inside the hollow.
            const bool hollow = outline > 0 && row == 1 && column == 1;
            if (!cell.Empty() && !hollow) mesh.Add({transform, cell, uv}, brush);
        }
    }
}

void Batcher::AddTiles(Sprite sprite, const Rect& rect, const Affine& transform, const Brush& brush) {
    const Vec2 tile = sprite.Size();
    const Vec2 count{std::ceil(rect.Width() / tile.x), std::ceil(rect.Height() / tile.y)};
    // Written as a negation so that a count that is not a number is refused too.
    if (!(count.x * count.y <= kMostTiles)) return;

    // The last column and the last row end with the rectangle.
    Brush trimmed = brush;
    // These limits turn with the shape, which the upright clip cannot do. With tiles of 30 in a
    // width of 100, the fourth would end at 120 and is cut at 100.
    trimmed.trim = {RightOf(rect.max, {0, -1}, transform), RightOf(rect.min, {-1, 0}, transform)};
    // Rows count downwards from the top. Neighbours compute a shared corner from the same numbers,
    // so no gap opens between them.
    const auto corner = [&](int column, int row) {
        return Vec2{rect.min.x + column * tile.x, rect.max.y - row * tile.y};
    };
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            AddStretched(sprite, {corner(column, row + 1), corner(column + 1, row)}, Frame::Repeated,
                         transform, trimmed);
        }
    }
}

void Batcher::AddStretched(Sprite sprite, const Rect& rect, Frame frame, const Affine& transform,
                           const Brush& brush) {
    const Affine fromUnit = transform * Onto(rect);
    if (const auto* round = std::get_if<Sprite::Round>(&sprite.GetSource())) {
        // A round sprite is a circle here, so its outline becomes a fraction of the diameter: 4 at
        // radius 16 gives 0.125.
        const float outline = round->radius > 0 ? round->outline / (2 * round->radius) : 0;
        AddRoundedBox({{0, 0}, {1, 1}}, {0.5f, outline}, fromUnit, brush);
    } else if (const auto* glyph = std::get_if<Sprite::Glyph>(&sprite.GetSource())) {
        // The unit square serves as the font's square: the pen stands at the rectangle's
        // lower-left corner and the font size spans its sides.
        AddStamp(atlas.Letter(glyph->font, glyph->letter, LargerScale(fromUnit)), fromUnit, brush);
    } else {
        AddStamp(atlas.Picture(sprite, LargerScale(fromUnit), frame), fromUnit, brush);
    }
}

void Batcher::AddStamp(const Stamp& stamp, const Affine& transform, const Brush& brush) {
    if (!stamp.area.Empty()) mesh.Add({transform, stamp.area, stamp.uv}, brush);
}

}  // namespace quendale
