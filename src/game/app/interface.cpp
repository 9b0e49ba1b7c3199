#include "game/app/interface.h"

#include "engine/ui/canvas.h"
#include "game/app/controller.h"
#include "game/config/shell_builder.h"
#include "game/navigation/screen_manager.h"
#include "game/play/character_grid.h"
#include "game/play/game_manager.h"
#include "game/play/word_list.h"
#include "game/screens/campaign/campaign_layout.h"
#include "game/screens/classic/ui_classic_screen.h"
#include "game/screens/coins/coins_layout.h"
#include "game/screens/daily/daily_layout.h"
#include "game/screens/daily_reward/daily_reward_layout.h"
#include "game/screens/dialogs/dialogs_layout.h"
#include "game/screens/finish/finish_layout.h"
#include "game/screens/frame/debug_layout.h"
#include "game/screens/frame/frame_layout.h"
#include "game/screens/game/ui_game_screen.h"
#include "game/screens/messages/messages_layout.h"
#include "game/screens/overlay/overlay_layout.h"
#include "game/screens/pause/ui_pause_screen.h"
#include "game/screens/progress/progress_layout.h"
#include "game/screens/rating/rating_layout.h"
#include "game/screens/settings/ui_language_popup.h"
#include "game/screens/settings/ui_settings_screen.h"
#include "game/screens/title/ui_title_screen.h"
#include "game/screens/toast/toast_layout.h"
#include "game/wallet/coins_manager.h"

namespace quendale {
namespace {

void AddFullScreens(ScreenManager& manager, SceneObject& canvas) {
    manager.screens.emplace_back(BuildTitleScreen(canvas));
    manager.screens.emplace_back(BuildCampaignScreen(canvas));
    manager.screens.emplace_back(BuildGameScreen(canvas));
}

void AddMenuWindows(ScreenManager& manager, SceneObject& frame) {
    manager.screens.emplace_back(BuildClassicScreen(frame));
    UISettingsScreen& settings = BuildSettingsScreen(frame);
    settings.usesConsentForm = [] {
        return Controller::ConfigData() && Controller::ConfigData()->CMPConsent.enabled;
    };
    manager.screens.emplace_back(settings);
    manager.screens.emplace_back(BuildMessageScreen(frame));
    manager.screens.emplace_back(BuildMessageCreateScreen(frame));
    manager.screens.emplace_back(BuildMessageReceivedScreen(frame));
    manager.screens.emplace_back(BuildMessageDraftsScreen(frame));
    manager.screens.emplace_back(BuildDailyScreen(frame));
    manager.screens.emplace_back(BuildCoinsScreen(frame));
    manager.screens.emplace_back(BuildProgressScreen(frame));
}

void AddPopups(ScreenManager& manager, SceneObject& container) {
    manager.popups.emplace_back(BuildMessagePopup(container));
    manager.popups.emplace_back(BuildMessageOptionPopup(container));
    manager.popups.emplace_back(BuildMessageOption3Popup(container));
    manager.popups.emplace_back(BuildLanguagePopup(container));
    manager.popups.emplace_back(BuildDailyRewardPopup(container));
    manager.popups.emplace_back(BuildRewardCoinsPopup(container));
    manager.popups.emplace_back(BuildFinishPopup(container));
    manager.popups.emplace_back(BuildPausePopup(container));
    manager.popups.emplace_back(BuildProgressGameModePopup(container));
    manager.popups.emplace_back(BuildProgressCategoryPopup(container));
}

void ConnectGame(GameManager& game, const ScreenManager& manager) {
    const SceneObject& screen = manager.GetScreenById(SCREENS::GAME)->Object();
    game.characterGrid = screen.GetInChildren<CharacterGrid>();
    game.wordList = screen.GetInChildren<WordList>();
}

}  // namespace

void BuildInterface(SceneObject& scene) {
    ScreenManager& manager = scene.AddChildWith<ScreenManager>();
    SceneObject& canvas = scene.AddChild("Canvas");
    canvas.Add<Canvas>();
    BuildMenuBackground(canvas);

    AddFullScreens(manager, canvas);
    manager.menuContainer = BuildMenuFrame(canvas);
    scene.GetInChildren<CoinsManager>()->uiCoins = manager.menuContainer->Object().Find("UICoins");
    AddMenuWindows(manager, *manager.menuContainer->content);
    manager.popupContainer = BuildPopupContainer(canvas);
    AddPopups(manager, *manager.popupContainer->contentSizeTransform);
    manager.checkpointOverlay = BuildRewardOverlay(scene);
    BuildAppRater(scene);
    manager.messageView = BuildToast(scene);
    BuildNavigationReadout(scene, manager);
    ConnectGame(*scene.GetInChildren<GameManager>(), manager);
}

}  // namespace quendale
