/*
 * Plays the game at random yet repeatably. `Act` draws a habit by weight, the habit notes what it
 * is about to do and then drives the game, and `CheckPromises` runs after every action and during
 * every `Idle`. The player's choices come from one seeded generator, so an added or moved draw
 * changes the rest of a run. `paused`, `focused` and `size` mirror what the game was last told and
 * have to change along with it, since the covered-board check and the random points rely on them.
 * A breach throws, and `TearDown` then prints the remembered actions.
 */
#include "journeys/rough/random_player.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <stdexcept>

#include "engine/ui/input_field.h"
#include "game/config/firebase_manager.h"
#include "game/config/start_up.h"
#include "game/play/game_manager.h"
#include "journeys/rough/dials.h"
#include "platform/enum_name.h"
#include "support/game/board_moves.h"

namespace quendale {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kActionsRemembered = 40;
constexpr double kStartUpPatience = 60;
constexpr int kMostTapsToTitle = 200;

// Whatever is not a screen or a popup and hides the board all the same.
constexpr std::array kCovers{"advertCloseButton", "consentAcceptButton", "UICheckpointOverlay", "AppRater"};
// Compared with the end of a control's path, while `kCovers` may match anywhere in it.
constexpr std::array kWaysOut{"advertCloseButton", "consentAcceptButton", "close1Button", "closeButton",
                              "homeButton",        "cancelButton",        "backButton",   "pauseButton"};

constexpr std::array kTexts{
    "meet me at the old mill",
    "Grüße | süße Straße",
    "a",
    "  ",
    "12345 !?",
    "aaa aaa aaaa",
    "{0} %s \\ \"quoted\"",
    "日本語の 🙂🙂🙂",
    "line\nbreak\tand tab",
    "level racecar noon",
    "thirteenchars extraordinary uncomfortable international consideration understanding"};
constexpr std::array kKeys{Key::Escape, Key::Escape, Key::Enter, Key::Backspace, Key::Delete, Key::Left,
                           Key::Right,  Key::Up,     Key::Down,  Key::Home,      Key::End,    Key::Paste};
constexpr std::array kPushedScreens{"campaign", "classic", "daily", "secret", "settings", "nowhere"};
constexpr std::array kPushedCategories{"1", "20", "48", "0"};
constexpr std::array<std::chrono::seconds, 6> kClockJumps{90s, 2h, 24h, 49h, 31 * 24h, 400 * 24h};
constexpr std::array<Vec2, 6> kDisplays{
    {{1080, 1920}, {1080, 2340}, {1536, 2048}, {450, 800}, {1920, 1080}, {200, 300}}};

// Throws instead of recording a failure, so that a breach ends the run at once, even from an
// action nested in another, and the history stops at the action that caused it.
void Require(bool promise, std::string_view breach) {
    if (!promise) throw std::runtime_error(std::string(breach));
}

// The controls of like rows count as one.
std::string KindOf(const ViewNode& control) {
    // Dropping the digits makes "row3/button" and "row12/button" both count as "row/button", so a
    // long list does not look like many untried controls.
    std::string kind = control.path;
    std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
    return kind;
}

bool IsAWayOut(const ViewNode& control) {
    return std::ranges::any_of(kWaysOut, [&](const char* name) { return control.path.ends_with(name); });
}

}  // namespace

// A test that never calls `UseSeed` still follows the dial.
RandomPlayer::RandomPlayer() {
    UseSeed(dials::Seed());
}

void RandomPlayer::TearDown() {
    if (!HasFailure()) return;
    // Prints the dial's value and not `seed`, which a test may have derived from it. Running again
    // with the dial set to this derives the same seeds.
    std::cerr << "The last actions with QUENDALE_SEED=" << dials::Seed() << ":\n";
    for (const std::string& action : history) std::cerr << "  " << action << '\n';
}

void RandomPlayer::UseSeed(std::uint64_t value) {
    seed = value;
    random = RandomSource(value);
}

void RandomPlayer::GoOnline() {
    // The backend comes first because the settings below take their addresses from it.
    backend.emplace().Answer("/probe", {.status = 204});
    settings.update({{"backend_url", backend->Url()},
                     {"probe_url", backend->Url("/probe")},
                     {"fill_banner", true},
                     {"fill_interstitial", true},
                     {"consent_required", true}});
}

void RandomPlayer::Begin() {
    // `StartAgain` may come here while paused or out of focus. Flags left over from the old run
    // would make `IsBoardCovered` answer true and report a rightly running clock.
    paused = false;
    focused = true;
    Launch();
    WaitUntil([] { return *gameInitialized && !Screen().empty(); }, kStartUpPatience, "the first screen");
    FirebaseManager::Instance().SetupMessaging();
}

void RandomPlayer::Play(int actions) {
    for (; actions > 0; --actions) {
        Act();
        CheckPromises();
        // Counts actions and not arrivals: three actions spent on one screen add three.
        ++visits["screen " + Screen()];
        if (!Popup().empty()) ++visits["popup " + Popup()];
    }
}

// One random action. Each habit has two weights, and the one that applies depends on whether an
// open board is in front. In menus they add up to 866, of which tapping a control has 500; at the
// board to 835, of which finding words has 400.
void RandomPlayer::Act() {
    struct Habit {
        void (RandomPlayer::*action)();
        int inMenus;
        int atTheBoard;
    };
    static constexpr std::array<Habit, 16> kHabits{{
        {&RandomPlayer::TapAControl, 500, 120},
        {&RandomPlayer::TapTwice, 50, 20},
        {&RandomPlayer::TapAnywhere, 50, 40},
        {&RandomPlayer::DragAnywhere, 40, 60},
        {&RandomPlayer::HoldAFinger, 10, 15},
        {&RandomPlayer::TurnWheel, 30, 2},
        {&RandomPlayer::FindWords, 0, 400},
        {&RandomPlayer::TypeSomething, 25, 2},
        {&RandomPlayer::PressAKey, 25, 10},
        {&RandomPlayer::ReceivePush, 8, 10},
        {&RandomPlayer::Hesitate, 100, 100},
        {&RandomPlayer::ExpectAnOpenBoardToRun, 0, 20},
        {&RandomPlayer::LeaveOrComeBack, 15, 20},
        {&RandomPlayer::JumpInTime, 6, 6},
        {&RandomPlayer::ResizeDisplay, 5, 8},
        {&RandomPlayer::StartAgain, 2, 2},
    }};

    // Away from the game, half the turns go to coming back. The other half let everything else
    // happen while it is paused or blurred.
    if ((paused || !focused) && OneIn(2)) return ComeBack();
    const auto weight = Screen() == "GAME" && Popup().empty() ? &Habit::atTheBoard : &Habit::inMenus;
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.*weight;
    // Each weight is taken off the draw until it falls below zero. In menus a draw of 520 leaves
    // 20 after the first habit and -30 after the second, so `TapTwice` it is. A habit of weight 0
    // cannot take the draw below zero and is never chosen.
    int draw = random.Range(0, total);
    const auto drawn =
        std::ranges::find_if(kHabits, [&](const Habit& habit) { return (draw -= habit.*weight) < 0; });
    (this->*drawn->action)();
}

void RandomPlayer::CheckPromises() {
    for (const std::string& exception : log.TakeExceptions()) Require(false, "logged: " + exception);
    Require(Coins() >= 0, "the balance is negative");
    // One direction only: a running clock needs an open board, but an open board may stand still
    // for a moment. `ExpectAnOpenBoardToRun` looks after the other direction.
    Require(!GameManager::Instance().IsTimeRunning() || !IsBoardCovered(), "the clock runs behind a cover");
}

void RandomPlayer::TapBackToTitle() {
    ComeBack();
    // Being on the title is not enough, as a popup or a cover may still lie over it. The walk ends
    // when the campaign button itself can be tapped.
    for (int step = 0; Screen() != "MAIN" || !CanTap("campaignButton"); ++step) {
        // Checked outside `Require`, whose arguments are built on every call, so that the listing
        // is made only for a failure.
        if (step == kMostTapsToTitle) Require(false, "no taps lead to the title from " + Listing());
        std::vector<ViewNode> controls = Controls();
        // Nine times in ten only the ways out are left to pick from. The tenth time everything
        // stays in, so that a way out that leads round in a circle does not hold the walk for
        // good.
        if (std::ranges::any_of(controls, IsAWayOut) && !OneIn(10))
            std::erase_if(controls, std::not_fn(IsAWayOut));
        controls.empty() ? TapAnywhere() : TapOn(random.Pick(controls));
        Idle(0.5);
    }
}

void RandomPlayer::Note(std::string action) {
    // Traced before the string is moved into the history. Callers note an action before they carry
    // it out, so one that breaks something is already on the list.
    dials::Trace(action);
    history.push_back(std::move(action));
    if (history.size() > kActionsRemembered) history.pop_front();
}

void RandomPlayer::Idle(double seconds) {
    constexpr double kBetweenChecks = 0.5;
    // Cuts the wait into pieces with a check after each: 1.2 seconds become 0.5, 0.5 and 0.2. A
    // wait of zero does nothing and checks nothing.
    for (; seconds > 0; seconds -= kBetweenChecks) {
        Wait(std::min(seconds, kBetweenChecks));
        CheckPromises();
    }
}

void RandomPlayer::TapAControl() {
    const std::optional<ViewNode> control = ChooseControl();
    if (!control) return Hesitate();
    TapOn(*control);
    // A tapped input field gets text three times in four.
    if (control->object && control->object->Get<InputField>() && !OneIn(4)) TypeSomething();
    if (OneIn(2)) Idle(0.3);
}

// The second tap is on the same control, or on another that was there before the first.
void RandomPlayer::TapTwice() {
    const std::optional<ViewNode> first = ChooseControl();
    if (!first) return Hesitate();
    // Chosen before the first tap changes anything. Nothing has run since `first` was found, so
    // there is still a control to choose and `value()` does not throw.
    const ViewNode second = OneIn(2) ? *first : ChooseControl().value();
    TapOn(*first);
    Frames(random.Range(0, 8));
    TapOn(second);
}

void RandomPlayer::TapAnywhere() {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap {} {}", point.x, point.y));
    TapAt(point);
}

void RandomPlayer::DragAnywhere() {
    const Vec2 from = AnyPoint();
    // Reaches past the display on purpose: on a width of 1080 the end lies between -100 and 1196.
    const Vec2 to = AnyPoint() * 1.2f - Vec2{100, 100};
    Note(fmt::format("drag {} {} to {} {}", from.x, from.y, to.x, to.y));
    Drag(from, to, random.Range(1, 6));
}

// Something else happens while a finger is down.
void RandomPlayer::HoldAFinger() {
    const std::optional<ViewNode> control = OneIn(2) ? ChooseControl() : std::nullopt;
    const Vec2 point = control ? control->rect.Centre() : AnyPoint();
    Note(fmt::format("hold {} {}", point.x, point.y));
    Game().Down(point);
    // May be any habit, even another hold or a restart. `Game()` is therefore asked again for the
    // release and not kept from before.
    Act();
    Note("let go");
    Game().Up(point);
}

void RandomPlayer::TurnWheel() {
    const int notches = random.Range(-12, 13);
    Note(fmt::format("wheel {}", notches));
    Game().Wheel(size / 2, static_cast<float>(notches));
}

void RandomPlayer::FindWords() {
    const GameManager& game = GameManager::Instance();
    if (!game.IsTimeRunning()) return Hesitate();
    // Read once, before the first stroke; the words below are all looked up in this reading.
    const BoardOnScreen board = ReadBoard(Game());
    // A message brings its own words, and any other board the ones still open on it.
    std::vector<std::string> words =
        game.GetCurrentMessage() ? game.GetCurrentMessage()->GetProcessedWords() : board.openWords;
    if (words.empty()) return Hesitate();
    // Finding a single word leaves boards half solved, so that other actions meet them in that
    // state.
    if (OneIn(2)) words = {std::string(random.Pick(words))};
    for (const std::string& word : words) {
        Note("find " + word);
        if (const std::optional<Stroke> stroke = board.Find(word)) DragAlong(Game(), *stroke);
    }
}

void RandomPlayer::TypeSomething() {
    const std::string text = random.Pick(kTexts);
    Note("type " + text);
    Type(text);
}

void RandomPlayer::PressAKey() {
    const Key key = random.Pick(kKeys);
    Note(fmt::format("key {}", EnumName(key)));
    Press(key);
}

// It arrives within half a second, in the middle of whatever comes next.
void RandomPlayer::ReceivePush() {
    Json data;
    // A push has at least one entry, and one time in five another draw follows. A key drawn twice
    // keeps its last value, so a push may hold fewer entries than draws.
    do {
        switch (random.Range(0, 4)) {
            case 0: data["COINS"] = std::to_string(random.Range(-20, 300)); break;
            case 1: data["SCREEN"] = random.Pick(kPushedScreens); break;
            case 2: data["CATEGORY"] = random.Pick(kPushedCategories); break;
            default: data["MESSAGE"] = random.Pick(kTexts);
        }
    } while (OneIn(5));
    Note("push " + data.dump());
    DropPushMessage(dataFolder.Path(), Json{{"data", data}}.dump());
}

// Now and then long enough for a video to end or a timed game to run out.
void RandomPlayer::Hesitate() {
    // One wait in 150 lasts 35 seconds, one in 15 of the rest 5.5, and the others at most 0.8.
    const float seconds = OneIn(150) ? 35 : OneIn(15) ? 5.5f : random.Between(0, 0.8f);
    Note(fmt::format("wait {:.2f}", seconds));
    Idle(seconds);
}

void RandomPlayer::ExpectAnOpenBoardToRun() {
    constexpr int kLongestStandstill = 5 * Driver::kFramesPerSecond;
    Note("wait for the clock");
    const GameManager& game = GameManager::Instance();
    // Ends without complaint when the game is over, the clock runs or something covers the board.
    // Only an open board that stands still for five seconds' worth of frames is a breach.
    for (int frame = 0; game.IsGameInProgress() && !game.IsTimeRunning() && !IsBoardCovered(); ++frame) {
        if (frame == kLongestStandstill) Require(false, "the game stays paused at " + Listing());
        Frames();
    }
}

void RandomPlayer::LeaveOrComeBack() {
    if (OneIn(2)) {
        // Flips one flag and leaves the other, so the game can be paused and out of focus at once.
        // `ComeBack` resets both for that reason.
        Note((paused = !paused) ? "pause" : "resume");
        Game().SetPaused(paused);
    } else {
        Note((focused = !focused) ? "focus" : "blur");
        Game().SetFocused(focused);
    }
}

void RandomPlayer::ComeBack() {
    Note("come back");
    Game().SetPaused(paused = false);
    Game().SetFocused(focused = true);
}

void RandomPlayer::JumpInTime() {
    const std::chrono::seconds jump = random.Pick(kClockJumps);
    const LocalTime time = OneIn(3) ? LocalNow() - jump : LocalNow() + jump;
    Note("clock " + ToCompactText(time));
    Game().SetClock(time);
}

void RandomPlayer::ResizeDisplay() {
    // Kept in `size` as well, since later random points and the place of the wheel are taken from
    // it.
    size = random.Pick(kDisplays);
    Note(fmt::format("display {}x{}", size.x, size.y));
    Game().GetWorld().SetDisplay(size);
}

void RandomPlayer::StartAgain() {
    Note("restart");
    // Read before `Quit`, while the old game can still be asked. The new balance may be higher,
    // but not lower.
    const int coins = Coins();
    Quit();
    Begin();
    Require(Coins() >= coins, "coins were lost over a restart");
}

Vec2 RandomPlayer::AnyPoint() {
    return {random.Between(0, size.x), random.Between(0, size.y)};
}

std::vector<ViewNode> RandomPlayer::Controls() {
    std::vector<ViewNode> nodes = Look().nodes;
    std::erase_if(nodes, [](const ViewNode& node) { return node.tappable != true; });
    return nodes;
}

// Curious: half the time it is one of those tapped least so far, which leads into every corner.
std::optional<ViewNode> RandomPlayer::ChooseControl() {
    std::vector<ViewNode> controls = Controls();
    if (controls.empty()) return std::nullopt;
    if (OneIn(2)) {
        const auto tapsOn = [this](const ViewNode& control) { return taps[KindOf(control)]; };
        // Controls tapped 0, 0 and 3 times leave the first two to pick from. Looking up a kind in
        // `taps` also enters it with 0, so the tally lists controls that were weighed up but not
        // tapped.
        const int fewest = tapsOn(std::ranges::min(controls, {}, tapsOn));
        std::erase_if(controls, [&](const ViewNode& control) { return tapsOn(control) > fewest; });
    }
    return random.Pick(controls);
}

void RandomPlayer::TapOn(const ViewNode& control) {
    Note("tap " + control.path);
    ++taps[KindOf(control)];
    TapAt(control.rect.Centre());
}

bool RandomPlayer::IsBoardCovered() {
    // A paused or blurred game and any other screen count as covered too, as the clock has to
    // stand there just the same.
    if (paused || !focused || Screen() != "GAME" || !Popup().empty()) return true;
    return std::ranges::any_of(Controls(), [](const ViewNode& control) {
        return std::ranges::any_of(
            kCovers, [&](const char* name) { return control.path.find(name) != std::string::npos; });
    });
}

}  // namespace quendale
