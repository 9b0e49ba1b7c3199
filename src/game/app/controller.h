#pragma once

#include <memory>
#include <optional>

#include "game/config/config_data.h"
#include "game/config/start_up.h"
#include "game/puzzle/qd_data.h"
#include "kit/essentials/singleton.h"

namespace quendale {

// Brings the game up in a fixed order, and then keeps the level data and the configuration record for the
// rest of the run. A step that fails is logged and the next one follows: the main menu always comes.
class Controller final : public Singleton<Controller> {
public:
    static inline WorldLocal<bool>& Initialized = gameInitialized;

    std::shared_ptr<QDData> _data;

    static QDData& Data() { return *Instance()._data; }
    // Null until start-up has loaded it.
    static quendale::ConfigData* ConfigData();

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SaveConfig(); }

    Routine LoadInfo();
    void InitManagers();
    void InitAdQuality();
    void InitAds();
    void FinishLoading();
    void ShowMainMenu();

    void OnRemoteConfigUpdated();
    void UpdateCameraBackground();
    void SaveConfig();

    std::optional<quendale::ConfigData> config;
};

}  // namespace quendale
