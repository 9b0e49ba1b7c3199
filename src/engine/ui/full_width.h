#pragma once

#include "engine/scene/component.h"

namespace quendale {

// Widens an object that fills its canvas to the whole display, and lets it show beside the canvas's column.
// For a veil or a ground, which in a wide window would otherwise be a stripe.
class FullWidth : public Component {
private:
    void OnCreate() override;
    void FitDisplay();
};

}  // namespace quendale
