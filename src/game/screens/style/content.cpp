/*
 * Builds labels and images, and a few pieces composed of them. The basic builders create a child
 * with `PlacedChild`, add the component to it and colour it through `ApplyPaint`, so a role as
 * paint follows the theme. `Text` also ties its label to a `LocalizedLabel`, which `SetKey` later
 * relies on.
 */
#include "game/screens/style/content.h"

#include "kit/localization/localized_label.h"

namespace quendale {

Label& Text(SceneObject& parent, std::string name, const TextOptions& options) {
    constexpr float kSmallestShare = 0.55f;
    constexpr float kSmallestType = 24;

    SceneObject& object = PlacedChild(parent, std::move(name), options);
    // The label may shrink to 55% of its size but not below 24: a size of 56 goes down to 30.8,
    // while 36 stops at 24 instead of 19.8.
    Label& label = object.Add<Label>(
        options.text, TextStyle{.size = options.size,
                                .minSize = std::max(options.size * kSmallestShare, kSmallestType),
                                .horizontal = options.align,
                                .vertical = options.vertical,
                                .wrap = options.wrap});
    ApplyPaint(label, options.paint);
    // Added even for a finished text, because `SetKey` requires it on the label's object.
    object.Add<LocalizedLabel>().LocalizedKey = options.key;
    return label;
}

// Only for labels whose object has a `LocalizedLabel`. The new key is stored first, and `SetText`
// then applies it without waiting for a change of language.
void SetKey(Label& label, std::string key) {
    LocalizedLabel& binder = label.Object().Require<LocalizedLabel>();
    binder.LocalizedKey = std::move(key);
    binder.SetText();
}

Image& Picture(SceneObject& parent, std::string name, const PictureOptions& options) {
    // `size` wins over `width` and `height`: a size of 160 with a width of 300 still asks for 160
    // by 160.
    const LayoutWish wish{options.size ? options.size : options.width,
                          options.size ? options.size : options.height, options.grow};
    SceneObject& object = PlacedChild(parent, std::move(name), options.place, wish);
    Image& image = object.Add<Image>(options.sprite, options.mode);
    image.SetOpacity(options.opacity);
    ApplyPaint(image, options.paint);
    return image;
}

Image& IconPicture(SceneObject& parent, Icon icon, float size, const Paint& paint) {
    return Picture(parent, "icon", {.size = size, .sprite = SpriteOf(icon), .paint = paint});
}

Image& CoinPicture(SceneObject& parent, std::string name, float size) {
    return Picture(parent, std::move(name), {.size = size, .sprite = LoadSprite("coin")});
}

SceneObject& EmptyNotice(SceneObject& parent, Icon icon, std::string key, const Placement& place) {
    constexpr float kDiscSize = 300;
    constexpr float kIconSize = 160;
    constexpr float kTextWidth = 720;

    SceneObject& notice =
        Column(parent, "emptyNotice", {.place = place, .gap = kMargin, .along = Align::Centre});
    SceneObject& disc =
        Box(notice, "disc",
            {.width = kDiscSize, .height = kDiscSize, .surface = kSoftSurface, .radius = kPillRadius});
    IconPicture(disc, icon, kIconSize, Role::Quiet);
    // The fixed width gives the wrapping text a line length to break at.
    Text(notice, "emptyText",
         {.width = kTextWidth,
          .key = std::move(key),
          .size = kButtonType,
          .paint = Role::Quiet,
          .wrap = true});
    return notice;
}

// `options` place the track, which is always named "track"; `name` goes to the bar inside it. Of
// the look, only the surface's fill counts: the radius is fixed and no lip is added.
Image& ProgressBar(SceneObject& parent, std::string name, const BoxOptions& options, const Paint& paint) {
    SceneObject& track = PlacedChild(parent, "track", options);
    AddFill(track, {.surface = options.surface.fill ? options.surface : kSoftSurface, .radius = kPillRadius});
    Image& bar =
        Picture(track, std::move(name),
                {.sprite = Sprite::RoundedBox(kPillRadius), .paint = paint, .mode = ImageMode::Sliced});
    // Empty until the caller sets an amount.
    bar.SetFillAmount(0);
    return bar;
}

}  // namespace quendale
