/*
 * Builds the navigation read-out on a layer of its own, and hands its button and text to the
 * screen manager.
 */
#include "game/screens/frame/debug_layout.h"

#include "game/screens/frame/layers.h"
#include "game/screens/style/content.h"

namespace quendale {

void BuildNavigationReadout(SceneObject& scene, ScreenManager& manager) {
    constexpr Vec2 kSize{400, 320};

    SceneObject& layer = AddLayer(scene, Layer::Debug, "DebugCanvas");
    layer.SetActive(false);
    // Painted with alpha 0, the picture gives the button an area of 400 by 320 without being seen.
    SceneObject& corner = Picture(layer, "debugButton",
                                  {.place = place::At(place::kBottomLeft, kSize),
                                   .sprite = Sprite::Box(),
                                   .paint = kBlack.WithAlpha(0),
                                   .mode = ImageMode::Plain})
                              .Object();
    manager.debugButton = corner.Add<Button>();
    manager.debugText = Text(corner, "debugText", {.size = kSmallType, .paint = kWhite});
    // Inactive by itself too, so activating the layer does not yet show the text.
    manager.debugText->Object().SetActive(false);
}

}  // namespace quendale
