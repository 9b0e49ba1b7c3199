#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/pointer_target.h"
#include "game/navigation/popup_data.h"

namespace quendale {

// A dialogue in the popup container, which follows its height. Only the screen manager shows and hides it.
class UIPopUp : public Component {
public:
    POPUPS ID = POPUPS::MESSAGE;
    // A tap on the dim background closes it as cancelled.
    bool backgroundExit = true;
    // Most popups are about the screen they opened on, and are dropped unanswered when that one is left.
    bool outlivesScreen = false;

    // Keeps the callback and activates the popup. An override calls this first and then fills itself.
    virtual bool Show(const PopupInput& inData, PopupClosed popupClosed);
    // Reports to the callback, once.
    virtual void Hide(bool cancelled, const PopupOutput& outData);

    float GetHeight() const;

protected:
    virtual void OnStarted() {}
    void OnResized() override;

    // Makes the button close the popup, with that action word if one is given.
    void CloseOn(Button& button, const std::string& word = {});

private:
    void OnStart() final { OnStarted(); }

    PopupClosed callback;
};

}  // namespace quendale
