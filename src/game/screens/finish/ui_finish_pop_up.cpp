/*
 * Fills the popup that follows a won game and times what happens on it. Show passes its data to
 * SetupInfo, which sets every section for the kind of game and then starts the stars and the
 * comparison for a campaign, or a delayed payment for a message. The comparison appears at once if
 * its figures are known, and otherwise waits for a server event, until the popup is disabled. The
 * payment is shown at the end of the stars, and also on hiding, so that closing early does not
 * skip it.
 */
#include "game/screens/finish/ui_finish_pop_up.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/config/analytics_manager.h"
#include "game/modes/daily/daily_challenge_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/navigation/time_text.h"
#include "game/progress/score_comparison.h"
#include "game/progress/statistics_manager.h"
#include "game/puzzle/qd_data.h"
#include "game/screens/share_actions.h"
#include "game/screens/style/buttons.h"
#include "kit/essentials/component_ext.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

constexpr float kStarInterval = 0.5f;
constexpr float kStarLandingTime = 0.3f;
constexpr float kFillDelay = 1;
constexpr float kFillTime = 1;

const char* NextKey(FINISH_FROM type) {
    switch (type) {
        case FINISH_FROM::CAMPAIGN:
        case FINISH_FROM::DAILY: return "END_NEXTLEVEL";
        case FINISH_FROM::MESSAGE: return "END_REPLY";
        case FINISH_FROM::CLASSIC: break;
    }
    // Reached by CLASSIC, which breaks out of the switch.
    return "END_PLAY_ANOTHER";
}

}  // namespace

bool UIFinishPopUp::Show(const PopupInput& inData, PopupClosed popupClosed) {
    UIPopUp::Show(inData, std::move(popupClosed));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::GAME_FINISH);
    SetupInfo(ValueAt<UIFinishPopupData>(inData, 0));
    return true;
}

void UIFinishPopUp::Hide(bool cancelled, const PopupOutput& outData) {
    // Stopped first, so that the reveal does not go on lighting stars and showing the payment on a
    // popup that is closing. The call to payment.Show() below stands in for the one the routine
    // may not have reached.
    starRoutine.Stop();
    // A close without a word of its own counts as "cancel" for the caller.
    UIPopUp::Hide(cancelled, outData.empty() ? PopupOutput{Macros::ACTION_CANCEL} : outData);
    payment.Show();
}

// The comparison is for the popup that is open only.
void UIFinishPopUp::OnDisable() {
    payment.Show();
    StatisticsManager::OnServerStatisticsUpdated->Unsubscribe(*this);
}

void UIFinishPopUp::OnStarted() {
    CloseOn(*nextButton, Macros::ACTION_NEXT);
    CloseOn(*retryButton, Macros::ACTION_RETRY);
    cancelButton->OnClicked.Subscribe(*this, [this] {
        // The particles go out before the close is requested, which CloseOn would not do; this
        // close also asks for delayHide.
        HideStarParticles();
        ScreenManager::Instance().ClosePopup({.delayHide = true, .outData = {Macros::ACTION_CANCEL}});
    });
    shareButton->OnClicked.Subscribe(*this, [this] { shareActions->ShareVictoryScreen(timeText->Text()); });
}

void UIFinishPopUp::SetupInfo(const UIFinishPopupData& data) {
    const bool campaign = data.type == FINISH_FROM::CAMPAIGN;
    const bool message = data.type == FINISH_FROM::MESSAGE;

    SetKey(*titleText, message ? "END_TITLE_MESSAGE" : "END_TITLE");
    ShowSubject(data);
    timeText->SetText(data.timeReadable);
    difficultyText->Object().SetActive(!message && !data.dificultyTag.empty());
    SetKey(*difficultyText, data.dificultyTag);
    messageContainer->SetActive(message);
    messageText->SetText(data.messageText);
    starsContainer->SetActive(campaign);
    statsContainer->SetActive(false);
    // Drops what an earlier opening may still be waiting for, before LoadStats subscribes for
    // another board.
    StatisticsManager::OnServerStatisticsUpdated->Unsubscribe(*this);
    ShowChoices(data.type);

    // Daily and classic games get an empty payment, which also replaces the one from an earlier
    // opening.
    payment = campaign || message ? PendingPayment(data.transactionID) : PendingPayment();
    if (campaign) {
        // The handle is kept so that Hide can stop the reveal.
        starRoutine = StartRoutine(RevealStars(data.nStars));
        LoadStats(data.boardID);
    } else if (message) {
        ComponentExt::DelayedInvoke(
            *this, [this] { payment.Show(messageContainer); }, kStarInterval);
    }
}

void UIFinishPopUp::ShowSubject(const UIFinishPopupData& data) {
    const auto show = [this](const std::string& name, Sprite icon, const Paint& paint) {
        categoryText->SetText(name);
        categoryImage->SetSprite(icon);
        ApplyPaint(*categoryImage, paint);
    };
    // Off until a category is found, as the three early returns below leave the stamp alone.
    categoryFinishStamp->SetActive(false);

    if (data.type == FINISH_FROM::DAILY)
        return show(Localized("END_DAILY_CHALLENGE"), SpriteOf(Icon::Calendar), Role::Main);
    if (data.type == FINISH_FROM::MESSAGE)
        return show(Localized("SECRET_MESSAGE"), SpriteOf(Icon::Mail), Role::Main);
    const auto category = LevelData().GetCategory(data.categoryID);
    // An unknown category clears the name and icon, so that those of an earlier opening do not
    // remain.
    if (!category) return show({}, {}, Role::Main);

    show(category->GetName(), category->GetIcon(), category->GetColor());
    categoryFinishStamp->SetActive(data.type == FINISH_FROM::CAMPAIGN && data.isLastLevel);
    categoryFinishStampImage->SetSprite(category->GetIcon());
    categoryFinishStampImage->SetColor(category->GetColor());
    categoryFinishStampShadow->SetSprite(category->GetIcon());
}

void UIFinishPopUp::ShowChoices(FINISH_FROM type) {
    const bool daily = type == FINISH_FROM::DAILY;
    retryButton->Object().Parent()->SetActive(!daily);
    // A daily game offers "next" only while the manager has a next level, and it never offers
    // "retry".
    nextButton->Object().Parent()->SetActive(!daily || DailyChallengeManager::Instance().GetNextLevel());
    SetKey(LabelOf(*nextButton), NextKey(type));
}

Routine UIFinishPopUp::RevealStars(int stars) {
    startAnimator->SetFloat(Macros::ANIMATION_STARS, 0);
    HideStarParticles();
    co_await Seconds(kStarInterval);
    // Capped by the particles that were built: 5 stars with 3 particle objects light 3. With none
    // to show, the payment follows the first pause.
    for (int star = 0; star < std::min<int>(stars, std::ssize(starsParticles)); ++star) {
        // Runs beside this routine. The landing takes 0.3 of the 0.5 seconds between stars, so it
        // is over before the next begins; star 1 moves the float from 1 to 2.
        StartRoutine(Animate(kStarLandingTime, [this, star](float progress) {
            startAnimator->SetFloat(Macros::ANIMATION_STARS, static_cast<float>(star) + progress);
        }));
        starsParticles[star]->SetActive(true);
        co_await Seconds(kStarInterval);
    }
    // The coins start from the second star's place, so the arch needs at least two.
    payment.Show(starsParticles[1]);
}

void UIFinishPopUp::HideStarParticles() {
    for (const Ref<SceneObject>& particles : starsParticles) particles->SetActive(false);
}

// The figures come from the backend some time after the game was recorded, if at all.
void UIFinishPopUp::LoadStats(const std::string& boardID) {
    if (ShowStats(boardID)) return;
    // The board's id is captured by copy, since the event may come long after this call. Updates
    // for other boards leave the subscription in place.
    StatisticsManager::OnServerStatisticsUpdated->Subscribe(*this, [this, boardID](const std::string& board) {
        if (board == boardID && ShowStats(boardID))
            StatisticsManager::OnServerStatisticsUpdated->Unsubscribe(*this);
    });
}

bool UIFinishPopUp::ShowStats(std::string_view boardID) {
    const auto figures = StatisticsManager::Instance()->GetServerStatistics(boardID);
    if (!figures || !figures->stats) return false;
    StartRoutine(ShowComparison(*figures->stats));
    return true;
}

// Takes the figures by value, because the routine outlives the local result in ShowStats that they
// come from.
Routine UIFinishPopUp::ShowComparison(Stats stats) {
    const std::optional<ScoreComparison> comparison = CompareScore(stats);
    // The section stays hidden, although ShowStats reports success and the waiting ends.
    if (!comparison) co_return;

    const std::string praise = comparison->congratulated ? Localized("STATS_CONGRATULATIONS") + " " : "";
    statisticsText->SetText(praise + Localized("STATS_PERCENTIL", comparison->shownPercentile));
    // The average is divided by 1000 for the formatter, so 95000 is passed as 95.
    meanTimeText->SetText(Localized("STATS_MEAN_TIME") + " " + MinutesAndSeconds(stats.avg / 1000));
    // Emptied before the section appears, so that an earlier fill is not seen during the delay.
    statsFillImage->SetFillAmount(0);
    statsContainer->SetActive(true);

    co_await Seconds(kFillDelay);
    // The bar ends at `beaten`: with 0.8 it stands at 0.4 half way through.
    const auto fill = [&](float progress) { statsFillImage->SetFillAmount(progress * comparison->beaten); };
    co_await Animate(kFillTime, fill);
}

}  // namespace quendale
