/*
 * Translates SDL's events into calls on the current `Input`, and switches SDL's text input on and
 * off to follow that object's focus. Positions are converted from SDL's points or fractions,
 * counted from the top, into pixels counted from the bottom. The mouse and the fingers share the
 * same pointer calls and differ only in their id.
 */
#include "engine/sdl/sdl_input.h"

#include <SDL.h>

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/sdl/sdl_window.h"
#include "engine/ui/input.h"

namespace quendale {
namespace {

// Finger ids are masked to be zero or more, so none can equal this.
constexpr int kMouse = -1;

// SDL places things in points, which on a dense screen are several pixels.
float PixelsPerPoint(const SdlWindow& window) {
    int width = 1;
    SDL_GetWindowSize(window.Handle(), &width, nullptr);
    // A window 800 points wide with 1600 pixels of output gives 2.
    return window.SizeInPixels().x / width;
}

Vec2 MousePosition(int x, int y, const SdlWindow& window) {
    // Half a point is added to aim at the middle of the point. With 2 pixels to a point and a
    // height of 1200, (10, 20) becomes (21, 41) from the top and (21, 1159) from the bottom.
    const Vec2 fromTop = Vec2{x + 0.5f, y + 0.5f} * PixelsPerPoint(window);
    return {fromTop.x, window.SizeInPixels().y - fromTop.y};
}

std::optional<Key> KeyOf(const SDL_KeyboardEvent& press) {
    switch (press.keysym.sym) {
        case SDLK_ESCAPE:
        // Holding the key down counts as one press, while the other keys here repeat, as when
        // deleting or moving through text.
        case SDLK_AC_BACK: return press.repeat ? std::nullopt : std::optional(Key::Escape);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // Without Ctrl this key is ordinary typing, which arrives as `SDL_TEXTINPUT`.
        case SDLK_v: return press.keysym.mod & KMOD_CTRL ? std::optional(Key::Paste) : std::nullopt;
        default: return std::nullopt;
    }
}

void ForwardFinger(const SDL_TouchFingerEvent& finger, const SdlWindow& window) {
    // A touch pad reports its fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL's id has 64 bits; the lowest 31 are kept, so that it fits an `int` and is not negative.
    const int id = static_cast<int>(finger.fingerId & SDL_MAX_SINT32);
    // SDL gives fingers as fractions of the window from its top left. In a window of 1000 by 2000
    // pixels, (0.25, 0.1) becomes (250, 1800).
    const Vec2 position = Vec2{finger.x, 1 - finger.y} * window.SizeInPixels();
    if (finger.type == SDL_FINGERDOWN) Input::Current().PointerDown(id, position);
    if (finger.type == SDL_FINGERMOTION) Input::Current().PointerMove(id, position);
    if (finger.type == SDL_FINGERUP) Input::Current().PointerUp(id, position);
}

void ForwardButton(const SDL_MouseButtonEvent& button, const SdlWindow& window) {
    if (button.button != SDL_BUTTON_LEFT) return;
    const Vec2 position = MousePosition(button.x, button.y, window);
    if (button.state == SDL_PRESSED) {
        Input::Current().PointerDown(kMouse, position);
    } else {
        Input::Current().PointerUp(kMouse, position);
    }
}

}  // namespace

void ForwardInput(const SDL_Event& event, const SdlWindow& window) {
    Input& input = Input::Current();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ForwardButton(event.button, window);
        case SDL_MOUSEMOTION:
            return input.PointerMove(kMouse, MousePosition(event.motion.x, event.motion.y, window));
        case SDL_MOUSEWHEEL:
            // SDL counts turning the wheel away from the user as positive; `Input` gets the
            // opposite sign.
            return input.Wheel(MousePosition(event.wheel.mouseX, event.wheel.mouseY, window),
                               -event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ForwardFinger(event.tfinger, window);
        case SDL_TEXTINPUT: return input.Text(event.text.text);
        case SDL_TEXTEDITING: return input.Composition(event.edit.text);
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = KeyOf(event.key)) input.KeyPress(*key);
            return;
        default: return;
    }
}

void FollowKeyboardFocus(const SdlWindow& window) {
    const Component* field = Input::Current().Focus();
    // Nothing is done while SDL's state already matches the focus, so this can be called again and
    // again. It also means that the rectangle is set only when text input starts.
    if ((field != nullptr) == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (!field) return SDL_StopTextInput();

    const Rect rect = field->Transform().WorldRect();
    const auto points = [&](float pixels) { return static_cast<int>(pixels / PixelsPerPoint(window)); };
    // This is the way back, from pixels to points and from bottom to top. With a height of 1200, 2
    // pixels to a point and a field whose top is at 1000, the y is (1200 - 1000) / 2 = 100.
    const SDL_Rect place{points(rect.min.x), points(window.SizeInPixels().y - rect.max.y),
                         points(rect.Width()), points(rect.Height())};
    SDL_SetTextInputRect(&place);
    SDL_StartTextInput();
}

}  // namespace quendale
