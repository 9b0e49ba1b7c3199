/*
 * Edits a line or block of text held as code points in `letters`, with the caret as an index into
 * them. Typing, pasting, deleting and `SetText` all go through `Replace`, which filters, limits
 * and stores the text. Each change ends in `Show`, which lays out the label, records in `stops`
 * where the caret can stand, and scrolls to keep it in sight. Clicks and the up and down keys
 * search those same stops. What an input method is composing is shown at the caret but stays out
 * of `letters`.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <limits>

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/place.h"
#include "platform/culture.h"
#include "platform/printable.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

constexpr double kBlinkPeriod = 1.06;
// As fractions of the font size.
constexpr float kCaretHeight = 1.1f;
constexpr float kCaretAboveBaseline = 0.35f;
// Kept free on each side of the text, so that the box never cuts the caret.
constexpr float kCaretRoom = 4;

// The box is that of the label's parent, since the label itself grows with its text.
Vec2 RoomFor(const Label& label) {
    const Vec2 box = label.Object().Parent()->Transform().Size();
    return {std::max(box.x - 2 * kCaretRoom, 0.0f), box.y};
}

}  // namespace

std::string InputField::Text() const {
    return utf8::Encode(letters);
}

void InputField::SetText(std::string_view value) {
    Replace(0, letters.size(), value);
}

void InputField::Focus() {
    if (IsActiveAndEnabled() && IsInteractable()) Input::Current().SetFocus(this);
}

void InputField::Unfocus() {
    // Without this check, a field that lacks the focus would take it from another.
    if (focused) Input::Current().SetFocus(nullptr);
}

void InputField::OnClick(const PointerEvent& pointer) {
    Focus();
    // While composing, `stops` also counts the composed letters, so its indices would not fit
    // `letters`.
    if (label && composition.empty())
        MoveCaret(NearestStop(label->Transform().WorldToLocal(pointer.position)));
}

void InputField::OnText(std::string_view text) {
    Replace(caretIndex, caretIndex, text);
}

void InputField::OnComposition(std::string_view text) {
    composition = Admitted(text);
    Show();
}

bool InputField::OnKey(Key key) {
    // The keys belong to the input method while it is composing.
    if (!composition.empty()) return true;
    // At either end the step is zero, so Backspace at the start and Delete at the end remove
    // nothing.
    const std::size_t previous = caretIndex == 0 ? 0 : caretIndex - 1;
    const std::size_t next = std::min(caretIndex + 1, letters.size());
    switch (key) {
        case Key::Escape: Unfocus(); break;
        case Key::Enter: lines == Lines::Multiple ? OnText("\n") : Unfocus(); break;
        case Key::Backspace: Replace(previous, caretIndex, ""); break;
        case Key::Delete: Replace(caretIndex, next, ""); break;
        case Key::Left: MoveCaret(previous); break;
        case Key::Right: MoveCaret(next); break;
        // Heights grow upwards, so the line above is +1.
        case Key::Up: MoveCaretByLines(1); break;
        case Key::Down: MoveCaretByLines(-1); break;
        case Key::Home: MoveCaret(0); break;
        case Key::End: MoveCaret(letters.size()); break;
        case Key::Paste:
            // Pasted text passes the same filter and limit as typed text.
            if (const auto* clipboard = FindService<Clipboard>()) OnText(clipboard->GetText());
            break;
    }
    // Every key counts as used, so the Escape that drops the focus does not also reach the
    // listeners of `Input::OnKey`.
    return true;
}

void InputField::OnKeyboardFocus(bool hasFocus) {
    focused = hasFocus;
    composition.clear();
    Show();
    OnStateChanged.Raise();
}

void InputField::OnStart() {
    if (label) label->Object().Parent()->GetOrAdd<ClipRect>();
    Show();
}

void InputField::OnLateFrame() {
    if (!IsInteractable()) Unfocus();
    // The box may be resized without any edit, and then the text must be wrapped and scrolled
    // anew.
    if (label && RoomFor(*label) != room) Show();
    if (caret)
        caret->SetActive(focused && std::fmod(Time().real - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

std::u32string InputField::Admitted(std::string_view text) const {
    return PrintableLetters(text, lines == Lines::Multiple ? LineBreaks::Keep : LineBreaks::ToBlanks);
}

// Puts `text` in place of the letters from `first` up to `last`; equal indices insert. The caret
// ends behind the new text.
void InputField::Replace(std::size_t first, std::size_t last, std::string_view text) {
    // An accent may arrive on its own, and then joins the letter before it.
    std::u32string head = utf8::Decode(NormalizeNfc(utf8::Encode(letters.substr(0, first) + Admitted(text))));
    const std::u32string tail = letters.substr(last);
    if (characterLimit > 0) {
        // The inner `min` keeps the unsigned subtraction from wrapping. With a limit of 10, eight
        // letters and the caret at 5, the tail is 3 and `allowed` is 7, so a paste of six gives
        // two letters.
        const std::size_t allowed = characterLimit - std::min(characterLimit, tail.size());
        // Only new text is cut: the `first` letters before it stay even when the text is already
        // over the limit.
        head.resize(std::min(head.size(), std::max(allowed, first)));
    }

    const std::u32string before = std::exchange(letters, head + tail);
    composition.clear();
    // The size of `head` is used because joining an accent can make it shorter than its parts. The
    // label is up to date before listeners hear of the change.
    MoveCaret(head.size());
    if (letters != before) OnValueChanged.Raise(Text());
}

void InputField::MoveCaret(std::size_t index) {
    caretIndex = index;
    Show();
}

void InputField::MoveCaretByLines(float count) {
    // Keys are ignored while composing, so `caretIndex` fits `stops` here. Past the first or last
    // line, the nearest stop is the one it left.
    if (label) MoveCaret(NearestStop(stops.at(caretIndex) + Vec2{0, count * LineHeight()}));
}

// The nearest line counts first, then the nearest place on it.
std::size_t InputField::NearestStop(Vec2 point) const {
    // Pairs compare by their first part, so (0, 50) is nearer than (10, 0).
    const auto distance = [point](Vec2 stop) {
        return std::pair(std::abs(stop.y - point.y), std::abs(stop.x - point.x));
    };
    // With no stops yet this gives 0.
    return std::ranges::min_element(stops, {}, distance) - stops.begin();
}

// The order matters: `SetLabel` needs the new room, and `FollowCaret` needs the stops and label
// size that `SetLabel` leaves.
void InputField::Show() {
    blinkStart = Time().real;
    if (placeholder) placeholder->SetActive(letters.empty() && composition.empty());
    if (caret) caret->SetActive(focused);
    if (!label) return;
    room = RoomFor(*label);
    SetLabel();
    FollowCaret();
}

void InputField::SetLabel() {
    constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    const std::u32string shown = std::u32string(letters).insert(caretIndex, composition);
    TextStyle style = label->Style();
    style.wrap = lines != Lines::Single;
    label->SetStyle(style);
    label->SetText(utf8::Encode(shown));

    // A trailing blank takes no room, and shows where the next letter would go.
    const std::u32string probe = shown + U' ';
    if (!style.font) style.font = Font::Default();
    // The first layout only measures. The label is then made at least as large as the room, and
    // the second layout finds where the letters fall in that final size.
    const TextLayout natural = LayOutText(probe, style, {style.wrap ? room.x : kUnbounded, kUnbounded});
    const Vec2 size{style.wrap ? room.x : std::max(room.x, std::ceil(natural.letters.back().origin.x)),
                    std::max(room.y, std::ceil(natural.bounds.Height()))};
    label->Transform().SetPlacement(
        {place::kTopLeft, place::kTopLeft, place::kTopLeft, {kCaretRoom, 0}, size});

    const TextLayout layout = LayOutText(probe, style, size);
    stops.clear();
    for (const TextLayout::Letter& each : layout.letters) {
        // The blank may hang past the right edge, so its stop is held at the edge. Taking off the
        // height makes stops relative to the label's top left, where lower lines are more
        // negative.
        stops.push_back(
            {std::min(each.origin.x, size.x), each.origin.y + kCaretAboveBaseline * layout.size - size.y});
    }
}

void InputField::FollowCaret() {
    RectTransform& text = label->Transform();
    // While composing, the caret stands after the composed letters.
    const Vec2 stop = stops.at(caretIndex + composition.size());
    const float halfLine = LineHeight() / 2;

    // Without the focus, the text goes back to its beginning.
    Vec2 shift = focused ? text.Shift() : Vec2{};
    if (focused) {
        // With a room of 300 and a stop at 350, a shift of 0 becomes -50, which brings the caret
        // to the right edge.
        shift.x = std::min(std::max(shift.x, -stop.x), room.x - stop.x);
        // In a room lower than one line the two limits cross, which `std::clamp` does not allow.
        // Here the outer `min` wins and keeps the top of the line in sight.
        shift.y = std::min(std::max(shift.y, halfLine - stop.y - room.y), -halfLine - stop.y);
    }
    // Not negative, since `SetLabel` makes the text at least as large as the room. Keeping the
    // shift within it leaves no gap at the end after letters are deleted.
    const Vec2 hidden = text.Size() - room;
    text.SetShift(
        {std::min(std::max(shift.x, -hidden.x), 0.0f), std::max(std::min(shift.y, hidden.y), 0.0f)});

    if (!caret) return;
    const Vec2 size{caret->Transform().Size().x, kCaretHeight * label->Style().size};
    // As a child of the label, the caret scrolls with the text and can be placed straight at its
    // stop.
    caret->SetParent(label->Object());
    caret->Transform().SetPlacement({place::kTopLeft, place::kTopLeft, place::kCentre, stop, size});
}

float InputField::LineHeight() const {
    return label->Style().size * label->Style().lineHeight;
}

}  // namespace quendale
