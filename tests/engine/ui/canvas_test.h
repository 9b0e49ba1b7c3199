/*
 * Gives the UI tests a live canvas and a scripted finger. Gestures are built from Down, Move and
 * Up, which go through Send to the current Input as pointer 0 and then run the world's frames, so
 * a test can look at the effect as soon as the call returns. The canvas is constructed before the
 * members of a derived fixture, which can therefore build on it in their initialisers.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/place.h"
#include "support/world_test.h"

namespace quendale {

// A canvas of one unit to a pixel, and a finger that sends one event a frame.
class CanvasTest : public WorldTest {
protected:
    // A rectangle by its lower-left corner in its parent.
    static SceneObject& Box(SceneObject& parent, Vec2 corner, Vec2 size) {
        return parent.AddChild("box", place::At(place::kBottomLeft, size, corner));
    }
    static Rect RectOf(const SceneObject& object) { return object.Transform().WorldRect(); }

    // The counter is captured by reference, so it has to outlive the button's last click.
    Button& AddButton(SceneObject& object, int& clicks) {
        Button& button = object.Add<Button>();
        button.OnClicked.Subscribe(listener, [&clicks] { ++clicks; });
        return button;
    }

    void Down(Vec2 point) { Send(&Input::PointerDown, point); }
    void Move(Vec2 point) { Send(&Input::PointerMove, point); }
    void Up(Vec2 point) { Send(&Input::PointerUp, point); }
    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }
    // Leaves the finger down.
    void Drag(Vec2 from, Vec2 to, int steps = 5) {
        Down(from);
        // The last step lands exactly on the end point, as step / steps is then 1.
        for (int step = 1; step <= steps; ++step) Move(Lerp(from, to, static_cast<float>(step) / steps));
    }
    void Fling(Vec2 from, Vec2 to) {
        // Lifts the finger without a pause, so the drag's speed is still there to coast on.
        Drag(from, to);
        Up(to);
    }

    SceneObject& canvas = Spawn<Canvas>().Object();
    Tracked listener;

private:
    void Send(void (Input::*event)(int, Vec2), Vec2 point) {
        (Input::Current().*event)(0, point);
        Frames();
    }
};

// GoogleTest finds these printers by argument-dependent lookup, so they belong in the namespace of
// the types they print.
inline void PrintTo(const Vec2& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ')';
}

inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.min) << " to " << testing::PrintToString(rect.max);
}

}  // namespace quendale
