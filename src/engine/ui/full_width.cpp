/*
 * Sets the object's extra width on creation and at each display change, leaving its height delta
 * as it was.
 */
#include "engine/ui/full_width.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace quendale {

void FullWidth::OnCreate() {
    World::Current().OnDisplayChanged.Subscribe(*this, &FullWidth::FitDisplay);
    FitDisplay();
}

void FullWidth::FitDisplay() {
    const Vec2 display = World::Current().GetDisplay().size;
    // At 1600x900 this is 925 pixels, or about 1973 units.
    const float besideColumn = std::max(0.0f, display.x - display.y * Canvas::kWidestAspect);
    Transform().SetSizeDelta({besideColumn / Canvas::ScaleFactor(), Transform().SizeDelta().y});
}

}  // namespace quendale
