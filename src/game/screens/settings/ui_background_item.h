#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"

namespace quendale {

class UISettingsScreen;

// Marks the strip of thumbnails.
class UIBackgroundList final : public Component {};

// The thumbnail of one menu background.
class UIBackgroundItem final : public Component {
public:
    // Its object carries an animator with the float "Selection_ON".
    Ref<Button> button;
    Ref<Image> image;

    void Setup(int backgroundIndex, UISettingsScreen& screen);
    int Index() const { return index; }
    void SetSelected(bool selected) const;
    void SetActive(bool interactable) const { button->SetInteractable(interactable); }

private:
    void OnButtonPressed();

    int index = 0;
    Ref<UISettingsScreen> parent;
};

}  // namespace quendale
