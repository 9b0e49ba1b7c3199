#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/backend/service_replies.h"
#include "game/navigation/ui_pop_up.h"
#include "game/screens/coins/pending_payment.h"

namespace quendale {

// Follows a won game: what was solved and how well, and the choice of "next", "retry" or "cancel".
class UIFinishPopUp final : public UIPopUp {
public:
    Ref<Label> titleText;
    Ref<Label> categoryText;
    Ref<Label> timeText;
    Ref<Label> difficultyText;
    Ref<Label> messageText;
    Ref<Image> categoryImage;
    Ref<Image> statsFillImage;
    Ref<Label> statisticsText;
    Ref<Label> meanTimeText;
    // Next and retry each stand in a row of their own, which comes and goes with them.
    Ref<Button> nextButton;
    Ref<Button> retryButton;
    Ref<Button> cancelButton;
    Ref<Button> shareButton;
    Ref<SceneObject> starsContainer;
    Ref<SceneObject> messageContainer;
    Ref<SceneObject> statsContainer;
    // Shows as many stars as "Stars" says.
    Ref<Animator> startAnimator;
    std::vector<Ref<SceneObject>> starsParticles;
    Ref<SceneObject> categoryFinishStamp;
    Ref<Image> categoryFinishStampImage;
    Ref<Image> categoryFinishStampShadow;

    bool Show(const PopupInput& inData, PopupClosed popupClosed) override;
    void Hide(bool cancelled, const PopupOutput& outData) override;

private:
    void OnStarted() override;
    void OnDisable() override;

    void SetupInfo(const UIFinishPopupData& data);
    void ShowSubject(const UIFinishPopupData& data);
    void ShowChoices(FINISH_FROM type);
    Routine RevealStars(int stars);
    void HideStarParticles();
    void LoadStats(const std::string& boardID);
    // False while the backend's figures for the board are not known.
    bool ShowStats(std::string_view boardID);
    Routine ShowComparison(Stats stats);

    PendingPayment payment;
    RoutineHandle starRoutine;
};

}  // namespace quendale
