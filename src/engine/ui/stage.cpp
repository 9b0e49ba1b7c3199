/*
 * Walks the canvases from back to front and hands each object the transform, clip, alpha and
 * pointer state that it inherits from those above it. Drawing, hit testing and the search for
 * areas to keep clear of all go through this one walk, so they agree on what shows and what lies
 * in front. The recorder sits on top and draws again only when the world's picture version has
 * changed.
 */
#include "engine/ui/stage.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/full_width.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_target.h"

namespace quendale {
namespace {

template <class T>
const T* EnabledOn(const SceneObject& object) {
    const T* component = object.Get<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// The state is taken by value, so what a child adds reaches its own descendants but not its
// siblings. Alphas multiply on the way down: a group of 0.5 inside another of 0.5 draws at 0.25.
void Walk(SceneObject& object, StageState state,
          const std::function<void(SceneObject&, const StageState&)>& visit) {
    if (const auto* group = EnabledOn<CanvasGroup>(object)) {
        state.alpha *= group->Alpha();
        state.catchesPointer = state.catchesPointer && group->blocksPointer;
        // Further factors cannot bring a zero back, so the whole branch is left out, for the
        // pointer as well as for drawing.
        if (state.alpha == 0) return;
    }
    state.transform = state.transform * object.Transform().LocalToParent();
    // Replaces the inherited clip instead of narrowing it, so the object can reach past the clips
    // above it.
    if (object.Get<FullWidth>()) state.clip = {{}, World::Current().GetDisplay().size};
    visit(object, state);

    // Comes after the visit: the object itself goes by the clip from above, and its own rectangle
    // cuts only its children.
    if (EnabledOn<ClipRect>(object)) {
        state.clip = state.clip.Intersection(state.transform.Bounds(object.Transform().LocalRect()));
        if (state.clip.Empty()) return;
    }
    for (SceneObject& child : object.Children()) {
        if (child.IsActive()) Walk(child, state, visit);
    }
}

}  // namespace

void WalkStage(const std::function<void(SceneObject&, const StageState&)>& visit) {
    for (const Canvas* canvas : Canvas::All()) {
        SceneObject& top = canvas->Object();
        // Starts from the parent's transform because Walk multiplies in the top object's own. A
        // canvas object must therefore have a parent.
        Walk(top,
             {.transform = top.Parent()->Transform().LocalToWorld(), .clip = top.Transform().WorldRect()},
             visit);
    }
}

void DrawStage(DrawList& list) {
    const Display& display = World::Current().GetDisplay();
    list.size = display.size;
    list.background = display.background;
    list.items.clear();
    WalkStage([&](SceneObject& object, const StageState& state) {
        for (Component& component : object.Components()) {
            const Graphic* graphic = component.As<Graphic>();
            if (!graphic || !graphic->IsEnabled()) continue;
            const Rect bounds = state.transform.Bounds(object.Transform().LocalRect());
            // Only a graphic that keeps within its rectangle can be left out by its bounds;
            // another may still paint inside the clip from outside it.
            if (graphic->StaysInRect() && !bounds.Overlaps(state.clip)) continue;
            graphic->Paint({list, state.transform, state.clip, state.alpha});
        }
    });
}

// Later visits lie in front, so each hit replaces the one before and the last one stands. Null
// when nothing is hit. A target that does not answer still counts, and so covers what is behind
// it.
PointerTarget* TargetAt(Vec2 point) {
    PointerTarget* frontmost = nullptr;
    WalkStage([&](SceneObject& object, const StageState& state) {
        if (!state.catchesPointer || !state.clip.Contains(point)) return;
        for (Component& component : object.Components()) {
            PointerTarget* target = component.As<PointerTarget>();
            if (!target || !target->IsEnabled()) continue;
            // A transform without an inverse, such as a scale of zero, leaves nothing to hit.
            const std::optional<Affine> toLocal = state.transform.Inverse();
            if (toLocal && target->HitArea().Contains((*toLocal)(point))) frontmost = target;
        }
    });
    return frontmost;
}

// The climb begins at the target's own object, and a single enabled group that is not interactable
// settles the answer, whatever the groups nearer or farther say.
bool Answers(const PointerTarget& target) {
    for (const SceneObject* object = &target.Object(); object; object = object->Parent()) {
        const auto* group = EnabledOn<CanvasGroup>(*object);
        if (group && !group->interactable) return false;
    }
    return target.IsActiveAndEnabled() && target.IsInteractable();
}

// Works in two passes, because what covers a control is visited after it: the walk collects
// everything first, and the test for cover follows.
std::vector<Rect> ReachableControls(const SceneObject& passed) {
    struct Catcher {
        const PointerTarget* target;
        std::optional<Affine> toLocal;
        Rect clip;
    };
    std::vector<Catcher> catchers;
    std::vector<std::pair<const Control*, Rect>> controls;
    WalkStage([&](SceneObject& object, const StageState& state) {
        if (!state.catchesPointer || object.IsWithin(passed)) return;
        for (Component& component : object.Components()) {
            const PointerTarget* target = component.As<PointerTarget>();
            if (!target || !target->IsEnabled()) continue;
            // Targets that do not answer are collected too, since they would still take the press
            // from a control behind them.
            catchers.push_back({target, state.transform.Inverse(), state.clip});
            const Control* control = component.As<Control>();
            const Rect bounds = state.clip.Intersection(state.transform.Bounds(target->HitArea()));
            if (control && Answers(*control) && !bounds.Empty()) controls.emplace_back(control, bounds);
        }
    });

    std::vector<Rect> reachable;
    for (const auto& [control, bounds] : controls) {
        // The centre of the part that shows, not of the whole: if a clip leaves x from 0 to 40 of
        // a control 100 wide, the test is made at 20.
        const Vec2 centre = bounds.Centre();
        const auto hits = [&](const Catcher& catcher) {
            return catcher.clip.Contains(centre) && catcher.toLocal &&
                   catcher.target->HitArea().Contains((*catcher.toLocal)(centre));
        };
        // Searching from the back of the list finds the frontmost catcher first.
        const auto frontmost = std::ranges::find_if(catchers.rbegin(), catchers.rend(), hits);
        if (frontmost != catchers.rend() && frontmost->target == control) reachable.push_back(bounds);
    }
    return reachable;
}

namespace {

template <class Marker>
std::vector<Rect> AreasMarked(const SceneObject& passed) {
    std::vector<Rect> areas;
    WalkStage([&](SceneObject& object, const StageState& state) {
        if (!EnabledOn<Marker>(object) || object.IsWithin(passed)) return;
        const Rect bounds = state.clip.Intersection(state.transform.Bounds(object.Transform().LocalRect()));
        if (!bounds.Empty()) areas.push_back(bounds);
    });
    return areas;
}

}  // namespace

std::vector<Rect> KeptInSightAreas(const SceneObject& passed) {
    return AreasMarked<KeptInSight>(passed);
}

std::vector<Rect> KeptClearAreas(const SceneObject& passed) {
    return AreasMarked<KeptClear>(passed);
}

bool FrameRecorder::Record() {
    const std::uint64_t version = World::Current().PictureVersion();
    // The new version is stored even when it is the same, so one call both tests and notes it.
    if (std::exchange(recordedVersion, version) == version) return false;
    DrawStage(scratch);
    // The version may move on without a visible change; comparing the lists catches that.
    if (scratch == frame) return false;
    // The old frame becomes the scratch list, which DrawStage clears before it fills it again.
    std::swap(frame, scratch);
    return true;
}

}  // namespace quendale
