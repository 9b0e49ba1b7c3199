#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/motion/animator.h"
#include "engine/scene/routine.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/navigation/notices.h"
#include "game/screens/style/metrics.h"

namespace quendale {

// How tall the panel is at a width, with its text at full or at the smallest type; none where a word would
// not fit on a line.
using PanelHeights = std::function<std::optional<float>(float width, bool shrunk)>;

// The toast. It stays until the player taps it, and every other tap reaches what lies under it. It rests
// at the bottom and keeps off the controls of whatever shows under it, and off what is kept in sight: when
// it has to, it becomes narrower and its text wraps or shrinks, so that it fits between them.
class UIMessagePanel final : public Toast {
public:
    // The make-up of the panel, a line of the text and a closing sign, which its layout follows.
    static constexpr Insets kPadding{kMargin, kGap, kWideGap, kGap};
    static constexpr float kIconSize = 56;

    Ref<Animator> animator;
    Ref<Label> text;
    // Behind the text, and as large as the panel.
    Ref<Button> backgroundButton;

    void ShowText(const std::string& message) override;
    void Hide() override;

private:
    void OnCreate() override;

    void SetShowing(bool on);
    Routine KeepClear();
    void MoveOffControls();
    TextLayout TextAt(float width, bool shrunk) const;
    std::optional<float> Height(float width, bool shrunk) const;
    // Even with a word broken.
    float AnyHeight(float width, bool shrunk) const;
    // In the canvas units of the panel's parent, from its lower-left corner.
    Rect Room() const;
    Rect RestingPlace() const;
    void MoveTo(const Rect& to);

    bool isShowing = false;
    RoutineHandle keepingClear;
    Rect place;
};

}  // namespace quendale
