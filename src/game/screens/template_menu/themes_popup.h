#pragma once

#include "engine/ui/image.h"
#include "kit/template_ui/brindlewick.h"

namespace quendale {

// One background in the `ThemesPopup`. The button on its object selects it.
class ThemeListItem final : public Component {
public:
    Ref<Image> itemImage;
    // Shown while this is the current background.
    Ref<Image> toggleImage;

    void Setup(int index);

private:
    void OnFixedStep() override;

    int imageIndex = 0;
};

// A chooser of menu backgrounds for the template kit. Unlike the settings screen, it saves nothing.
class ThemesPopup final : public Brindlewick::Popup {
public:
    Ref<SceneObject> content;
    ObjectTemplate itemTemplate;

    void Initialize() override;
};

}  // namespace quendale
