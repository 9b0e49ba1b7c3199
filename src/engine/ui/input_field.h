#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"

namespace quendale {

// Lets the player write a text. Whatever comes in is composed (NFC) and rid of control characters and bytes
// that are not UTF-8. `OnStateChanged` also reports the focus coming and going.
class InputField : public Control, public KeyboardTarget {
public:
    enum class Lines {
        // In these two, Enter ends the editing and a pasted line break becomes a blank.
        Single,
        Wrapped,
        // Wrapped, and Enter starts a new line.
        Multiple,
    };

    // Its parent is the box for the text: the field clips that, and sizes and moves the label inside it so
    // that the caret stays in sight.
    Ref<Label> label;
    // Optional: active while there is no text.
    Ref<SceneObject> placeholder;
    // Optional: a bar of the wanted width. The field moves it into the label, places it and makes it blink.
    Ref<SceneObject> caret;
    Lines lines = Lines::Single;
    // In letters; 0 for none.
    std::size_t characterLimit = 0;
    Event<const std::string&> OnValueChanged;

    std::string Text() const;
    void SetText(std::string_view value);
    // The number of letters before the caret.
    std::size_t CaretPosition() const { return caretIndex; }

    void Focus();
    void Unfocus();
    bool IsFocused() const { return focused; }

    void OnClick(const PointerEvent& pointer) override;
    void OnText(std::string_view text) override;
    void OnComposition(std::string_view text) override;
    bool OnKey(Key key) override;
    void OnKeyboardFocus(bool hasFocus) override;

private:
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

    std::u32string Admitted(std::string_view text) const;
    // Puts `text` in place of the letters from `first` up to `last`, as far as the limit allows.
    void Replace(std::size_t first, std::size_t last, std::string_view text);
    void MoveCaret(std::size_t index);
    void MoveCaretByLines(float count);
    std::size_t NearestStop(Vec2 point) const;

    void Show();
    void SetLabel();
    void FollowCaret();
    float LineHeight() const;

    std::u32string letters;
    std::u32string composition;
    std::size_t caretIndex = 0;
    // The centre of the caret before each shown letter and after the last, from the label's upper-left
    // corner.
    std::vector<Vec2> stops;
    Vec2 room;
    bool focused = false;
    double blinkStart = 0;
};

}  // namespace quendale
