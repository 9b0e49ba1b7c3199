/*
 * Builds a text input out of scene objects: a filled box, an outline around it, and an inset area
 * with the placeholder, the label for typed text and the caret. `TextField` hands the last three
 * to the `InputField` component on the box, which it returns. `FocusLook` sits on the same object
 * and switches the outline as the field's state changes.
 */
#include "game/screens/style/text_field.h"

#include <utility>

namespace quendale {
namespace {

constexpr float kOutline = 5;
constexpr float kCaretWidth = 5;

// Shows its outline while the field on the same object has the focus.
class FocusLook : public Component {
public:
    explicit FocusLook(SceneObject& outline) : outline(outline) {}

private:
    void OnCreate() override {
        Object().Require<InputField>().OnStateChanged.Subscribe(*this, &FocusLook::Follow);
    }
    // Sets the outline from the present focus, without waiting for the next state change.
    void OnEnable() override { Follow(); }
    void Follow() { outline->SetActive(Object().Require<InputField>().IsFocused()); }

    Ref<SceneObject> outline;
};

}  // namespace

InputField& TextField(SceneObject& parent, std::string name, const TextFieldOptions& options) {
    SceneObject& object = PlacedChild(parent, std::move(name), options);
    // The negative inset puts the outline 5 units beyond each side of the box, and the 5 added to
    // the radius keeps its corners parallel to those of the fill.
    SceneObject& outline = Box(object, "outline",
                               {.place = place::Fill(Insets::All(-kOutline)),
                                .surface = {Role::Main},
                                .radius = kSmallRadius + kOutline});
    AddFill(object, {.surface = {Role::Background}, .radius = kSmallRadius});
    SceneObject& area = Box(object, "textArea", {.place = place::Fill(Insets::Sides(kWideGap, kGap))});

    // Wrapped text starts at the top, while a single line is centred in the height.
    const bool wraps = options.lines != InputField::Lines::Single;
    const Align vertical = wraps ? Align::Start : Align::Centre;
    InputField& field = object.Add<InputField>();
    field.lines = options.lines;
    field.placeholder = Text(area, "placeholder",
                             {.key = options.hintKey,
                              .size = options.size,
                              .paint = Role::Quiet,
                              .align = Align::Start,
                              .vertical = vertical,
                              .wrap = wraps})
                            .Object();
    // What the player writes scrolls instead of shrinking.
    field.label = area.AddChild("label").Add<Label>(
        "", TextStyle{.size = options.size, .horizontal = Align::Start, .vertical = vertical});
    ApplyPaint(*field.label, Role::Text);
    field.caret = Box(area, "caret",
                      {.width = kCaretWidth, .height = options.size, .surface = {Role::Main}, .radius = 0});
    // Comes after the `InputField` is added, since the look requires that component on its object.
    object.Add<FocusLook>(outline);
    return field;
}

}  // namespace quendale
