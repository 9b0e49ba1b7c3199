#pragma once

#include <functional>
#include <vector>

#include "engine/ui/label.h"
#include "game/navigation/ui_pop_up.h"
#include "game/screens/daily_reward/ui_daily_reward_item.h"

namespace quendale {

// The seven days of the reward cycle. Today's coins are collected by a tap on their tile, or by the main
// button, which then also closes the popup.
class UIDailyRewardPopup final : public UIPopUp {
public:
    // For the day of that index.
    std::function<ObjectTemplate(int)> itemTemplate;
    Ref<SceneObject> itemsContainer;
    Ref<SceneObject> itemsLastContainer;
    Ref<Label> timerText;
    Ref<Label> buttonText;
    Ref<Button> closeButton;

    bool Show(const PopupInput& inData, PopupClosed popupClosed) override;

private:
    void OnEnable() override;
    void OnStarted() override { Setup(); }
    void OnFrame() override { UpdateTime(); }
    void OnDisable() override;

    void Setup();
    void DailyRewardCallback();
    void OnItemClicked(UIDailyRewardItem& item);
    void OnCloseButtonPressed();
    void UpdateTime();

    std::vector<Ref<UIDailyRewardItem>> items;
};

}  // namespace quendale
