/*
 * Places three empty stars, lays a gold star over each, and records the gold ones' landing as
 * tracks for an animator to play.
 */
#include "game/screens/style/star_arch.h"

#include "game/screens/style/content.h"

namespace quendale {

StarArch BuildStarArch(SceneObject& parent, float first) {
    constexpr std::array kPlaces{place::At(place::kBottomLeft, {208, 208}),
                                 place::At(place::kTop, {264, 264}),
                                 place::At(place::kBottomRight, {208, 208})};
    constexpr std::array kTilts{10.0f, 0.0f, -10.0f};

    StarArch arch;
    for (std::size_t i = 0; i < kPlaces.size(); ++i) {
        SceneObject& empty =
            Picture(parent, "star", {.place = kPlaces[i], .sprite = LoadSprite("star"), .paint = Role::Soft})
                .Object();
        empty.Transform().SetRotation(kTilts[i]);
        // As a child of the empty star, the gold one shares its place and tilt, so ending at
        // rotation 0 lines the two up.
        SceneObject& gold =
            Picture(empty, "gold", {.sprite = LoadSprite("star"), .paint = kStarColor}).Object();

        // Each star starts one unit before it lands. With `first` at 1 they start at 0, 1 and 2
        // and land at 1, 2 and 3.
        const float start = first + static_cast<float>(i) - 1;
        arch.landing.push_back(Change(gold, Property::Alpha, 0, 1, {.duration = 0.3f, .delay = start}));
        arch.landing.push_back(
            Change(gold, Property::Scale, 2.4f, 1, {.duration = 1, .delay = start, .ease = Ease::OutBack}));
        arch.landing.push_back(Change(gold, Property::Rotation, 40, 0, {.duration = 1, .delay = start}));
        arch.places[i] = empty;
    }
    return arch;
}

}  // namespace quendale
