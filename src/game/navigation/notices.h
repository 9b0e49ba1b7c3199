#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/navigation/ui_screen.h"

// What the screen manager needs to know of the two things that lie in front of every screen and popup.
namespace quendale {

// Shows a text until the player taps it.
class Toast : public Component {
public:
    // The box around the text.
    Ref<SceneObject> panel;

    virtual void ShowText(const std::string& message) = 0;
    virtual void Hide() = 0;
};

// Celebrates a prize. Each opening takes the payment whose coins are to fly, and what to do once it has
// closed.
class RewardOverlay : public Component {
public:
    virtual void OpenCampaingTrophyReward(int transactionID, Completion closeAction, int trophyIndex,
                                          int stars) = 0;
    virtual void OpenCampaingCheckpointReward(int transactionID, Completion closeAction) = 0;
    virtual void OpenDailyReward(int transactionID, Completion closeAction) = 0;
    // From an opening until just before its close action.
    virtual bool IsOpen() const = 0;
};

}  // namespace quendale
