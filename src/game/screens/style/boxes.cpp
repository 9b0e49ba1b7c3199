/*
 * Provides the building blocks of the layouts: boxes, rows, columns, scrolling columns, popup
 * cards and backdrops. Nearly all of them come down to PlacedChild, which decides where a new
 * object goes and what it asks of its parent's layout. Box adds the painted sheets, and Row and
 * Column add a layout group on top of that. The functions return the object that callers should
 * fill, which for ScrollColumn and PopupCard is an inner one.
 */
#include "game/screens/style/boxes.h"

#include "engine/ui/full_width.h"
#include "engine/ui/scroll_view.h"
#include "game/config/background_manager.h"
#include "game/screens/style/content.h"

namespace quendale {
namespace {

// More than any notch or system bar takes.
constexpr float kBackdropReach = 270;

// Keeps its image the same as the pattern that the background manager shows.
class PatternMirror : public Component {
private:
    // Copies the pattern right away, without waiting for the first late frame.
    void OnStart() override { OnLateFrame(); }

    void OnLateFrame() override {
        // Asking for the instance is put off until there is one; until then the image keeps the
        // sprite it has.
        if (!BackgroundManager::Instantiated()) return;
        const Image& original = *BackgroundManager::Instance().background;
        // A hidden original is mirrored as an empty sprite.
        Object().Require<Image>().SetSprite(original.Object().IsActive() ? original.ShownSprite() : Sprite());
    }
};

// `drop` moves the sheet down without resizing it: the top inset grows by as much as the bottom
// one shrinks. With a drop of 10, both edges lie 10 lower.
void AddSheet(SceneObject& box, std::string name, const Paint& paint, float radius, float drop) {
    const Sprite sprite = radius > 0 ? Sprite::RoundedBox(radius) : Sprite::Box();
    Picture(box, std::move(name),
            {.place = place::Fill({.top = drop, .bottom = -drop}),
             .sprite = sprite,
             .paint = paint,
             .mode = ImageMode::Sliced});
}

}  // namespace

// An explicit place wins. Otherwise a child with both width and height is centred at that size,
// one in a layout group gets the default placement, and any other fills its parent. So a 64 by 64
// knob in a plain track is centred, while a box without options covers the track.
SceneObject& PlacedChild(SceneObject& parent, std::string name, const std::optional<Placement>& place,
                         LayoutWish wish) {
    const bool inLine = parent.Get<LayoutGroup>() != nullptr;
    const bool sized = wish.width && wish.height;
    const Placement usual = sized    ? place::Centred({*wish.width, *wish.height})
                            : inLine ? Placement{}
                                     : place::Fill();
    SceneObject& child = parent.AddChild(std::move(name), place.value_or(usual));

    // A child with a place of its own is left out of its parent's line, so a badge or backdrop
    // does not push its siblings aside.
    wish.ignored = place.has_value();
    if (wish != LayoutWish{}) child.Add<LayoutElement>(wish);
    return child;
}

void AddLip(SceneObject& box, const BoxOptions& options) {
    if (options.surface.lip) AddSheet(box, "lip", *options.surface.lip, options.radius, kLip);
}

void AddFill(SceneObject& box, const BoxOptions& options) {
    if (options.surface.fill) AddSheet(box, "fill", *options.surface.fill, options.radius, 0);
}

// Usable on objects that Row and Column did not create, such as the face of a button. With `fit`,
// the box also takes its length along `direction` from its contents.
void LineUp(SceneObject& box, Axis direction, const BoxOptions& options) {
    box.Add<LineLayoutGroup>(direction, LineLayout{.gap = options.gap,
                                                   .padding = options.padding,
                                                   .along = options.along,
                                                   .across = options.across,
                                                   .stretch = options.stretch});
    if (options.fit) box.Add<ContentSizeFitter>(direction);
}

SceneObject& Box(SceneObject& parent, std::string name, const BoxOptions& options) {
    SceneObject& box = PlacedChild(parent, std::move(name), options);
    // The lip goes in before the fill, so the fill lies over it and leaves just the lower edge in
    // view.
    AddLip(box, options);
    AddFill(box, options);
    return box;
}

SceneObject& Row(SceneObject& parent, std::string name, const BoxOptions& options) {
    SceneObject& row = Box(parent, std::move(name), options);
    LineUp(row, Axis::Horizontal, options);
    return row;
}

SceneObject& Column(SceneObject& parent, std::string name, const BoxOptions& options) {
    SceneObject& column = Box(parent, std::move(name), options);
    LineUp(column, Axis::Vertical, options);
    return column;
}

SceneObject& Spacer(SceneObject& parent, float grow) {
    return Box(parent, "spacer", {.grow = grow});
}

SceneObject& Gap(SceneObject& parent, float length) {
    // Sets both lengths because it does not know the parent's direction; the same call works in a
    // row and in a column.
    return Box(parent, "gap", {.width = length, .height = length});
}

// Splits the options between two objects. The viewport takes the caller's place and size; the
// column inside takes surface, gap and padding, so these scroll along with the content.
SceneObject& ScrollColumn(SceneObject& parent, std::string name, const BoxOptions& options) {
    SceneObject& viewport = PlacedChild(parent, "scrollView", options);
    BoxOptions column = options;
    // The column hangs from the top with no height of its own and grows with its children through
    // `fit`. The caller's size and growth must be cleared, since they describe the viewport.
    column.place = place::Top(0);
    column.width = column.height = std::nullopt;
    column.grow = 0;
    column.fit = true;
    SceneObject& content = Column(viewport, std::move(name), column);
    viewport.Add<ScrollView>().content = content;
    return content;
}

// Replaces the placement of `popup`, which then spans its parent's width at mid-height. With a
// height of 900 the popup is exactly that high and the card fills it. Without one it starts at 0,
// and the fitted column set up below makes it as high as the card.
SceneObject& PopupCard(SceneObject& popup, std::optional<float> height) {
    constexpr float kPadding = 64;
    popup.Transform().SetPlacement(
        {.anchorMin = place::kLeft, .anchorMax = place::kRight, .sizeDelta = {0, height.value_or(0)}});
    if (!height) LineUp(popup, Axis::Vertical, {.fit = true});
    SceneObject& card =
        Column(popup, "card", {.surface = {Role::Card}, .gap = kWideGap, .padding = Insets::All(kPadding)});
    card.Add<PointerTarget>();
    return card;
}

SceneObject& Dimmer(SceneObject& parent, std::string name) {
    // Reaches 270 beyond the screen at top and bottom, to cover what lies under notches and system
    // bars. It has no pointer target; a caller that wants one adds it, as the rating dialog does.
    const Image& veil = Picture(parent, std::move(name),
                                {.place = place::Fill(Insets::Sides(0, -kBackdropReach)),
                                 .sprite = Sprite::Box(),
                                 .paint = Role::Dim,
                                 .mode = ImageMode::Plain});
    veil.Object().Add<FullWidth>();
    return veil.Object();
}

SceneObject& Backdrop(SceneObject& screen) {
    // The surface must have a fill, because the lookup below expects the child that AddFill names
    // "fill".
    SceneObject& backdrop = Box(screen, "backdrop",
                                {.place = place::Fill(Insets::Sides(0, -kBackdropReach)),
                                 .surface = {Role::Background},
                                 .radius = 0});
    backdrop.Add<PointerTarget>();
    // It may come to lie on the veil of a popup.
    backdrop.Find("fill")->Add<FullWidth>();
    return backdrop;
}

SceneObject& PatternedBackdrop(SceneObject& screen) {
    SceneObject& backdrop = Backdrop(screen);
    // Added after the fill so that the pattern lies over it. PatternMirror needs the image on its
    // own object, so it goes on the picture and not on the backdrop.
    Picture(backdrop, "pattern", {.paint = Role::Pattern, .mode = ImageMode::Tiled})
        .Object()
        .Add<PatternMirror>();
    return backdrop;
}

}  // namespace quendale
