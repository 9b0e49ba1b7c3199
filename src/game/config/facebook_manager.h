#pragma once

#include "kit/essentials/singleton.h"

namespace quendale {

// Starts the app-events service, and tells it each time the player comes to the game.
class FacebookManager final : public Singleton<FacebookManager> {
public:
    void SetTracking(bool enabled);

private:
    void OnCreateInstance() override;
    void OnPause(bool paused) override;

    void ReportActivation();
};

}  // namespace quendale
