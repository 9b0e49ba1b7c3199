/*
 * Stores colour and opacity through `ChangePicture`, with the opacity clamped to 0..1 first.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/world.h"

namespace quendale {

void Graphic::SetColor(Color value) {
    ChangePicture(color, value);
}

void Graphic::SetOpacity(float value) {
    ChangePicture(opacity, Clamp01(value));
}

}  // namespace quendale
