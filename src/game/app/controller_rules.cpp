// When the player is interrupted: by an advert, by the rating panel or by the question about push messages.
#include <chrono>
#include <utility>

#include "game/app/controller.h"
#include "game/config/analytics_manager.h"
#include "game/config/firebase_manager.h"
#include "game/config/settings_manager.h"
#include "game/play/game_manager.h"
#include "game/progress/statistics_manager.h"
#include "kit/essentials/app_info.h"
#include "kit/essentials/native_tools.h"
#include "kit/rating/app_rater.h"

namespace quendale {
namespace {

using FirebaseMacros::APPRATER_ACTION;

constexpr int kSessionWinsBeforeRating = 2;
// The win that has just ended is not counted yet, so the question comes after the fourth win at
// the earliest.
constexpr int kWinsBeforePushQuestion = 3;
constexpr std::chrono::days kRatingPostponement{10};

int AllTimeWins() {
    return StatisticsManager::Instance()->StatsData()._TotalGamesWon;
}

int SessionWins() {
    return StatisticsManager::Instance()->SessionStatsData()._TotalGamesWon;
}

// Setting the flag makes ShouldShowAppRater refuse from now on. Feedback and a visit to the store
// end here; merely closing the panel does not.
void FinishRating(APPRATER_ACTION action) {
    SettingsManager::Instance().AppRaterShown = true;
    GameAnalytics().LogAppRater(action);
}

}  // namespace

void Controller::ConnectRules() {
    GameRules& rules = GameManager::Instance().rules;
    rules.shouldShowInterstitial = ShouldShowInterstitial;
    rules.checkForPushPermissions = CheckForPushPermissions;
    rules.shouldShowAppRater = ShouldShowAppRater;
    // Wrapped because ShowAppRater needs an instance, which is looked up at the time of the call.
    rules.showAppRater = [](std::function<void()> action) { Instance().ShowAppRater(std::move(action)); };
}

// An interval of 0 turns these adverts off, and testing it first also keeps the remainder from
// dividing by zero. With an interval of 3 and an initial delay of 5, three session wins out of
// four in all show nothing, while six out of seven do. No session wins must be ruled out by
// itself, since 0 % 3 is 0 too.
bool Controller::ShouldShowInterstitial() {
    const int interval = SettingsManager::InterstitalsDelay();
    return interval != 0 && SessionWins() > 0 && SessionWins() % interval == 0 &&
           AllTimeWins() >= SettingsManager::InterstitalsInitialDelay();
}

bool Controller::ShouldShowAppRater() {
    const SettingsManager& settings = SettingsManager::Instance();
    return !settings.AppRaterShown && AllTimeWins() >= SettingsManager::AppRaterInitDelay() &&
           SessionWins() >= kSessionWinsBeforeRating && LocalNow() > settings.AppRaterNextTime;
}

void Controller::ShowAppRater(std::function<void()> action) {
    // Kept in a member because any of three callbacks may be the one that ends the panel.
    appRaterAction = std::move(action);
    // Closing only puts the question off: the panel may come again once ten days have passed.
    const auto postpone = [this] {
        GameAnalytics().LogAppRater(APPRATER_ACTION::CLOSED);
        SettingsManager::Instance().AppRaterNextTime = LocalNow() + kRatingPostponement;
        RunAppRaterAction();
    };
    const auto noteFeedback = [this] {
        FinishRating(APPRATER_ACTION::FEEDBACK_SENT);
        RunAppRaterAction();
    };
    const auto openStore = [this] {
        FinishRating(APPRATER_ACTION::STORE_OPEN);
        NativeTools::OpenAppRater(AppInfo::AppID());
        RunAppRaterAction();
    };
    // Giving stars does not leave the panel, so the action is not run here.
    const auto noteStars = [](int stars) {
        GameAnalytics().LogAppRater(APPRATER_ACTION::STARS_GIVEN, stars);
    };
    AppRater::Instance()->Show(*this, {.onStarsGiven = noteStars,
                                       .onClosed = postpone,
                                       .onFeedbackSent = noteFeedback,
                                       .onOpenStore = openStore});
}

void Controller::RunAppRaterAction() {
    // The member is emptied before the call. A second callback then finds nothing to run, and an
    // action that opens the panel again can store its own without losing it.
    if (const auto action = std::exchange(appRaterAction, nullptr)) action();
}

void Controller::CheckForPushPermissions() {
    SettingsManager& settings = SettingsManager::Instance();
    if (settings.ShowedPushPermission || AllTimeWins() < kWinsBeforePushQuestion) return;
    FirebaseManager::Instance().AskForPermissions();
    FirebaseManager::Instance().SetupMessaging();
    // Noted and saved at once, so that the player is not asked again after a restart.
    settings.ShowedPushPermission = true;
    SaveManager::Instance()->ForceSaveNow();
}

}  // namespace quendale
