#pragma once

#include "engine/scene/geometry.h"

namespace quendale {

class SceneObject;

// Where a rectangle lies in its parent. The anchors are two points of the parent as fractions of its size,
// (0, 0) being its lower-left corner; the rectangle is `sizeDelta` larger than the box between them, and its
// pivot lies `position` away from the same fraction of that box.
struct Placement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 sizeDelta;

    friend bool operator==(const Placement&, const Placement&) = default;
};

// Every scene object's rectangle. Its local space has the origin at the pivot; world space is the pixels of
// the display, from the lower left.
class RectTransform {
public:
    explicit RectTransform(SceneObject& object) : object(object) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    const Placement& GetPlacement() const { return placement; }
    void SetPlacement(const Placement& value);

    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 AnchoredPosition() const { return placement.position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    // The lower-left corner seen from `anchorMin`, and the upper-right one from `anchorMax`.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return size; }
    // Reaches this length whatever the anchors are.
    void SetSize(Axis axis, float length);

    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    void SetScale(float value) { SetScale({value, value}); }
    float Rotation() const { return rotation; }
    void SetRotation(float degrees);
    // A displacement on top of the placement. Motion uses it, so that it never fights with layout.
    Vec2 Shift() const { return shift; }
    void SetShift(Vec2 value);

    Rect LocalRect() const { return {-(placement.pivot * size), size - placement.pivot * size}; }
    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }
    Vec2 WorldToLocal(Vec2 point) const;
    // Of the pivot.
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    void SetWorldPosition(Vec2 point);

private:
    friend class SceneObject;

    Rect ParentRect() const;
    void UpdateSize();

    SceneObject& object;
    Placement placement;
    Vec2 size;
    Vec2 scale{1, 1};
    Vec2 shift;
    float rotation = 0;
};

}  // namespace quendale
