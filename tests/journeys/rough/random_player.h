#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/random_source.h"
#include "support/game/campaign_test.h"
#include "support/loopback/loopback_backend.h"

namespace quendale {

// A `GameTest` with a player who does anything at any moment. Whatever that is, no exception is logged, the
// balance is not negative and the clock stands while the board is covered. A breach ends the test, which then
// prints its seed and its last actions.
class RandomPlayer : public CampaignTest {
protected:
    RandomPlayer();
    void TearDown() override;

    // Before `Start`. Online there are a backend, a consent form and adverts of every format.
    void UseSeed(std::uint64_t value);
    void GoOnline();

    // Launches the game with its inbox open, and returns when the first screen has been asked for.
    void Begin();
    void Play(int actions);
    // Fails when it finds no way.
    void TapBackToTitle();
    void CheckPromises();
    void Note(std::string action);
    // Waits, and checks the promises on the way.
    void Idle(double seconds);

    RandomSource random{0};
    std::optional<LoopbackBackend> backend;
    // How many actions ended on each screen and popup, and how often each control was tapped.
    std::map<std::string, int> visits;
    std::map<std::string, int> taps;

private:
    void Act();
    void TapAControl();
    void TapTwice();
    void TapAnywhere();
    void DragAnywhere();
    void HoldAFinger();
    void TurnWheel();
    void FindWords();
    void TypeSomething();
    void PressAKey();
    void ReceivePush();
    void Hesitate();
    void ExpectAnOpenBoardToRun();
    void LeaveOrComeBack();
    void ComeBack();
    void JumpInTime();
    void ResizeDisplay();
    void StartAgain();

    bool OneIn(int count) { return random.Range(0, count) == 0; }
    Vec2 AnyPoint();
    std::vector<ViewNode> Controls();
    std::optional<ViewNode> ChooseControl();
    void TapOn(const ViewNode& control);
    bool IsBoardCovered();

    std::deque<std::string> history;
    bool paused = false;
    bool focused = true;
};

}  // namespace quendale
