#pragma once

#include "engine/ui/graphic.h"

namespace quendale {

// Shows a tinted sprite in its object's rectangle; nothing while it has none.
class Image : public Graphic {
public:
    explicit Image(Sprite sprite = Sprite::Box(), ImageMode mode = ImageMode::Plain)
        : sprite(sprite), mode(mode) {}

    Sprite GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    // Shown in place of the image's own sprite until it is set to the empty one again.
    void SetOverrideSprite(Sprite value);
    Sprite ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetMode(ImageMode value);

    void SetFillMode(FillMode value);
    float FillAmount() const { return fillAmount; }
    // Kept within 0..1.
    void SetFillAmount(float value);

    void Paint(const Painter& painter) const override;

private:
    Sprite sprite;
    Sprite overrideSprite;
    ImageMode mode;
    FillMode fillMode = FillMode::Horizontal;
    float fillAmount = 1;
};

}  // namespace quendale
