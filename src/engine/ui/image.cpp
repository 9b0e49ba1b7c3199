/*
 * Passes each change through `ChangePicture`, and paints the shown sprite as a single shape in the
 * tint that `Graphic` works out.
 */
#include "engine/ui/image.h"

#include "engine/scene/world.h"

namespace quendale {

void Image::SetSprite(Sprite value) {
    ChangePicture(sprite, value);
}

void Image::SetOverrideSprite(Sprite value) {
    ChangePicture(overrideSprite, value);
}

void Image::SetMode(ImageMode value) {
    ChangePicture(mode, value);
}

void Image::SetFillMode(FillMode value) {
    ChangePicture(fillMode, value);
}

void Image::SetFillAmount(float value) {
    // Comparisons with NaN are false, so a clamp alone need not catch it. It becomes 0, at which
    // `Paint` draws nothing.
    ChangePicture(fillAmount, std::isnan(value) ? 0 : Clamp01(value));
}

void Image::Paint(const Painter& painter) const {
    const Rect rect = Transform().LocalRect();
    if (!ShownSprite() || fillAmount == 0 || rect.Empty()) return;
    painter.Draw(SpriteShape{ShownSprite(), rect, mode, fillMode, fillAmount}, Tint());
}

}  // namespace quendale
