/*
 * Reads what the current world shows into plain data and JSON. CurrentView walks the stage, and
 * NodeOf keeps objects that have an enabled control or a visible label and overlap their clip.
 * Tests are made in the engine's coordinates; only the stored rectangle is flipped.
 */
#include "drive/view.h"

#include <cmath>

#include "engine/scene/world.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"
#include "engine/ui/stage.h"
#include "game/navigation/screen_manager.h"
#include "platform/enum_name.h"

namespace quendale {
namespace {

// The member pointer selects screen or popup. With no ScreenManager the name is empty, as it is
// with no id.
template <class Id>
std::string NameOf(std::optional<Id> (ScreenManager::*current)() const) {
    const std::optional<Id> id =
        ScreenManager::Instantiated() ? (ScreenManager::Instance().*current)() : std::nullopt;
    return id ? std::string(EnumName(*id)) : "";
}

Json NullIfEmpty(const std::string& text) {
    return text.empty() ? Json() : Json(text);
}

std::optional<ViewNode> NodeOf(SceneObject& object, const StageState& state) {
    const Control* control = object.Get<Control>();
    const Label* label = object.Get<Label>();
    const bool isControl = control && control->IsEnabled();
    // Alpha times opacity must be above zero, so a fully faded label does not count.
    const bool isLabel = label && label->IsEnabled() && label->GetColor().a * label->Opacity() > 0;
    if (!isControl && !isLabel) return std::nullopt;

    const Rect bounds =
        state.transform.Bounds(isControl ? control->HitArea() : object.Transform().LocalRect());
    if (!bounds.Overlaps(state.clip)) return std::nullopt;

    ViewNode node{.path = object.Path(), .rect = FlipY(bounds), .object = object};
    // Uses the unflipped bounds, as Input expects. Another control in front of the centre makes
    // this false, even if the edges are free.
    if (isControl) node.tappable = Input::PressTarget(bounds.Centre()) == control && Answers(*control);
    if (isLabel) {
        node.text = label->Text();
        node.overflow = label->Layout().overflows;
        node.lacksGlyph = label->Layout().lacksGlyph;
    }
    return node;
}

}  // namespace

std::string CurrentScreenId() {
    return NameOf(&ScreenManager::GetCurrentScreen);
}

std::string CurrentPopupId() {
    return NameOf(&ScreenManager::GetCurrentPopup);
}

View CurrentView() {
    View view{CurrentScreenId(), CurrentPopupId()};
    WalkStage([&](SceneObject& object, const StageState& state) {
        if (auto node = NodeOf(object, state)) view.nodes.push_back(std::move(*node));
    });
    return view;
}

Vec2 FlipY(Vec2 point) {
    return {point.x, World::Current().GetDisplay().size.y - point.y};
}

Rect FlipY(const Rect& rect) {
    // Flipping swaps top and bottom, so the corners are paired anew. At height 1920, y from 100 to
    // 300 becomes 1620 to 1820, with min still the smaller.
    return {FlipY(Vec2{rect.min.x, rect.max.y}), FlipY(Vec2{rect.max.x, rect.min.y})};
}

Json Describe(const ViewNode& node) {
    const Rect& rect = node.rect;
    // Position and size are rounded separately: x from 0.5 to 2 gives left 1 and width 2.
    Json json{{"path", node.path},
              {"rect",
               {std::lround(rect.min.x), std::lround(rect.min.y), std::lround(rect.Width()),
                std::lround(rect.Height())}}};
    if (node.tappable) json["tappable"] = *node.tappable;
    if (node.text) {
        json["text"] = *node.text;
        json["overflow"] = node.overflow;
    }
    return json;
}

Json Describe(const View& view) {
    // Starts as an array so that an empty view gives [] and not null.
    Json nodes = Json::array();
    for (const ViewNode& node : view.nodes) nodes.push_back(Describe(node));
    return {{"screen", NullIfEmpty(view.screen)}, {"popup", NullIfEmpty(view.popup)}, {"nodes", nodes}};
}

}  // namespace quendale
