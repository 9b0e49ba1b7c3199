#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/place.h"
#include "game/screens/style/metrics.h"
#include "game/screens/style/paint.h"

// The containers of a layout. Every builder of the style adds one named child to `parent`, and its options
// open with the same four: `place` for a child that stands free (it fills its parent unless told otherwise),
// and `width`, `height` and `grow` for a child of a row or column. A child with a `place` stands free even
// there.
namespace quendale {

struct BoxOptions {
    std::optional<Placement> place;
    std::optional<float> width;
    std::optional<float> height;
    float grow = 0;

    Surface surface;
    float radius = kRadius;

    // For rows and columns.
    float gap = 0;
    Insets padding;
    Align along = Align::Start;
    Align across = Align::Centre;
    // Children that state no size across the line fill it.
    bool stretch = true;
    // A free-standing row or column takes the length of its content.
    bool fit = false;
};

SceneObject& Box(SceneObject& parent, std::string name, const BoxOptions& options = {});
SceneObject& Row(SceneObject& parent, std::string name, const BoxOptions& options = {});
SceneObject& Column(SceneObject& parent, std::string name, const BoxOptions& options = {});
// Empty room in a row or column: a share of what is left over, or a fixed length.
SceneObject& Spacer(SceneObject& parent, float grow = 1);
SceneObject& Gap(SceneObject& parent, float length);

// A clipped view that scrolls up and down, placed by the first four options. Returns its content, the column
// of that name, which takes the other options.
SceneObject& ScrollColumn(SceneObject& parent, std::string name, const BoxOptions& options = {});

// Gives a popup's root this height and a card that fills it. Returns the card, a padded column.
// Without a height the popup takes that of the card's content.
SceneObject& PopupCard(SceneObject& popup, std::optional<float> height = {});
// A veil over all that lies behind `parent`, reaching beyond the safe area.
SceneObject& Dimmer(SceneObject& parent, std::string name);

// The opaque ground of a screen, reaching beyond the safe area. No touch gets through it.
SceneObject& Backdrop(SceneObject& screen);
// The same with the pattern that the player chose.
SceneObject& PatternedBackdrop(SceneObject& screen);

// The steps of the builders above, for builders of other things.
SceneObject& PlacedChild(SceneObject& parent, std::string name, const std::optional<Placement>& place,
                         LayoutWish wish);
template <class Options>
SceneObject& PlacedChild(SceneObject& parent, std::string name, const Options& options) {
    return PlacedChild(parent, std::move(name), options.place, {options.width, options.height, options.grow});
}
void AddLip(SceneObject& box, const BoxOptions& options);
void AddFill(SceneObject& box, const BoxOptions& options);
void LineUp(SceneObject& box, Axis direction, const BoxOptions& options);

}  // namespace quendale
