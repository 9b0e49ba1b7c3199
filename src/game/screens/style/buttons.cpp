/*
 * Builds buttons from two parts: an outer object that takes the touch and holds the lip, and a
 * face inside it that carries the fill and the content. `Pressable` assembles both and adds a
 * `PressLook`, which follows the button's state and moves or fades the face. The styled builders
 * go through `Pressable` and then put an icon or a label on the face that `FaceOf` returns.
 */
#include "game/screens/style/buttons.h"

#include "engine/motion/track.h"
#include "game/config/button_sound.h"

namespace quendale {
namespace {

constexpr float kPressSeconds = 0.07f;
constexpr float kFlatPressScale = 0.96f;

// Shows a button's state on its face. A face without a lip has nowhere to sink, and shrinks instead.
class PressLook : public Component {
public:
    PressLook(SceneObject& face, SceneObject* lip, bool fades) : face(face), lip(lip), fades(fades) {}

    SceneObject& Face() const { return *face; }

private:
    void OnCreate() override {
        Object().Require<Button>().OnStateChanged.Subscribe(*this, &PressLook::Follow);
    }

    // Puts the face at rest at once, because `Follow` starts no motion while the component is
    // inactive and the depth may be left over from a press.
    void OnEnable() override {
        Press(0);
        Follow();
    }

    void Follow() {
        const Button& button = Object().Require<Button>();
        if (fades) {
            // A faded face lets what lies behind it show through, so the lip is hidden while the
            // button cannot be worked.
            SetProperty(*face, Property::Alpha, button.IsInteractable() ? 1 : kFadedAlpha);
            if (lip) lip->SetActive(button.IsInteractable());
        }

        // Must come before the early return. If a press ends before its first step, the depth
        // still equals the target 0, and the old motion would carry on to 1.
        motion.Stop();
        const float target = button.IsPressed() ? 1 : 0;
        if (depth == target || !IsActiveAndEnabled()) return;
        // Starts from the depth reached so far: a release at 0.6 runs from 0.6 to 0 without a
        // jump.
        motion = StartRoutine(Animate(kPressSeconds, [this, from = depth, target](float progress) {
            Press(Lerp(from, target, Eased(Ease::Out, progress)));
        }));
    }

    // 0 is at rest and 1 fully pressed. At 0.5 a face with a lip is shifted by 5 units, and one
    // without has a scale of 0.98.
    void Press(float value) {
        depth = value;
        if (lip) {
            face->Transform().SetShift({0, -kLip * depth});
        } else {
            face->Transform().SetScale(Lerp(1, kFlatPressScale, depth));
        }
    }

    Ref<SceneObject> face;
    Ref<SceneObject> lip;
    bool fades;
    float depth = 0;
    RoutineHandle motion;
};

Button& LabelledButton(SceneObject& parent, std::string name, const ButtonOptions& options,
                       const Surface& surface, float usualSize) {
    constexpr float kIconShare = 1.2f;
    constexpr float kIconGap = 16;

    Button& button = Pressable(parent, std::move(name),
                               {options.place, options.width, options.height, options.grow, surface});
    SceneObject& face = FaceOf(button);
    LineUp(face, Axis::Horizontal, {.gap = kIconGap, .padding = Insets::Sides(kGap), .along = Align::Centre});

    const float size = options.size.value_or(usualSize);
    if (options.icon) IconPicture(face, *options.icon, size * kIconShare, surface.ink);
    Text(face, options.labelName, {.key = options.key, .size = size, .paint = surface.ink});
    return button;
}

}  // namespace

Button& Pressable(SceneObject& parent, std::string name, const BoxOptions& options,
                  ButtonBehaviour behaviour) {
    SceneObject& object = PlacedChild(parent, std::move(name), options);
    // As a row of one, the button wants whatever room its face wants.
    LineUp(object, Axis::Horizontal, {.fit = options.fit});
    // The lip has to be the first child, since it is fetched by index 0 before the face is added.
    AddLip(object, options);
    SceneObject* lip = options.surface.lip ? &object.Child(0) : nullptr;
    SceneObject& face = Box(object, "face", {.grow = 1});
    // The fill goes on the face, not on the outer object, so that it moves with the content while
    // the lip stays put.
    AddFill(face, options);

    Button& button = object.Add<Button>();
    button.minHitSize = {kTouchSize, kTouchSize};
    // Comes after the `Button`, which `PressLook` requires when it is created.
    object.Add<PressLook>(face, lip, behaviour.fades);
    if (behaviour.clicks) AddButtonSound(object);
    return button;
}

SceneObject& FaceOf(const Button& button) {
    return button.Object().Require<PressLook>().Face();
}

Button& MainButton(SceneObject& parent, std::string name, const ButtonOptions& options) {
    return LabelledButton(parent, std::move(name), options, kMainSurface, kButtonType);
}

Button& SoftButton(SceneObject& parent, std::string name, const ButtonOptions& options) {
    constexpr float kSoftType = 48;
    return LabelledButton(parent, std::move(name), options, kSoftSurface, kSoftType);
}

// With neither fill nor lip in its surface, this one shrinks when pressed.
Button& QuietButton(SceneObject& parent, std::string name, const ButtonOptions& options) {
    return LabelledButton(parent, std::move(name), options, {.ink = Role::Quiet}, kBodyType);
}

Label& LabelOf(const Button& button) {
    return *Ref(button.Object().GetInChildren<Label>());
}

// The radius of 160 keeps the button a disc up to a size of 320. At the default size of 132 the
// icon is about 69 units.
Button& RoundButton(SceneObject& parent, std::string name, Icon icon, const RoundButtonOptions& options) {
    constexpr float kIconShare = 0.52f;
    Button& button = Pressable(parent, std::move(name),
                               {.place = options.place,
                                .width = options.size,
                                .height = options.size,
                                .surface = options.surface,
                                .radius = kPillRadius});
    IconPicture(FaceOf(button), icon, options.size * kIconShare, options.surface.ink);
    return button;
}

}  // namespace quendale
