#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/ui/layout_group.h"

namespace quendale {
namespace {

bool HasGroup(const SceneObject& object) {
    const LayoutGroup* group = object.Get<LayoutGroup>();
    return group && group->IsEnabled();
}

void ArrangeTree(SceneObject& object, Axis axis) {
    if (!object.IsActive()) return;
    // An object takes its own size before it shares that among its children.
    const std::vector<LayoutController*> controllers = object.GetAll<LayoutController>();
    for (const bool groups : {false, true}) {
        for (LayoutController* controller : controllers) {
            const bool isGroup = controller->As<LayoutGroup>() != nullptr;
            if (controller->IsEnabled() && isGroup == groups) controller->Arrange(axis);
        }
    }
    if (!HasGroup(object)) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) ArrangeTree(object.Child(i), axis);
}

// The tops of the chains of layout groups in which something changed.
class PendingLayout : public Tracked {
public:
    PendingLayout() { World::Current().OnLayoutDue.Subscribe(*this, &PendingLayout::Update); }

    void Add(SceneObject& top) {
        if (std::ranges::find(tops, &top, &Ref<SceneObject>::Get) == tops.end()) tops.emplace_back(top);
    }

    void Update() {
        // Arranging resizes objects, which may call for more. Layouts that never agree go on next frame.
        constexpr int kMostRounds = 8;
        for (int round = 0; round < kMostRounds && !tops.empty(); ++round) {
            for (const Ref<SceneObject>& top : std::exchange(tops, {})) {
                for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
                    if (top && top->IsActiveInHierarchy()) ArrangeTree(*top, axis);
                }
            }
        }
    }

private:
    std::vector<Ref<SceneObject>> tops;
};

const WorldLocal<PendingLayout> pending;

}  // namespace

void LayoutController::OnEnable() {
    MarkLayoutDirty(Object());
}

void LayoutController::OnResized() {
    MarkLayoutDirty(Object());
}

void LayoutElement::SetWish(const LayoutWish& value) {
    if (std::exchange(wish, value) != value) MarkLayoutDirty(Object());
}

void LayoutElement::SetPreferredSize(Axis axis, std::optional<float> length) {
    LayoutWish changed = wish;
    (axis == Axis::Horizontal ? changed.width : changed.height) = length;
    SetWish(changed);
}

void LayoutElement::OnEnable() {
    MarkLayoutDirty(Object());
}

void ContentSizeFitter::Arrange(Axis axis) {
    if (axis == Axis::Horizontal ? fitsWidth : fitsHeight)
        Transform().SetSize(axis, PreferredSize(Object(), axis));
}

std::optional<float> StatedSize(const SceneObject& object, Axis axis) {
    const LayoutElement* element = object.Get<LayoutElement>();
    if (!element) return std::nullopt;
    return axis == Axis::Horizontal ? element->Wish().width : element->Wish().height;
}

float PreferredSize(const SceneObject& object, Axis axis) {
    if (const auto stated = StatedSize(object, axis)) return *stated;
    std::optional<float> largest;
    for (Component& component : object.Components()) {
        const LayoutSource* source = component.As<LayoutSource>();
        if (source && component.IsEnabled()) largest = std::max(largest, source->PreferredSize(axis));
    }
    return largest.value_or(object.Transform().Size()[axis]);
}

void MarkLayoutDirty(SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    SceneObject* top = &object;
    while (top->Parent() && HasGroup(*top->Parent())) top = top->Parent();
    if (top->Get<LayoutController>()) pending->Add(*top);
}

void UpdateLayout() {
    pending->Update();
}

}  // namespace quendale
