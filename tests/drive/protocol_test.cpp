/*
 * Checks the line protocol that drives the game: one command goes in as text and one JSON answer
 * comes out. The Protocol tests pass single lines to RunCommand against a bare canvas whose boxes
 * they place themselves, so the expected rectangles are known numbers. One test feeds a whole
 * stream through ServeCommands. The DrivenGame test keeps the game's real first scene and looks at
 * it through the same commands.
 */
#include "drive/protocol.h"

#include <sstream>

#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/place.h"
#include "engine/ui/pointer_target.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

// A button that takes the keyboard focus when clicked and gathers the text it is sent, so typed
// shows whether a tap arrived and where the text went.
class Typist : public Button, public KeyboardTarget {
public:
    void OnClick(const PointerEvent&) override { Input::Current().SetFocus(this); }
    void OnText(std::string_view text) override { typed += text; }
    void OnComposition(std::string_view) override {}
    void OnKeyboardFocus(bool) override {}
    bool OnKey(Key key) override {
        // Removes one byte, so the text must not be empty and must end in a one-byte character, as
        // the "x" in the test does.
        if (key == Key::Backspace) typed.pop_back();
        return true;
    }

    std::string typed;
};

// Puts an empty canvas in place of the game's first scene.
class Protocol : public GameTest {
protected:
    // The canvas is added after the loop, which would otherwise switch it off along with the
    // game's own objects.
    Protocol() {
        Launch();
        SceneObject& root = Game().GetWorld().Root();
        for (SceneObject& object : root.Children()) object.SetActive(false);
        canvas = root.AddChild("Test");
        canvas->Add<Canvas>();
    }

    Json Run(std::string_view line) { return RunCommand(Game(), line); }
    // Places a box of 200 by 100, 40 in from the left. The offset points up, hence the minus: top
    // = 100 gives the reported rect [40, 100, 200, 100].
    SceneObject& Box(std::string name, float top) {
        return canvas->AddChild(std::move(name), place::At(place::kTopLeft, {200, 100}, {40, -top}));
    }

    Ref<SceneObject> canvas;
};

// The answer must leave out "blocker", which has neither text nor button, "clear", which is fully
// transparent, "below", which starts at 1920, and "outside". The blocker is added after "covered"
// in the same place, so it lies on top and takes the tap.
TEST_F(Protocol, ViewListsWhatCanBeSeenAndWhatATapWouldWork) {
    Box("free", 0).Add<Button>();
    Box("covered", 100).Add<Button>();
    Box("blocker", 100).Add<PointerTarget>();
    Box("off", 200).Add<Button>().SetInteractable(false);
    Box("long", 300).Add<Label>("Far too long for its box");
    Box("clear", 400).Add<Label>("a").SetOpacity(0);
    Box("below", 1920).Add<Label>("b");
    SceneObject& clip = Box("clip", 500);
    clip.Add<ClipRect>();
    clip.AddChild("inside", place::Fill()).Add<Label>("c");
    // Its middle is 200 below that of the clip, whose lower edge is only 50 below, so none of it
    // shows.
    clip.AddChild("outside", place::Centred({50, 50}, {0, -200})).Add<Label>("d");

    EXPECT_EQ(Run("view"), Json::parse(R"({"screen": null, "popup": null, "nodes": [
        {"path": "Test/free", "rect": [40, 0, 200, 100], "tappable": true},
        {"path": "Test/covered", "rect": [40, 100, 200, 100], "tappable": false},
        {"path": "Test/off", "rect": [40, 200, 200, 100], "tappable": false},
        {"path": "Test/long", "rect": [40, 300, 200, 100], "text": "Far too long for its box", "overflow": true},
        {"path": "Test/clip/inside", "rect": [40, 500, 200, 100], "text": "c", "overflow": false}]})"));
}

TEST_F(Protocol, WorksThePointerTheKeyboardAndTheClock) {
    const Typist& field = Box("field", 0).Add<Typist>();
    // Losing the focus between down and up cancels the press, so no click gives the field the
    // keyboard and "lost" goes nowhere. The later tap does. One space ends the word "type" and the
    // rest is kept as it stands, leading space included.
    for (const char* line : {"down 50 0", "blur", "focus", "up 50 0", "type lost", "tap 50 0",
                             "type  Grüße  x", "key backspace", "clock 2027-01-02T03:04:05"}) {
        EXPECT_EQ(Run(line), Json::object()) << line;
    }
    EXPECT_EQ(field.typed, " Grüße  ");

    Box("late", 200).Add<Label>("new");
    const Json report = Run("wait 1.5");
    // 90 frames for 1.5 seconds means 60 a second. Only one of them changes the picture, when the
    // new label appears. The clock goes from :05 to :06.5, printed as 06.
    EXPECT_EQ(report["frames"], 90);
    EXPECT_EQ(report["changed"], 1);
    EXPECT_EQ(ToCompactText(LocalNow()), "20270102030406");
}

TEST_F(Protocol, AnswersABadCommandWithAnErrorAndRunsNoFrame) {
    // Noted beforehand, because a refused line must not move the game on by even one frame.
    const std::uint64_t frame = Time().frame;
    for (const char* line : {"",
                             "dance",
                             "wait",
                             "wait nan",
                             "wait -1",
                             "wait 1e30",
                             "wait 1 2",
                             "tap 5",
                             "tap inf 5",
                             "tap -5 5",
                             "move 1e20 0",
                             "wheel 5 5 x",
                             "type",
                             "type \xff",
                             "key f1",
                             "clock 2026-02-30T10:00:00",
                             "view all",
                             "shot",
                             "shot /dev/null/frame.png",
                             "quit now"}) {
        EXPECT_TRUE(Run(line).contains("error")) << line;
    }
    EXPECT_EQ(Time().frame, frame);
}

TEST_F(Protocol, AnswersLineByLineUntilQuit) {
    // Four lines go in and three answers come out: the carriage return is dropped, the bad byte
    // earns an error without ending the service, and "resume" comes after quit and is not
    // answered.
    std::istringstream commands("pause\r\n\xff\nquit\nresume\n");
    std::ostringstream answers;
    ServeCommands(Game(), commands, answers);
    EXPECT_EQ(answers.str(), "{}\n{\"error\":\"the line is not UTF-8\"}\n{}\n");
}

using DrivenGame = GameTest;

TEST_F(DrivenGame, ComesUpOnTheTitleInOneDrawCallAndAgainAfterARestart) {
    size = {450, 800};
    Start();
    EXPECT_EQ(RunCommand(Game(), "view")["screen"], "MAIN");
    EXPECT_EQ(Shot(scratchFolder / "title.png"), 1);

    // The clock has to go on over a restart and not begin again at the same moment.
    const LocalTime before = LocalNow();
    Restart();
    EXPECT_EQ(Screen(), "MAIN");
    EXPECT_GT(LocalNow(), before);
}

}  // namespace
}  // namespace quendale
