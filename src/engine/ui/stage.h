#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

// The scene as the player meets it: what can be seen on the canvases, and what lies under the pointer.
namespace quendale {

class PointerTarget;

// What an object inherits from the canvas and the objects above it.
struct StageState {
    Affine transform;
    Rect clip;
    float alpha = 1;
    bool catchesPointer = true;
};

// Visits, back to front, every active object that no canvas group makes wholly transparent and no clip
// rules out with all its kin. The visitor must leave the tree as it is.
void WalkStage(const std::function<void(SceneObject&, const StageState&)>& visit);

// Refills the list with the current frame.
void DrawStage(DrawList& list);

// The frontmost target at a pixel of the display, answering or not.
PointerTarget* TargetAt(Vec2 point);
// Whether the target itself and every canvas group above it allow it to answer.
bool Answers(const PointerTarget& target);
// The hit areas, in display pixels and within their clips, of the controls that a press at their centre
// would reach and work if `passed` and all within it let the pointer through. For something in front that
// means to keep clear of them.
std::vector<Rect> ReachableControls(const SceneObject& passed);

// Marks what something in front should leave in sight where it can, such as the words a player looks for.
class KeptInSight : public Component {};
// Marks what takes touches that no control stands for, such as a board that the player drags over, so that
// something in front keeps clear of it as of a control.
class KeptClear : public Component {};
// The rectangles, in display pixels and within their clips, of the objects so marked that show outside
// `passed`.
std::vector<Rect> KeptInSightAreas(const SceneObject& passed);
std::vector<Rect> KeptClearAreas(const SceneObject& passed);

// Keeps the list of the latest frame, and rebuilds it only when the picture may have changed.
class FrameRecorder {
public:
    // Returns whether the frame differs from the one before.
    bool Record();
    const DrawList& Frame() const { return frame; }

private:
    DrawList frame;
    DrawList scratch;
    std::uint64_t recordedVersion = 0;
};

}  // namespace quendale
