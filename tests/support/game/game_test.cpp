/*
 * Drives one game through launch, play and shutdown, and finds what to act on in the view of the
 * current frame. Launch writes the settings and creates the driver, Start waits for the first
 * screen, and Quit keeps the clock before it drops the driver. Lookups match path patterns against
 * the nodes; waits alternate a condition with single frames and throw once their patience is used
 * up. Taps combine the two: they look again in each frame until the control rests.
 */
#include "support/game/game_test.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/ui/image.h"
#include "game/config/start_up.h"
#include "game/modes/daily/daily_reward_manager.h"
#include "game/progress/statistics_manager.h"
#include "game/screens/style/paint.h"
#include "game/wallet/coins_manager.h"
#include "kit/essentials/save_file.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/game/board_moves.h"

namespace quendale {
namespace {

constexpr double kStartUpPatience = 60;
constexpr double kTransitionSeconds = 0.6;
constexpr double kRewardPopupPatience = 1;
constexpr double kPushDeliverySeconds = 1.1;
constexpr double kWheelSeconds = 0.3;
constexpr int kMostWheelTurns = 300;
// A control that only pulses counts as standing still.
constexpr float kStillPixels = 1;

using Parts = std::span<const std::string>;

bool EndsWith(Parts path, Parts pattern) {
    if (pattern.empty()) return true;
    const Parts before = pattern.first(pattern.size() - 1);
    if (pattern.back() == "*" && EndsWith(path, before)) return true;
    if (path.empty()) return false;
    const Parts parent = path.first(path.size() - 1);
    if (pattern.back() == "*") return EndsWith(parent, pattern);
    return path.back() == pattern.back() && EndsWith(parent, before);
}

bool IsNamed(const ViewNode& node, std::string_view name) {
    return EndsWith(Split(node.path, '/'), Split(name, '/'));
}

std::optional<ViewNode> Frontmost(const std::vector<ViewNode>& nodes,
                                  const std::function<bool(const ViewNode&)>& wanted) {
    // Nodes come in drawing order, so the last match lies in front.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), wanted);
    return found == nodes.rend() ? std::nullopt : std::optional(*found);
}

}  // namespace

GameTest::GameTest() : startTime(*ParseIsoTime("2026-03-14T10:00:00")) {}

// The settings file is written at each launch, so changes to the settings between two launches
// take effect. The state and cache folders stay the same, so what the game left there outlives a
// restart.
void GameTest::Launch() {
    const std::filesystem::path settingsFile = scratchFolder / "settings.json";
    WriteFileAtomically(settingsFile, settings.dump());
    driver.emplace(LaunchOptions{.dataFolder = dataFolder.Path(), .settingsFile = settingsFile, .size = size},
                   SessionSetup{.stateFolder = scratchFolder / "state",
                                .cacheFolder = scratchFolder / "cache",
                                .wallClock = ToUtc(startTime),
                                .seed = seed,
                                .locale = locale});
}

void GameTest::Start() {
    Launch();
    // An id alone is not enough: the game must also have reported that its initialisation is done.
    WaitUntil([] { return *gameInitialized && !Screen().empty(); }, kStartUpPatience, "the first screen");
    Wait(kTransitionSeconds);
    if (!keepsRewardPopup) DismissDailyReward();
}

// Start-up may open the popup some frames after the first screen, so this waits for up to a
// second, but only while a reward is available. Without a popup it returns without a tap.
void GameTest::DismissDailyReward() {
    const auto isOpen = [] { return Popup() == "DAILY_REWARD"; };
    const double deadline = Time().now + kRewardPopupPatience;
    while (!isOpen() && DailyRewardManager::Instance().IsDailyRewardAvailable() && Time().now < deadline)
        Frames();
    if (!isOpen()) return;
    Frames();
    // The middle of the top edge, one pixel down, is meant to hit the background and not the
    // popup.
    TapAt({Game().GetWorld().GetDisplay().size.x / 2, 1});
    // The wait also ends when a popup id is current, since the background button may then stay in
    // sight.
    WaitUntil([this] { return !Sees("popupContainer/backgroundButton") || !Popup().empty(); });
}

void GameTest::Quit() {
    // The clock has to be read while the driver still exists. Before the first launch there is
    // none, and the start time stays as set.
    if (driver) startTime = LocalNow();
    driver.reset();
}

void GameTest::Restart() {
    Quit();
    Start();
}

void GameTest::StartAt(std::string_view time) {
    Quit();
    // Must follow Quit, which would overwrite the time with that of the ended run.
    startTime = ParseIsoTime(time).value();
    Start();
}

void GameTest::Store(std::string_view saveId, const Json& record) {
    save_file::Write(dataFolder / saveId, record.dump());
}

// The settings take up the URL at the next launch. The file keeps its name, so a later call
// replaces the values under the same URL.
void GameTest::SetRemoteValues(const Json& values) {
    const std::filesystem::path file = scratchFolder / "remote.json";
    WriteFileAtomically(file, values.dump());
    settings["remote_config_url"] = "file://" + file.string();
}

void GameTest::Push(std::string_view message) {
    DropPushMessage(dataFolder.Path(), message);
    Wait(kPushDeliverySeconds);
}

std::vector<nlohmann::json> GameTest::Journal(const nlohmann::json& filter) const {
    return ReadJournal(dataFolder.Path(), filter);
}

std::vector<nlohmann::json> GameTest::Events(std::string_view name) const {
    return Journal({{"service", "firebase"}, {"name", name}});
}

int GameTest::Coins() {
    return CoinsManager::Instance().GetAvailableCoins();
}

const StatisticsData& GameTest::AllTime() {
    return StatisticsManager::Instance()->StatsData();
}

GameRecord GameTest::LastGame() {
    return AllTime()._Records.at(AllTime()._Records.size() - 1);
}

// The condition is checked before the first frame, so one that already holds costs no time.
// Patience is counted in frames of the game, not in real seconds, which keeps the outcome
// independent of the machine's speed.
void GameTest::WaitUntil(const std::function<bool()>& condition, double patience, std::string_view awaited) {
    for (int frames = 0; !condition(); ++frames) {
        if (frames >= patience * Driver::kFramesPerSecond) GiveUp(awaited);
        Frames();
    }
}

void GameTest::WaitFor(std::string_view name, double patience) {
    WaitUntil([&] { return Sees(name); }, patience, name);
}

void GameTest::WaitForScreen(std::string_view id, double patience) {
    WaitUntil([&] { return Screen() == id; }, patience, fmt::format("the screen \"{}\"", id));
    Wait(kTransitionSeconds);
}

void GameTest::WaitForPopup(std::string_view id, double patience) {
    WaitUntil([&] { return Popup() == id; }, patience, fmt::format("the popup \"{}\"", id));
    Wait(kTransitionSeconds);
}

std::vector<ViewNode> GameTest::FindAll(std::string_view name) {
    std::vector<ViewNode> nodes = Look().nodes;
    std::erase_if(nodes, [&](const ViewNode& node) { return !IsNamed(node, name); });
    return nodes;
}

std::optional<ViewNode> GameTest::Find(std::string_view name) {
    return Frontmost(Look().nodes, [&](const ViewNode& node) { return IsNamed(node, name); });
}

std::optional<ViewNode> GameTest::FindText(std::string_view part) {
    return Frontmost(Look().nodes, [&](const ViewNode& node) {
        return node.text && node.text->find(part) != std::string::npos;
    });
}

ViewNode GameTest::Node(std::string_view name) {
    WaitFor(name);
    // No frame passes after the wait, so the node is still there to be found.
    return *Find(name);
}

// Judges by the colour of the child named "fill"; a button without one does not count as main.
bool GameTest::LooksMain(std::string_view button) {
    const SceneObject* fill = Node(button).object->Find("fill");
    return fill && fill->Require<Image>().GetColor() == ColorOf(Role::Main);
}

// Prefers a label inside the frontmost object of that name. The first text of that name serves
// when the object has no node itself, only nodes below it, or when the frontmost one holds no
// label.
std::string GameTest::TextOf(std::string_view name) {
    WaitUntil([&] { return !TextsOf(name).empty(); }, kUsualPatience, fmt::format("a text in {}", name));
    const std::optional<ViewNode> node = Find(name);
    if (!node) return TextsOf(name).front();
    const auto isItsLabel = [&](const ViewNode& each) {
        return each.text && each.object->IsWithin(*node->object);
    };
    const std::vector<ViewNode> nodes = Look().nodes;
    const auto label = std::ranges::find_if(nodes, isItsLabel);
    return label == nodes.end() ? TextsOf(name).front() : *label->text;
}

std::vector<std::string> GameTest::TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    // "*" may stand for no part at all, so a label that bears the name itself is included.
    for (const ViewNode& node : FindAll(fmt::format("{}/*", name))) {
        if (node.text) texts.push_back(*node.text);
    }
    return texts;
}

void GameTest::Tap(std::string_view name) {
    TapOnceStill([&] { return FindTappable(name); }, name);
}

void GameTest::TapText(std::string_view text) {
    const auto find = [&] {
        // Labels and controls are compared within one look, so both belong to the same frame.
        const std::vector<ViewNode> nodes = Look().nodes;
        return Frontmost(nodes, [&](const ViewNode& control) {
            return control.tappable == true && std::ranges::any_of(nodes, [&](const ViewNode& label) {
                       return label.text == text && label.object->IsWithin(*control.object);
                   });
        });
    };
    TapOnceStill(find, fmt::format("\"{}\"", text));
}

void GameTest::Enter(std::string_view button, std::string_view screen) {
    Tap(button);
    WaitForScreen(screen);
}

void GameTest::PlayFirstDraft(std::string_view shownDate, const std::vector<std::string>& words) {
    Enter("messageButton", "MESSAGE");
    Enter("draftsButton", "MESSAGE_DRAFTS");
    // A wrong date is recorded as a failure, but the play goes on.
    EXPECT_EQ(TextOf("dateText"), shownDate);
    Tap("UIMessageItem/messageButton");
    SolveBoard(Game(), words);
    WaitForScreen("MESSAGE_DRAFTS");
}

void GameTest::Win() {
    SolveBoard(Game());
    WaitForPopup("FINISH");
}

// Going from y = 1600 to y = 800 in 8 frames moves 100 pixels at a time. The last move already
// reaches the end, and the finger lifts there without a pause. The cast keeps the fraction from
// being cut to a whole number.
void GameTest::Drag(Vec2 from, Vec2 to, int frames) {
    Game().Down(from);
    for (int frame = 1; frame <= frames; ++frame)
        Game().Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Game().Up(to);
}

void GameTest::ScrollTo(std::string_view name, float notches) {
    const auto reached = [&] {
        // A node that is no control has no value here and passes; a control that cannot be tapped
        // yet does not.
        return std::ranges::any_of(FindAll(name),
                                   [](const ViewNode& node) { return node.tappable != false; });
    };
    ScrollUntil(reached, notches, name);
}

void GameTest::ScrollUntil(const std::function<bool()>& condition, float notches, std::string_view awaited) {
    for (int turns = 0; !condition(); ++turns) {
        if (turns == kMostWheelTurns) GiveUp(fmt::format("{} to scroll into sight", awaited));
        Game().Wheel(Game().GetWorld().GetDisplay().size / 2, notches);
        Wait(kWheelSeconds);
    }
}

std::string GameTest::Listing() {
    const View view = Look();
    std::string listing = fmt::format("screen \"{}\", popup \"{}\"\n", view.screen, view.popup);
    for (const ViewNode& node : view.nodes) listing += Describe(node).dump() + "\n";
    return listing;
}

void GameTest::GiveUp(std::string_view awaited) {
    throw std::runtime_error(fmt::format("Waited in vain for {}. On screen: {}", awaited, Listing()));
}

// Filters before it picks the frontmost, so a node of the same name that cannot be tapped does not
// hide a control behind it.
std::optional<ViewNode> GameTest::FindTappable(std::string_view name) {
    return Frontmost(Look().nodes,
                     [&](const ViewNode& node) { return node.tappable == true && IsNamed(node, name); });
}

// Compares the control's centre in two successive frames and taps when it moved by less than a
// pixel. A shift of 40 pixels means another frame, one of 0.4 is accepted. At least one frame
// passes, since the first look has nothing to compare with.
void GameTest::TapOnceStill(const std::function<std::optional<ViewNode>()>& find, std::string_view awaited) {
    std::optional<ViewNode> control;
    const auto standsStill = [&] {
        // Keeps the new find and hands back the last one. If the control vanishes in between, the
        // comparison starts afresh.
        const std::optional<ViewNode> before = std::exchange(control, find());
        return before && control && (control->rect.Centre() - before->rect.Centre()).Length() < kStillPixels;
    };
    WaitUntil(standsStill, kUsualPatience, fmt::format("{} to be tappable", awaited));
    TapAt(control->rect.Centre());
}

}  // namespace quendale
