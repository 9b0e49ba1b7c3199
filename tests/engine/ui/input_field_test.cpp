/*
 * Drives a text field through the same Input calls a keyboard and a finger would make, and checks
 * its text, caret and change count. Typing builds the field with its label, placeholder and caret,
 * and its tests then send keys, text and taps. What is typed arrives only while the field has the
 * focus, so a test first calls Focus or taps the field.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/canvas_test.h"

namespace quendale {
namespace {

using Lines = InputField::Lines;

class Typing : public CanvasTest {
protected:
    // The members declared below are initialised before this body runs, in their order there: the
    // box is a child of the field and has to follow it.
    Typing() {
        const TextStyle style{.size = 40, .horizontal = Align::Start, .vertical = Align::Start};
        field.label = box.AddChild("text").Add<Label>("", style);
        field.placeholder = box.AddChild("placeholder");
        field.caret = Box(box, {}, {4, 0});
        field.OnValueChanged.Subscribe(listener, [this] { ++changes; });
        Frames();
    }

    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) input.KeyPress(key);
    }
    // The caret is wholly in the box exactly when cutting it to the box changes nothing.
    bool CaretIsInSight() const {
        return RectOf(*field.caret).Intersection(RectOf(box)) == RectOf(*field.caret);
    }

    Input& input = Input::Current();
    InputField& field = Box(canvas, {100, 100}, {440, 140}).Add<InputField>();
    SceneObject& box = field.Object().AddChild("box", place::Fill(Insets::All(20)));
    int changes = 0;
};

TEST_F(Typing, CleansComposesAndLimitsWhatComesIn) {
    struct Case {
        Lines lines;
        std::size_t limit;
        std::string pasted;
        std::string kept;
    };
    Provide<Clipboard>(std::make_shared<Clipboard>());
    field.Focus();
    // A limit of 0 means no limit. The limit counts composed characters and not bytes: three
    // letters of "żółwie" take six bytes, and an "e" with its combining accent is one character,
    // so two accented letters fill a limit of 2.
    for (const Case& each : std::vector<Case>{{Lines::Single, 0, "a\x01\xFF\u0085z\xC3", "az"},
                                              {Lines::Wrapped, 0, "a\r\nb\tc", "a b c"},
                                              {Lines::Multiple, 0, "a\r\nb", "a\nb"},
                                              {Lines::Single, 3, "żółwie", "żół"},
                                              {Lines::Single, 2, "e\u0301a\u0308o", "éä"}}) {
        // Empties the field, so that the paste isn't measured against what the last case left.
        field.SetText("");
        field.lines = each.lines;
        field.characterLimit = each.limit;
        Service<Clipboard>().SetText(each.pasted);
        Press({Key::Paste});
        EXPECT_EQ(field.Text(), each.kept);
    }
}

TEST_F(Typing, EditsAtTheCaretAndReportsOnlyRealChanges) {
    // Nothing has the focus yet, so this must leave no trace in the text or in the count of
    // changes.
    input.Text("unheard");
    Tap({300, 170});
    field.characterLimit = 5;
    input.Text("süß");
    EXPECT_FALSE(field.placeholder->IsActive());
    // Left puts the caret between "ü" and "ß", and Backspace then takes the "ü", leaving "sß".
    Press({Key::Left, Key::Backspace});
    // Two of the five places are taken, so "abe" goes in at the caret and "de" is dropped.
    input.Text("abede");
    EXPECT_EQ(field.Text(), "sabeß");
    // The accent joins the "e" before the caret. The field is full, but the number of characters
    // stays at five.
    input.Text("\u0301");
    EXPECT_EQ(field.Text(), "sabéß");

    input.Text("x");
    // The "x" finds no room, and the deleting keys are pressed at the ends where they have nothing
    // to take. The count stays at four: one typing, one Backspace, the cut "abede" and the accent.
    Press({Key::End, Key::Right, Key::Delete, Key::Home, Key::Left, Key::Backspace});
    EXPECT_EQ(changes, 4);

    // The box spans 120 to 520 across and its text starts at the left, so 130 is before the middle
    // of the first letter and 500 is past the last.
    Tap({130, 200});
    EXPECT_EQ(field.CaretPosition(), 0u);
    Tap({500, 200});
    EXPECT_EQ(field.CaretPosition(), 5u);
}

TEST_F(Typing, ShowsACompositionWithoutTakingItAsText) {
    field.Focus();
    input.Composition("´");
    EXPECT_EQ(field.label->Text(), "´");
    EXPECT_EQ(field.Text(), "");
    input.Text("é");
    EXPECT_EQ(field.label->Text(), "é");
    EXPECT_EQ(changes, 1);
}

TEST_F(Typing, KeepsTheCaretInsideTheBox) {
    field.Focus();
    for (const Lines lines : {Lines::Single, Lines::Multiple}) {
        field.lines = lines;
        field.SetText("");
        // Twenty words outgrow the 400 by 100 box, so the text has to shift under it to keep the
        // caret in view. Home then asks for the shift back.
        for (int word = 0; word < 20; ++word) {
            input.Text(word % 7 == 6 ? "line\n" : "words ");
            ASSERT_TRUE(CaretIsInSight()) << word;
        }
        EXPECT_FALSE(field.label->Layout().overflows);
        Press({Key::Home});
        EXPECT_TRUE(CaretIsInSight());
    }
    field.SetText("ab\nab\nab");
    // From the end at 8, Left gives 7, and Up gives 4 and then 1. The third Up has no line to go
    // to, and Down comes back to 4, the same column of the second line.
    Press({Key::Left, Key::Up, Key::Up, Key::Up, Key::Down});
    EXPECT_EQ(field.CaretPosition(), 4u);
}

TEST_F(Typing, LetsGoOfTheKeyboard) {
    int escapes = 0;
    input.OnKey.Subscribe(listener, [&] { ++escapes; });
    field.Focus();
    // The first Escape is used up by leaving the field, and the second gets through to the
    // listeners.
    Press({Key::Escape, Key::Escape});
    EXPECT_EQ(escapes, 1);

    field.Focus();
    // Switching the object off drops the focus, and switching it on again doesn't bring it back.
    field.Object().SetActive(false);
    field.Object().SetActive(true);
    input.Text("a");
    EXPECT_EQ(field.Text(), "");
    EXPECT_FALSE(field.caret->IsActive());
}

}  // namespace
}  // namespace quendale
