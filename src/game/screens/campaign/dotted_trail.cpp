/*
 * Turns a few points into evenly spaced dots and draws them. Through and Branch flatten their
 * curves into a line of short straight pieces with CurveTo, and DotsAlong then walks that line and
 * sets the dots by distance.
 */
#include "game/screens/campaign/dotted_trail.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/rect_transform.h"

namespace quendale {
namespace {

constexpr int kPiecesPerCurve = 24;

// Continues the line with a cubic Bézier curve.
void CurveTo(std::vector<Vec2>& line, Vec2 leaving, Vec2 arriving, Vec2 end) {
    // The line must already hold its starting point. That point isn't added again, so curves join
    // without a repeat.
    const Vec2 start = line.back();
    for (int piece = 1; piece <= kPiecesPerCurve; ++piece) {
        const float t = static_cast<float>(piece) / kPiecesPerCurve;
        // De Casteljau's construction: this point is shared by both halves of the second round of
        // blending.
        const Vec2 middle = Lerp(leaving, arriving, t);
        line.push_back(
            Lerp(Lerp(Lerp(start, leaving, t), middle, t), Lerp(middle, Lerp(arriving, end, t), t), t));
    }
}

// Stretches the spacing a little, so that a whole number of dots fits.
std::vector<Vec2> DotsAlong(const std::vector<Vec2>& line, float spacing) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += (line[i] - line[i - 1]).Length();
    // A length of 100 with a spacing of 30 gives round(3.33) = 3 dots, 33.3 apart. The lower bound
    // of 1 prevents a division by zero on a very short line.
    const float step = length / std::max(std::round(length / spacing), 1.0f);

    std::vector<Vec2> dots;
    // Half a step in, which puts the dots of that example at 16.7, 50 and 83.3 and leaves half a
    // step free at both ends.
    float ahead = step / 2;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float piece = (line[i] - line[i - 1]).Length();
        for (; ahead < piece; ahead += step) dots.push_back(Lerp(line[i - 1], line[i], ahead / piece));
        // Carries the remaining distance into the next piece, so the spacing runs on across the
        // joints. A piece without length gets no dot and is never divided by.
        ahead -= piece;
    }
    return dots;
}

}  // namespace

std::vector<Vec2> DottedTrail::Through(std::span<const Vec2> points, float spacing) {
    // There must be at least two points, as the handles at the ends read a neighbour.
    const std::size_t last = points.size() - 1;
    const auto handle = [&](std::size_t i) {
        if (i == 0) return Vec2{0, points[1].y - points[0].y} / 2;
        if (i == last) return Vec2{0, points[last].y - points[last - 1].y} / 2;
        // The curves on both sides of an inner point use this same vector, one forwards and one
        // backwards, so they meet there without a kink.
        return (points[i + 1] - points[i - 1]) / 4.5f;
    };
    std::vector<Vec2> line{points.front()};
    for (std::size_t i = 1; i <= last; ++i) {
        CurveTo(line, points[i - 1] + handle(i - 1), points[i] - handle(i), points[i]);
    }
    return DotsAlong(line, spacing);
}

std::vector<Vec2> DottedTrail::Branch(Vec2 from, Vec2 to, float spacing) {
    const Vec2 corner{to.x, from.y};
    std::vector<Vec2> line{from};
    // Both control points lie halfway to the corner, so the curve leaves `from` horizontally and
    // reaches `to` vertically.
    CurveTo(line, Lerp(from, corner, 0.5f), Lerp(to, corner, 0.5f), to);
    return DotsAlong(line, spacing);
}

void DottedTrail::Paint(const Painter& painter) const {
    const Rect area = Transform().LocalRect();
    // The y axis points up, so max.y is the top edge and dots further down have a negative y.
    const Vec2 origin{area.Centre().x, area.max.y};
    for (const Vec2 dot : dots) {
        const Rect rect = Rect::Around(origin + dot, {diameter, diameter});
        if (painter.transform.Bounds(rect).Overlaps(painter.clip))
            painter.Draw(SpriteShape{disc, rect}, Tint());
    }
}

}  // namespace quendale
