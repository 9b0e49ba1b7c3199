#pragma once

#include <string>

#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace quendale {

// The surface that the world is shown on, in pixels.
struct Display {
    Vec2 size{1080, 1920};
    // What notches and system bars take from each edge.
    Insets unsafe;
    // The camera's colour, behind everything.
    Color background = kBlack;
    bool keepAwake = false;

    Rect SafeArea() const { return Rect{{}, size}.Inset(unsafe); }
};

// A service of the host. This base keeps the text to itself, which is all a host without a desktop needs.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const { return text; }
    virtual void SetText(const std::string& value) { text = value; }

private:
    std::string text;
};

// A service that only a host with the sensor provides.
class Gyroscope {
public:
    // In units of g; a device lying flat reads (0, 0, -1).
    struct Gravity {
        float x = 0;
        float y = 0;
        float z = 0;
    };

    virtual ~Gyroscope() = default;
    virtual void SetEnabled(bool on) = 0;
    virtual bool IsEnabled() const = 0;
    virtual Gravity Read() const = 0;
};

}  // namespace quendale
