/*
 * Turns a placement relative to the parent into a size and a mapping to world space. The size is
 * stored and pushed down the tree by UpdateSize when anchors or sizeDelta change, whereas mappings
 * are worked out afresh on each call by walking up the parents. An object without a parent is
 * measured against an empty rectangle at the origin, so its size is just sizeDelta.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace quendale {

void RectTransform::SetPlacement(const Placement& value) {
    if (ChangePicture(placement, value)) UpdateSize();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetPlacement({min, max, placement.pivot, placement.position, placement.sizeDelta});
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    ChangePicture(placement.position, position);
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (ChangePicture(placement.sizeDelta, sizeDelta)) UpdateSize();
}

Vec2 RectTransform::OffsetMin() const {
    return placement.position - placement.pivot * placement.sizeDelta;
}

Vec2 RectTransform::OffsetMax() const {
    return OffsetMin() + placement.sizeDelta;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Uses the new extent, not the stored sizeDelta, so the order of the two calls does not
    // matter. Offsets (10, 20) and (30, 60) with a centred pivot give position (20, 40) and
    // sizeDelta (20, 40).
    SetAnchoredPosition(min + placement.pivot * (max - min));
    SetSizeDelta(max - min);
}

void RectTransform::SetSize(Axis axis, float length) {
    Vec2 sizeDelta = placement.sizeDelta;
    // Takes off what the anchors already span: in a parent 200 wide with anchors at 0.25 and 0.75,
    // a length of 150 needs a sizeDelta of 50.
    sizeDelta[axis] = length - (ParentRect().Size() * (placement.anchorMax - placement.anchorMin))[axis];
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetScale(Vec2 value) {
    ChangePicture(scale, value);
}

void RectTransform::SetRotation(float degrees) {
    ChangePicture(rotation, degrees);
}

void RectTransform::SetShift(Vec2 value) {
    ChangePicture(shift, value);
}

Affine RectTransform::LocalToParent() const {
    const Rect parent = ParentRect();
    const Vec2 anchor = placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
    return Affine::From(parent.min + parent.Size() * anchor + placement.position + shift, scale, rotation);
}

Affine RectTransform::LocalToWorld() const {
    return object.parent ? object.parent->transform.LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec2 RectTransform::WorldToLocal(Vec2 point) const {
    const std::optional<Affine> inverse = LocalToWorld().Inverse();
    // A mapping flattened by a zero scale has no inverse, and every point then reads as the pivot.
    return inverse ? (*inverse)(point) : Vec2{};
}

void RectTransform::SetWorldPosition(Vec2 point) {
    const Vec2 wanted = object.parent ? object.parent->transform.WorldToLocal(point) : point;
    // Moves the position by the remaining distance in the parent's space. LocalToParent includes
    // the shift, so the pivot lands on the point with the shift still applied.
    SetAnchoredPosition(placement.position + wanted - LocalToParent().origin);
}

Rect RectTransform::ParentRect() const {
    return object.parent ? object.parent->transform.LocalRect() : Rect{};
}

void RectTransform::UpdateSize() {
    const Vec2 wanted =
        ParentRect().Size() * (placement.anchorMax - placement.anchorMin) + placement.sizeDelta;
    if (!ChangePicture(size, wanted)) return;
    // Components of the children are notified inside this loop, so the list is indexed and its
    // size read anew each time. The object's own components hear last, when its descendants have
    // been updated.
    for (std::size_t i = 0; i < object.children.size(); ++i) object.children[i]->transform.UpdateSize();
    object.NotifyComponents(&Component::OnResized);
}

}  // namespace quendale
