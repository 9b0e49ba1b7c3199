#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/navigation/ui_screen.h"
#include "game/screens/daily/ui_daily_item.h"

namespace quendale {

// The day's four challenges, a circle that fills towards their bonus, and the time left until midnight.
class UIDailyScreen final : public UIDefaultScreen {
public:
    // The bonus flies from here.
    Ref<Label> nextStepText;
    Ref<Label> timerText;
    Ref<SceneObject> particles;
    Ref<Image> circleFill;
    Ref<SceneObject> levelContainer;
    ObjectTemplate itemTemplate;

    void Show(bool back, bool immediate, Completion callback) override;

private:
    void OnEnable() override;
    void OnStarted() override { Setup(); }
    void OnFixedStep() override;
    void OnDisable() override;

    void Setup();
    void OnInfoUpdated(float completed);
    void UpdateValues();
    void UpdateCountdown();
    void HoldBackBonus();
    void ReleaseBonus();
    Routine FillCircle(float endValue);

    std::vector<Ref<UIDailyItem>> items;
    RoutineHandle routine;
    bool holdsBackBonus = false;
};

}  // namespace quendale
