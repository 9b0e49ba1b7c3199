/*
 * Scrolls a single content object by anchoring it to the viewport's start and moving it by the
 * offset. Reveal computes the nearest offset that shows an item and leaves the movement to the
 * base class.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout.h"

namespace quendale {

void ScrollView::Reveal(const SceneObject& item, float seconds, float margin) {
    const auto target = [this, shown = Ref(item), margin] {
        UpdateLayout();
        if (!shown || !content) return Offset();
        const Rect pixels = shown->Transform().WorldRect();
        const Vec2 min = content->Transform().WorldToLocal(pixels.min);
        const Vec2 max = content->Transform().WorldToLocal(pixels.max);
        const Rect whole = content->Transform().LocalRect();
        // Local y grows upwards, so the vertical distance is taken from the top edge down.
        const double start = ScrollAxis() == Axis::Vertical ? whole.max.y - max.y : min.x - whole.min.x;
        const double end = start + (max - min)[ScrollAxis()];
        // With a viewport of 500 at offset 0, an item from 700 to 800 and margin 20 give 820 - 500
        // = 320. An item already in view returns the current offset. The start is applied last, so
        // it wins when the item is too long to fit.
        return std::min(std::max(Offset(), end + margin - ViewportLength()), start - margin);
    };
    Glide(target, seconds, [this, target] { SetOffset(target()); });
}

double ScrollView::ContentLength() const {
    return content ? content->Transform().Size()[ScrollAxis()] : 0;
}

void ScrollView::PlaceContent() {
    if (!content) return;
    const Axis along = ScrollAxis();
    const bool vertical = along == Axis::Vertical;
    Placement placement = content->Transform().GetPlacement();
    placement.anchorMin[along] = placement.anchorMax[along] = placement.pivot[along] = vertical ? 1 : 0;
    // A larger offset moves the content up, or to the left when horizontal. The other axis keeps
    // its placement.
    placement.position[along] = static_cast<float>(vertical ? Offset() : -Offset());
    content->Transform().SetPlacement(placement);
}

}  // namespace quendale
