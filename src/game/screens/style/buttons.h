#pragma once

#include <optional>
#include <string>

#include "engine/ui/pointer_target.h"
#include "game/screens/style/content.h"

// Buttons. Each clicks, sinks onto its lip under the finger, and is at least `kTouchSize` to hit.
// boxes.h explains the first four options.
namespace quendale {

// Of a control that cannot be worked.
inline constexpr float kFadedAlpha = 0.45f;

struct ButtonBehaviour {
    bool clicks = true;
    // Fades while it is not interactable. Off for a button that shows that in a way of its own.
    bool fades = true;
};

// A button of any content, which goes on its face. `LineUp` can make a row or a column of that.
Button& Pressable(SceneObject& parent, std::string name, const BoxOptions& options,
                  ButtonBehaviour behaviour = {});
SceneObject& FaceOf(const Button& button);

struct ButtonOptions {
    std::optional<Placement> place;
    std::optional<float> width;
    std::optional<float> height = kButtonHeight;
    float grow = 0;

    std::optional<Icon> icon;
    std::string key;
    std::string labelName = "label";
    std::optional<float> size;
};

// An icon and a label: the one thing to do, another thing to do, and a mere way out.
Button& MainButton(SceneObject& parent, std::string name, const ButtonOptions& options);
Button& SoftButton(SceneObject& parent, std::string name, const ButtonOptions& options);
Button& QuietButton(SceneObject& parent, std::string name, const ButtonOptions& options);
// The first label on the button.
Label& LabelOf(const Button& button);

struct RoundButtonOptions {
    std::optional<Placement> place;
    float size = kTouchSize;
    Surface surface = kCardSurface;
};

// A disc with an icon, which is named "icon".
Button& RoundButton(SceneObject& parent, std::string name, Icon icon, const RoundButtonOptions& options = {});

}  // namespace quendale
