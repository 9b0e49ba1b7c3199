/*
 * Shows one reward at a time, from the opening to the coins and the closing. The public methods
 * choose the rays, the title and the piece and meet in OpenReward, which clears the stage and
 * starts Unlock. After a delay Unlock releases the piece and lets the coins run, while a press on
 * either close button starts Close. The action given at the opening is kept in `closeAction` and
 * runs when the overlay has closed or when another reward replaces it.
 */
#include "game/screens/overlay/ui_checkpoint_overlay.h"

#include <utility>

#include "game/config/macros.h"
#include "game/progress/progress_manager.h"
#include "game/wallet/coins_manager.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

constexpr float kUnlockDelay = 1;
// The chest rattles in rounds of one second, so a daily chest has time for about two rounds and a
// checkpoint chest for one.
constexpr float kDailyUnlockDelay = 2;
constexpr float kClosingTime = 0.75f;

}  // namespace

void UICheckpointOverlayTrophyItem::Setup(int trophyIndex, int nStars) {
    const TrophyInfo& trophy = ProgressManager::Instance().GetTrophyInfo(trophyIndex);
    trophyImage->SetSprite(trophy.image);
    trophyImageShadow->SetSprite(trophy.image);
    trophyLevelText->SetText(Localized(trophy.key));
    animmator->SetFloat(Macros::ANIMATION_STARS, static_cast<float>(nStars));
}

void UICheckpointOverlay::OpenCampaingTrophyReward(int transactionID, Completion action, int trophyIndex,
                                                   int stars) {
    const TrophyInfo& trophy = ProgressManager::Instance().GetTrophyInfo(trophyIndex);
    background->SetSprite(trophy.background);
    backgroundShadow->SetSprite(trophy.backgroundShadow);
    // OpenReward returns the new piece while Unlock is still waiting, so Setup fills in the trophy
    // before it leaps.
    OpenReward("TROPHY_AWARD", trophyTemplate, trophyParticlesTemplate, transactionID, std::move(action),
               kUnlockDelay)
        .Require<UICheckpointOverlayTrophyItem>()
        .Setup(trophyIndex, stars);
}

void UICheckpointOverlay::OpenCampaingCheckpointReward(int transactionID, Completion action) {
    OpenChest("CHECKPOINT_AWARD", transactionID, std::move(action), kUnlockDelay);
}

void UICheckpointOverlay::OpenDailyReward(int transactionID, Completion action) {
    OpenChest("DAILY_REWARD_TITLE", transactionID, std::move(action), kDailyUnlockDelay);
}

void UICheckpointOverlay::OnCreate() {
    close1Button->OnClicked.Subscribe(*this, &UICheckpointOverlay::OnClosePressed);
    close2Button->OnClicked.Subscribe(*this, &UICheckpointOverlay::OnClosePressed);
    overlay->SetActive(false);
}

void UICheckpointOverlay::OpenChest(std::string_view titleKey, int transactionID, Completion action,
                                    float delay) {
    background->SetSprite(chestBackground);
    backgroundShadow->SetSprite(chestBackgroundShadow);
    OpenReward(titleKey, dailyTemplate, particlesTemplate, transactionID, std::move(action), delay);
}

SceneObject& UICheckpointOverlay::OpenReward(std::string_view titleKey, const ObjectTemplate& centre,
                                             const std::vector<ObjectTemplate>& effects, int transactionID,
                                             Completion action, float delay) {
    // An opening that is replaced is over, and whoever waits for it may go on.
    closing.Stop();
    // Close is stopped first, or it would go on to switch off the new reward and run its action
    // too early. The old action has to run before the next line overwrites it.
    RunCloseAction();
    closeAction = std::move(action);

    titleText->SetText(Localized(titleKey));
    container->DestroyChildrenNow();
    overlay->SetActive(true);
    // The counter starts from the balance without this reward, and StartAnimation in Unlock deals
    // with the coins later.
    counter->ShowBalanceBefore(transactionID);
    animator->SetBool(Macros::ANIMATION_HIDDEN, false);

    SceneObject& piece = container->Instantiate(centre);
    StartRoutine(Unlock(piece, Random().Pick(effects), transactionID, delay));
    return piece;
}

// The coins are shown even when the overlay was closed or replaced first.
Routine UICheckpointOverlay::Unlock(Ref<SceneObject> piece, ObjectTemplate effect, int transactionID,
                                    float delay) {
    // The parameters are taken by value, so they last through the wait. The piece itself may be
    // destroyed meanwhile, which the test below finds out.
    co_await Seconds(delay);
    if (piece) {
        // The effect goes into the container with the piece, so the next opening clears both away.
        container->Instantiate(effect);
        piece->Require<Animator>().SetBool(Macros::ANIMATION_UNLOCK, true);
    }
    CoinsManager::Instance().StartAnimation(transactionID, piece);
}

void UICheckpointOverlay::OnClosePressed() {
    // Further presses during the closing do nothing, so there is never a second Close beside the
    // first.
    if (!closing.Running()) closing = StartRoutine(Close());
}

Routine UICheckpointOverlay::Close() {
    animator->SetBool(Macros::ANIMATION_HIDDEN, true);
    co_await Seconds(kClosingTime);
    overlay->SetActive(false);
    RunCloseAction();
}

void UICheckpointOverlay::RunCloseAction() {
    // The member is emptied before the call. An action that opens the next reward therefore cannot
    // be run a second time by OpenReward, and an empty action is skipped.
    if (const Completion action = std::exchange(closeAction, nullptr)) action();
}

}  // namespace quendale
