#pragma once

#include <functional>
#include <optional>

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/modes/daily/daily_reward_manager.h"

namespace quendale {

// The tile of one day of the reward cycle.
class UIDailyRewardItem : public Component {
public:
    // The values of the animator's "Progression", which passes through those in between.
    static constexpr float kWaiting = 0;
    static constexpr float kReady = 1;
    static constexpr float kCollected = 2;

    using CollectAction = std::function<void(UIDailyRewardItem&)>;

    Ref<SceneObject> particles;
    Ref<Button> button;
    // On the plain face, and on the golden one of a reward that is ready.
    Ref<Label> number1Text;
    Ref<Label> number2Text;
    Ref<Label> coinAmmountText;
    // How far the wait for this day has run.
    Ref<Image> fillImage;
    Ref<Animator> animator;

    // Takes one of the manager's own days, and follows it. Any tap calls `onTap`.
    void Setup(const DailyRewardLevel& day, CollectAction onTap);
    const DailyRewardLevel& Level() const { return *level; }

    void ChangeStatusToOpen();
    // The same, with the coins flying off.
    void CollectAnimation(int transactionID);
    void CollectReward() { collectAction(*this); }
    void OnClick() { CollectReward(); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnDisable() override;

    void UpdateInfo();
    void Advance(float start, float end);

    const DailyRewardLevel* level = nullptr;
    CollectAction collectAction;
    // What the tile shows or is on its way to; nothing until it has been refreshed since it was enabled.
    std::optional<float> status;
    RoutineHandle motion;
};

}  // namespace quendale
