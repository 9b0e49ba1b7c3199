#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/record.h"
#include "engine/scene/scene_object.h"

namespace quendale {

// A label, a control, or an object that is both.
struct ViewNode {
    std::string path;
    // In pixels from the top left, so `min` is its upper-left corner. Of a control, the area that takes taps.
    Rect rect;
    // Only a control has it: whether a tap at its centre would reach and work it.
    std::optional<bool> tappable;
    // Only a label has it.
    std::optional<std::string> text;
    bool overflow = false;
    bool lacksGlyph = false;
    Ref<SceneObject> object;
};

// What is on screen. The two ids are empty when there is no screen or popup.
struct View {
    std::string screen;
    std::string popup;
    // In drawing order.
    std::vector<ViewNode> nodes;
};

// Of the current world.
std::string CurrentScreenId();
std::string CurrentPopupId();
View CurrentView();

// Between the engine's pixels, from the lower left, and the driver's, from the top left. Either way.
Vec2 FlipY(Vec2 point);
Rect FlipY(const Rect& rect);

Json Describe(const ViewNode& node);
Json Describe(const View& view);

}  // namespace quendale
