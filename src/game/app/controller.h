#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/config/config_data.h"
#include "game/config/start_up.h"
#include "game/puzzle/qd_data.h"
#include "kit/essentials/singleton.h"

namespace quendale {

class QDMessage;

// Brings the game up in a fixed order, and then keeps the level data and the configuration record for the
// rest of the run. A step that fails is logged and the next one follows: the main menu always comes.
// It also decides when the player is interrupted, and stands behind the contact and share buttons.
class Controller final : public Singleton<Controller> {
public:
    static inline WorldLocal<bool>& Initialized = gameInitialized;

    std::shared_ptr<QDData> _data;

    static QDData& Data() { return *Instance()._data; }
    // Null until start-up has loaded it.
    static quendale::ConfigData* ConfigData();

    // These three go by the wins recorded so far, which the game that has just ended is not yet among.
    static bool ShouldShowInterstitial();
    static bool ShouldShowAppRater();
    static void CheckForPushPermissions();
    // `action` runs once, however the player leaves the panel.
    void ShowAppRater(std::function<void()> action);

    // Only some phones must ask for the permission to track; here there is nothing to ask.
    static void CheckForIDFA() {}
    static void RequestIDFA() {}

    static void ContactUs();
    static void ShareApp();
    // With a picture of the screen. Does nothing while the last one is still under way.
    void ShareVictoryScreen(const std::string& timeText);
    static void ShareMessage(const QDMessage& message);

    static std::string MyEscapeURL(std::string_view url);
    static std::string SmartEscapeURL(std::string_view url);

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override { SaveConfig(); }

    Routine LoadInfo();
    void InitManagers();
    static void InitAdQuality(const RC_AppHarbr& settings);
    static void InitAds(const quendale::ConfigData& record);
    void FinishLoading();
    void ShowMainMenu();

    void OnRemoteConfigUpdated();
    void UpdateCameraBackground();
    void SaveConfig();

    static void ConnectRules();
    void RunAppRaterAction();
    static void ConnectShareActions();
    static Routine ShareVictory(std::string timeText);

    std::optional<quendale::ConfigData> config;
    std::function<void()> appRaterAction;
    RoutineHandle _Sharing;
};

}  // namespace quendale
