#pragma once

#include <string>

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"

namespace quendale {

class UILanguagePopup;

// One language in the chooser, under its own name for itself.
class UILanguageItem final : public Component {
public:
    // On the plain face and on the selected one.
    Ref<Label> languageText1;
    Ref<Label> languageText2;
    // With the float "Selection".
    Ref<Animator> animator;
    Ref<Button> button;

    void Setup(std::string languageCode, UILanguagePopup& popup);
    void UpdateHighlight() const;

private:
    void OnStart() override;
    void OnEnable() override { UpdateHighlight(); }

    bool IsCurrent() const;

    std::string code;
    Ref<UILanguagePopup> parent;
};

}  // namespace quendale
