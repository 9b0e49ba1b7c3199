#pragma once

#include "engine/scene/scene_object.h"
#include "engine/ui/scroller.h"

namespace quendale {

// Scrolls one child, which may change its size at any time.
class ScrollView : public Scroller {
public:
    explicit ScrollView(Axis axis = Axis::Vertical) : Scroller(axis) {}

    // Usually `place::Top` or `place::Left`, with a layout group and a `ContentSizeFitter`. Along the axis
    // the view takes over its anchors, pivot and position.
    Ref<SceneObject> content;

    // Scrolls no further than it takes to show a descendant of the content with `margin` around it.
    void Reveal(const SceneObject& item, float seconds = 0, float margin = 0);

protected:
    double ContentLength() const override;
    void PlaceContent() override;
};

}  // namespace quendale
