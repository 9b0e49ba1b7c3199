/*
 * Keeps the clock, the word count, the heading and the hint prices in step with the game, and
 * turns button presses into hints, pauses, restarts and exits. Game events arrive through
 * subscriptions made in Setup, while the clock is read anew on each fixed step. What is in sight
 * is ruled by a hidden flag on the animators: Reveal clears it and BeginExit sets it for the
 * content. Restart and Leave both begin with BeginExit, wait for the content to go, and carry on
 * only if the game number is still the one they started with.
 */
#include "game/screens/game/ui_game_screen.h"

#include <fmt/format.h>

#include <utility>

#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "game/config/analytics_manager.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/modes/messages/message_manager.h"
#include "game/navigation/hidden_animator.h"
#include "game/navigation/screen_manager.h"
#include "game/navigation/time_text.h"
#include "game/screens/pause/leave_confirmation.h"
#include "game/screens/pause/ui_pause_screen.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/metrics.h"
#include "game/wallet/coins_manager.h"
#include "kit/ads/ads_manager.h"

namespace quendale {
namespace {

constexpr double kRestartDelay = 0.75;
constexpr float kSecondsPerHour = 3600;
constexpr Vec2 kBackSpriteShift{-5, 0};

GameManager& Game() {
    return GameManager::Instance();
}

// The mode is tested first, so a draft left in the message manager does not count while another
// mode is played.
bool IsTestingDraft() {
    return Game().GetCurrentGameMode() == GAME_MODE::MESSAGE && MessageManager::Instance().IsDraft();
}

std::string ModeText() {
    switch (Game().GetCurrentGameMode()) {
        case GAME_MODE::CAMPAIGN:
            return fmt::format("{} {}", Localized("LEVEL"),
                               CampaignManager::Instance().GetPlayingLevelIndex());
        case GAME_MODE::CAMPAIGN_BONUS: return Localized("GAME_BONUS");
        case GAME_MODE::MESSAGE: return Localized("SECRET_MESSAGE");
        case GAME_MODE::CLASSIC:
        case GAME_MODE::DAILY: return Game().GetCurrentBoardDificulty();
        // No mode gives an empty text. There is no default label, so a compiler that checks enum
        // switches can point out a mode added later.
        case GAME_MODE::NONE: break;
    }
    return "";
}

}  // namespace

void UIGameScreen::OnCreate() {
    UIScreen::OnCreate();
    Setup();
}

void UIGameScreen::Setup() {
    FollowGame();
    WireButtons();
    AdsManager::RegisterBannerSizeCallback(*this, &UIGameScreen::MakeRoomForBanner);
}

void UIGameScreen::FollowGame() {
    GameManager::OnBoardReady->Subscribe(*this, &UIGameScreen::OnBoardReady);
    GameManager::OnWordFound->Subscribe(*this, &UIGameScreen::UpdateProgress);
    GameManager::OnGameFinish->Subscribe(*this, &UIGameScreen::OnGameFinish);
    // The blocker is the subscriber here, with no screen method in between. The end of a game
    // blocks touches too, but through OnGameFinish, which also has the confetti to start.
    for (const auto* halted : {&GameManager::OnGamePaused, &GameManager::OnGameCanceled}) {
        (*halted)->Subscribe(*touchBlocker, &TouchBlocker::EnableTouchBlock);
    }
    for (const auto* running :
         {&GameManager::OnGameStarted, &GameManager::OnGameResume, &GameManager::OnGameRestart}) {
        (*running)->Subscribe(*touchBlocker, &TouchBlocker::DisableTouchBlock);
    }
}

void UIGameScreen::WireButtons() {
    homeButton->OnClicked.Subscribe(*this, &UIGameScreen::OnHomePressed);
    pauseButton->OnClicked.Subscribe(*this, &UIGameScreen::OnPausePressed);
    // Unlike the pause button, this also works when no game is in progress.
    settingsButton->OnClicked.Subscribe(*this, [] {
        Game().PauseGame();
        ScreenManager::Instance().Show(SCREENS::SETTINGS);
    });
    letterHintButton->OnClicked.Subscribe(*this, [] { Game().Hint(Macros::HINT_LETTER); });
    bombHintButton->OnClicked.Subscribe(*this, [] { Game().Hint(Macros::HINT_BOMB); });
    fanHintButton->OnClicked.Subscribe(*this, [] { Game().Hint(Macros::HINT_FAN); });
}

void UIGameScreen::Show(bool back, bool immediate, Completion callback) {
    // Waking an inactive screen runs OnEnable, which refreshes the labels before the entry starts.
    Object().SetActive(true);
    // An exit that was under way is called off.
    StopAllRoutines();
    // The routine just stopped may have set this hold in BeginExit and can no longer finish, so
    // the hold is lifted here.
    Game().SetHold(GameManager::Hold::Leaving, false);
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::GAME);

    Reveal();
    // Reveal has already cleared the hidden flag; the trigger comes on top of it to skip the
    // entry.
    if (immediate) {
        backgroundAnimator->SetTrigger(Macros::ANIMATION_INSTANTON);
        for (const Ref<Animator>& animator : ContentAnimators())
            animator->SetTrigger(Macros::ANIMATION_INSTANTON);
    }
    if (back) Game().RefreshFoundWords();
    StartRoutine(Enter(std::move(callback)));
}

Routine UIGameScreen::Enter(Completion callback) {
    // The board has the longest entry, so the rest is in place once it is. The banner is requested
    // after that, which keeps the page from shifting for it during the entry. If Show runs again
    // before then, this routine is stopped and its callback is not called.
    co_await Until([this] { return HasEntered(*boardAnimator); });
    if (AdsManager* ads = AdsManager::Instance()) ads->RequestBanner(false);
    if (callback) callback();
}

void UIGameScreen::Hide(bool, bool immediate, Completion) {
    // Otherwise the object stays active; the visible way out is played by Leave before it
    // navigates.
    if (immediate) Object().SetActive(false);
}

void UIGameScreen::OnDisable() {
    // While the program shuts down, other objects may be gone before this one, so none of them is
    // touched.
    if (World::Current().IsQuitting()) return;
    touchBlocker->DisableTouchBlock();
    victoryAnimationParent->DestroyChildrenNow();
    if (AdsManager* ads = AdsManager::Instance()) ads->HideBanner();
}

void UIGameScreen::MakeRoomForBanner(Vec2 pixels) {
    // The size comes in screen pixels and the layout counts in canvas units: 150 pixels at a scale
    // factor of 1.5 make a height of 100. A height of zero closes the room again.
    Tween(*bannerContainer, Property::Height, pixels.y / Canvas::ScaleFactor(), {.duration = 0.2f});
}

// Runs when the screen is enabled and when a board is ready, so a new game is picked up even if
// the screen never went away.
void UIGameScreen::UpdateValues() {
    categoryText->SetText(Game().GetCategoryName());
    categoryText->Object().SetActive(!categoryText->Text().empty());
    difficultyText->SetText(ModeText());
    // Without a category, the mode is the heading.
    difficultyText->SetFontSize(categoryText->Text().empty() ? kButtonType : kSmallType);
    // Outside a test the empty sprite and the zero shift undo what an earlier draft test set.
    homeButtonImage->SetOverrideSprite(IsTestingDraft() ? backSprite : Sprite());
    homeButtonImage->Transform().SetShift(IsTestingDraft() ? kBackSpriteShift : Vec2{});
    LabelOf(*letterHintButton).SetText(std::to_string(*CoinsManager::coinsCostHintLetter));
    LabelOf(*bombHintButton).SetText(std::to_string(*CoinsManager::coinsCostHintBomb));
    LabelOf(*fanHintButton).SetText(std::to_string(*CoinsManager::coinsCostHintFan));
    UpdateProgress();
    UpdateTimer();
}

void UIGameScreen::UpdateProgress() {
    wordListProgressText->SetText(fmt::format("{} / {}", Game().GetFoundWords(), Game().GetTotalWords()));
}

void UIGameScreen::UpdateTimer() {
    const float seconds = Game().GetTimeLeft();
    // 3599 seconds still show as minutes and seconds; from 3600 on the hours are added.
    timerText->SetText(seconds < kSecondsPerHour ? MinutesAndSeconds(seconds)
                                                 : HoursMinutesAndSeconds(seconds));
}

// Brings the content back if a restart or an exit had hidden it before this board came.
void UIGameScreen::OnBoardReady() {
    Reveal();
    touchBlocker->DisableTouchBlock();
    UpdateValues();
}

void UIGameScreen::OnGameFinish(const GameEventArgs& result) {
    touchBlocker->EnableTouchBlock();
    // Confetti added while the screen is disabled would have missed the clean-up in OnDisable and
    // still be there at the next showing.
    if (result.success && IsActiveAndEnabled()) victoryAnimationParent->Instantiate(victoryAnimationTemplate);
}

// The game resumes by itself once a popup is gone, so only the ways out need doing here.
void UIGameScreen::OnHomePressed() {
    Game().PauseGame();
    // With no game running or no word found there is no progress to lose, so the question is
    // skipped.
    if (!Game().IsGameInProgress() || Game().GetFoundWords() == 0) return BackToMain();
    AskToLeave([this](bool cancelled, const PopupOutput& answer) {
        if (!cancelled && ActionWord(answer) == Macros::ACTION_OK) BackToMain();
    });
}

void UIGameScreen::OnPausePressed() {
    if (!Game().IsGameInProgress()) return;
    Game().PauseGame();
    ScreenManager::Instance().Show(POPUPS::GAME_PAUSE, {},
                                   std::bind_front(&UIGameScreen::OnPausePopupClosed, this));
}

void UIGameScreen::OnPausePopupClosed(bool cancelled, const PopupOutput& outData) {
    // Only an answer of exactly one word is acted on.
    if (cancelled || outData.size() != 1) return;
    const std::string& word = outData.front();
    if (word == UIPauseScreen::kRestart) StartRoutine(Restart());
    if (word == UIPauseScreen::kMain) BackToMain();
    if (word == UIPauseScreen::kMenu) BackToMenu();
}

void UIGameScreen::BackToMenu() {
    StartRoutine(Leave([] { ScreenManager::Instance().BackToMenu(); }));
}

void UIGameScreen::BackToMain() {
    // A draft test ends at once, without the exit animation, and goes one screen back instead of
    // to the main screen.
    if (IsTestingDraft()) {
        Game().CancelGame();
        ScreenManager::Instance().Back();
    } else {
        StartRoutine(Leave([] { ScreenManager::Instance().BackToMain(true); }));
    }
}

Routine UIGameScreen::Restart() {
    // Remembered before the wait. If game 7 was to be restarted and the number is 8 afterwards,
    // the newer game is left alone.
    const int game = Game().GameNumber();
    BeginExit();
    co_await Seconds(kRestartDelay);
    if (game == Game().GameNumber()) Game().RestartGame();
}

Routine UIGameScreen::Leave(std::function<void()> navigate) {
    const int game = Game().GameNumber();
    BeginExit();
    // Restart keeps the backdrop, as the screen stays; here it goes along with the content.
    backgroundAnimator->SetBool(Macros::ANIMATION_HIDDEN, true);
    // A new board reveals the content again, so waiting for the board to leave might never end;
    // the changed number ends the wait too. The captured locals live in the coroutine frame and
    // stay valid while it is suspended.
    co_await Until([&] { return HasLeft(*boardAnimator) || game != Game().GameNumber(); });
    if (game != Game().GameNumber()) co_return;
    // The game is cancelled only once the board is out of sight, and before the next screen is
    // asked for.
    Game().CancelGame();
    navigate();
}

void UIGameScreen::Reveal() {
    backgroundAnimator->SetBool(Macros::ANIMATION_HIDDEN, false);
    SetContentHidden(false);
}

void UIGameScreen::BeginExit() {
    Game().SetHold(GameManager::Hold::Leaving, true);
    SetContentHidden(true);
}

void UIGameScreen::SetContentHidden(bool hidden) {
    for (const Ref<Animator>& animator : ContentAnimators()) {
        animator->SetBool(Macros::ANIMATION_HIDDEN, hidden);
        // Input stops as soon as the exit begins, not when it ends, so a second tap on a button
        // cannot start another exit.
        animator->Object().GetOrAdd<CanvasGroup>().interactable = !hidden;
    }
}

}  // namespace quendale
