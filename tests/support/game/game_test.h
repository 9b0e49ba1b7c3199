#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "game/progress/statistics_data.h"
#include "support/console_capture.h"
#include "support/service_files.h"
#include "support/temp_folder.h"

namespace quendale {

// A test that plays the assembled game as a player would, on a data folder of its own. Set what differs,
// then `Start()`.
//
// A `name` is the end of a node's path, in whole parts: "pauseButton" or "UIGameScreen/top/pauseButton".
// "*" stands for any number of parts: "UIFinishPopUp/*/titleText". Of several matches the frontmost is
// meant. Whatever does not turn up in time ends the test with a list of what is on screen.
class GameTest : public testing::Test {
protected:
    static constexpr double kUsualPatience = 5;

    GameTest();

    // Runs the first frame of the splash. `Start` goes on until the first screen has come to rest, and
    // closes the daily reward popup uncollected unless `keepsRewardPopup`.
    void Launch();
    void Start();
    // The wall clock of the next launch goes on from where this one ends.
    void Quit();
    void Restart();
    // Times read "2026-03-14T10:00:00". `StartAt` quits first.
    void StartAt(std::string_view time);
    void SetClock(std::string_view time) { Game().SetClock(ParseIsoTime(time).value()); }
    // Leaves a manager's record for the next start.
    void Store(std::string_view saveId, const Json& record);
    // Waits for the popup that start-up opens, if it is due, and closes it by a tap on the background.
    void DismissDailyReward();
    Driver& Game() { return driver.value(); }

    // What the next fetch of the remote configuration finds. Call it once before `Start` to switch that on.
    void SetRemoteValues(const Json& values);
    // Drops a message such as {"data": {"COINS": "50"}} into the inbox and waits as long as delivery may
    // take.
    void Push(std::string_view message);
    // The lines of services.jsonl that have every member of `filter`.
    std::vector<nlohmann::json> Journal(const nlohmann::json& filter = nlohmann::json::object()) const;
    // The lines of one analytics event.
    std::vector<nlohmann::json> Events(std::string_view name) const;

    // What the game has on record, whatever the screen shows.
    static int Coins();
    static const StatisticsData& AllTime();
    static GameRecord LastGame();

    FrameReport Frames(int count = 1) { return Game().Frames(count); }
    FrameReport Wait(double seconds) { return Game().Wait(seconds); }
    void WaitUntil(const std::function<bool()>& condition, double patience = kUsualPatience,
                   std::string_view awaited = "the condition");
    void WaitFor(std::string_view name, double patience = kUsualPatience);
    // These two also let the entry animation end. An empty id waits for the popup to be gone.
    void WaitForScreen(std::string_view id, double patience = kUsualPatience);
    void WaitForPopup(std::string_view id, double patience = kUsualPatience);

    // The navigation ids, such as "GAME"; empty when there is none.
    static std::string Screen() { return CurrentScreenId(); }
    static std::string Popup() { return CurrentPopupId(); }
    View Look() { return Game().Look(); }
    // In drawing order.
    std::vector<ViewNode> FindAll(std::string_view name);
    std::optional<ViewNode> Find(std::string_view name);
    // The frontmost label whose text holds `part`.
    std::optional<ViewNode> FindText(std::string_view part);
    bool Sees(std::string_view name) { return Find(name).has_value(); }
    bool SeesText(std::string_view part) { return FindText(part).has_value(); }
    bool CanTap(std::string_view name) { return FindTappable(name).has_value(); }
    // These two wait for the node. The text is that of the label, or of the first label inside the object.
    ViewNode Node(std::string_view name);
    std::string TextOf(std::string_view name);
    // Of all labels of that name or inside an object of that name, in drawing order.
    std::vector<std::string> TextsOf(std::string_view name);
    // On the frontmost counter.
    int CoinsShown() { return std::stoi(TextOf("UICoins/*/coinsText")); }
    std::string Toast() { return TextOf("UIMessagePanel/*/text"); }
    // Whether the button wears the colour of the one thing to do.
    bool LooksMain(std::string_view button);

    // Waits until the control can be tapped and stands still.
    void Tap(std::string_view name);
    // The same for the control around the label with exactly this text.
    void TapText(std::string_view text);
    // Taps the button and waits for the screen that it leads to.
    void Enter(std::string_view button, std::string_view screen);
    // Solves the board and waits for the finish popup. Single moves are in board_moves.h.
    void Win();
    // From the title: plays the first saved message, after checking the date that its row shows.
    void PlayFirstDraft(std::string_view shownDate, const std::vector<std::string>& words);
    // Positions are pixels from the top left.
    void TapAt(Vec2 position) { Game().Tap(position); }
    // Lifts the finger while it still moves, so a list flies on.
    void Drag(Vec2 from, Vec2 to, int frames = 8);
    void Type(std::string_view text) { Game().Type(text); }
    void Press(Key key) { Game().Press(key); }
    // Turns the wheel over the middle of the display, negative notches upwards, until the node is in sight
    // and, if it is a control, can be tapped.
    void ScrollTo(std::string_view name, float notches = 2);
    void ScrollUntil(const std::function<bool()>& condition, float notches = 2,
                     std::string_view awaited = "the condition");

    int Shot(const std::filesystem::path& file) { return Game().Shot(file); }
    // One line for each node on screen, for a failure's message.
    std::string Listing();

    ConsoleCapture log;
    TempFolder dataFolder;
    // For the files that lie outside the data folder.
    TempFolder scratchFolder;

    // Read at each launch. `settings` overrides the product's: settings["backend_url"] = backend.Url().
    Json settings = Json::object();
    std::string locale = "en-US";
    Vec2 size{1080, 1920};
    LocalTime startTime;
    std::uint64_t seed = 1;
    bool keepsRewardPopup = false;

private:
    [[noreturn]] void GiveUp(std::string_view awaited);
    std::optional<ViewNode> FindTappable(std::string_view name);
    void TapOnceStill(const std::function<std::optional<ViewNode>()>& find, std::string_view awaited);

    std::optional<Driver> driver;
};

}  // namespace quendale
