#pragma once

#include "engine/ui/pointer_target.h"
#include "game/navigation/ui_screen.h"

namespace quendale {

// The way in to the secret messages: the composer and the two lists.
class UIMessageScreen final : public UIDefaultScreen {
public:
    Ref<Button> createButton;
    Ref<Button> receivedButton;
    Ref<Button> draftsButton;

    void Show(bool back, bool immediate, Completion callback) override;
    // It goes with the menu frame.
    void Hide(bool, bool, Completion) override {}

private:
    void OnStarted() override;
};

}  // namespace quendale
