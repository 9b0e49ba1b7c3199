/*
 * Keeps the rows, the circle and the countdown in step with DailyChallengeManager. Setup makes a
 * row for each level, and a completed level or a new Show leads to OnInfoUpdated, which restarts
 * the circle's animation and refreshes the rows. When the circle ends up full and the coin
 * animation is still due, FillCircle sends the coins off. Until then `holdsBackBonus` records that
 * the coin counter shows the old balance.
 */
#include "game/screens/daily/ui_daily_screen.h"

#include <cmath>
#include <utility>

#include "game/config/analytics_manager.h"
#include "game/modes/daily/calendar.h"
#include "game/navigation/time_text.h"
#include "game/screens/coins/ui_coins.h"
#include "game/screens/style/content.h"

namespace quendale {
namespace {

constexpr float kFillDelay = 1;
constexpr float kFillTime = 0.5f;
constexpr float kFullCircle = 0.99f;

}  // namespace

void UIDailyScreen::Show(bool back, bool immediate, Completion callback) {
    UIDefaultScreen::Show(back, immediate, std::move(callback));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::DAILY);
    DailyChallengeManager& daily = DailyChallengeManager::Instance();
    daily.CheckTime();
    UpdateCountdown();
    // On the way back from a game the circle keeps its old amount, so the progress just made is
    // seen to grow.
    if (!back) circleFill->SetFillAmount(0);
    OnInfoUpdated(daily.GetDailyPercentage());
    // Has to follow OnInfoUpdated, which releases a held bonus and would undo this at once.
    if (back && !daily.GetNextLevel() && daily.ShouldShowCoinAnimation()) HoldBackBonus();
}

// The bonus is paid already, but the counter is not to give that away before the circle is full.
void UIDailyScreen::HoldBackBonus() {
    holdsBackBonus = true;
    CoinsManager::Instance().uiCoins->Require<UICoins>().ShowBalanceBefore(
        DailyChallengeManager::Instance().GetTransactionID());
}

void UIDailyScreen::ReleaseBonus() {
    if (std::exchange(holdsBackBonus, false))
        CoinsManager::OnValueChanged->Raise(CoinsManager::kShowBalance, nullptr);
}

void UIDailyScreen::OnEnable() {
    particles->SetActive(false);
    DailyChallengeManager::OnDailyLevelCompletedEvent->Subscribe(*this, &UIDailyScreen::OnInfoUpdated);
}

void UIDailyScreen::Setup() {
    levelContainer->DestroyChildrenNow();
    for (const DailyLevel& level : DailyChallengeManager::Instance().Levels()) {
        items.emplace_back(levelContainer->Instantiate<UIDailyItem>(itemTemplate))->Setup(level);
    }
    UpdateValues();
}

void UIDailyScreen::OnFixedStep() {
    UpdateCountdown();
    DailyChallengeManager::Instance().CheckTime();
}

void UIDailyScreen::OnDisable() {
    DailyChallengeManager::OnDailyLevelCompletedEvent->Unsubscribe(*this);
    if (!World::Current().IsQuitting()) ReleaseBonus();
}

void UIDailyScreen::OnInfoUpdated(float completed) {
    console::Info("OnInfoUpdated");
    // Two fills must not drive the circle at once. The new one sets out from the amount the old
    // one had reached.
    routine.Stop();
    ReleaseBonus();
    routine = StartRoutine(FillCircle(completed));
    UpdateValues();
}

void UIDailyScreen::UpdateValues() {
    const DailyLevel* next = DailyChallengeManager::Instance().GetNextLevel();
    // Compares addresses, which works because each row holds the manager's own level. With no
    // level left, `next` is null and no row is current.
    for (const Ref<UIDailyItem>& item : items) item->SetLevelStatus(&item->Level() == next);
    SetKey(*nextStepText, next ? "DAILY_TIME_LEFT" : "DAILY_MORE_LEVELS");
}

void UIDailyScreen::UpdateCountdown() {
    // Rounded up, so 0.4 seconds still reads as one, and zero appears only at midnight.
    timerText->SetText(HoursMinutesAndSeconds(std::ceil(SecondsUntil(NextMidnight()))));
}

Routine UIDailyScreen::FillCircle(float endValue) {
    // `start` is read before the delay. From 0.25 to 0.5, a progress of 0.5 gives 0.375.
    const auto fill = [this, start = circleFill->FillAmount(), endValue](float progress) {
        circleFill->SetFillAmount(Lerp(start, endValue, progress));
    };
    co_await Seconds(kFillDelay);
    co_await Animate(kFillTime, fill);

    DailyChallengeManager& daily = DailyChallengeManager::Instance();
    // An end value of 0.75 stops here, while 1 goes on if the coins have not flown yet.
    if (endValue <= kFullCircle || !daily.ShouldShowCoinAnimation()) co_return;
    console::Info("Anim");
    particles->SetActive(true);
    // Cleared without ReleaseBonus, which would show the full balance just before the coins fly.
    holdsBackBonus = false;
    CoinsManager::Instance().StartAnimation(daily.GetTransactionID(), nextStepText->Object());
    daily.CoinAnimationShowned();
}

}  // namespace quendale
