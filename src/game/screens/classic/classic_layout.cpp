/*
 * Builds the classic screen and the cards in its list. `BuildClassicScreen` makes the window, the
 * scrolling column and the notice for an empty list, and gives the screen a template that runs
 * `BuildCard` for a card. A card is a button with a locked and an unlocked face in the same place,
 * above a drawer of difficulty buttons. The builders store the parts in `UIClassicItem` as they
 * go, and later steps read them back from there. Two animators move the card: one blends between
 * the faces, the other opens and shuts the drawer.
 */
#include "engine/ui/canvas.h"
#include "game/config/macros_tables.h"
#include "game/navigation/hidden_animator.h"
#include "game/screens/classic/ui_classic_dificulty_item.h"
#include "game/screens/classic/ui_classic_screen.h"
#include "game/screens/frame/menu_window.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/effects.h"

namespace quendale {
namespace {

constexpr float kCardHeight = 184;
constexpr float kBadgeSize = 128;
constexpr float kIconSize = 80;
constexpr float kDifficultyHeight = 168;
// The buttons take up 168 of this at the top; the rest leaves room below them for the lip and a
// gap.
constexpr float kDrawerHeight = kDifficultyHeight + kLip + kWideGap;
constexpr Vec2 kPriceSize{250, 92};

constexpr Placement kBadgePlace = place::At(place::kLeft, {kBadgeSize, kBadgeSize}, {kWideGap, 0});
// Both faces start their name here, one gap after the badge, so the name keeps its place when one
// face gives way to the other.
constexpr float kNameStart = kWideGap + kBadgeSize + kWideGap;

Label& Name(SceneObject& face, std::string name, float roomAtEnd, Role role) {
    return Text(face, std::move(name),
                {.place = place::Fill({.left = kNameStart, .right = roomAtEnd + kWideGap}),
                 .size = kButtonType,
                 .paint = role,
                 .align = Align::Start});
}

SceneObject& BuildUnlockedFace(SceneObject& parent, UIClassicItem& card) {
    SceneObject& face = Box(parent, "unlocked");
    card.unlockedHalo =
        Picture(face, "unlockedHalo", {.place = kBadgePlace, .sprite = Sprite::Disc(), .opacity = 0.16f});
    card.unlockedImage = Picture(card.unlockedHalo->Object(), "unlockedImage", {.size = kIconSize});
    card.categoryUnlockedText = Name(face, "categoryUnlockedText", kBadgeSize, Role::Text);
    return face;
}

SceneObject& BuildLockedFace(SceneObject& parent, UIClassicItem& card) {
    SceneObject& face = Box(parent, "locked");
    Image& disc =
        Picture(face, "disc", {.place = kBadgePlace, .sprite = Sprite::Disc(), .paint = Role::Soft});
    card.lockedImage = Picture(disc.Object(), "lockedImage", {.size = kIconSize, .paint = Role::Quiet});
    // With the gap that `Name` adds, the right inset is 250 + `kGap` + `kWideGap`: the price's
    // width, its distance from the edge, and `kGap` between the name and the price.
    card.categoryLockedText = Name(face, "categoryLockedText", kPriceSize.x + kGap, Role::Quiet);

    SceneObject& price = Row(face, "price",
                             {.place = place::At(place::kRight, kPriceSize, {-kWideGap, 0}),
                              .surface = kSoftSurface,
                              .radius = kPillRadius,
                              .gap = 14,
                              .padding = Insets::Sides(kGap),
                              .along = Align::Centre});
    IconPicture(price, Icon::Lock, 44);
    CoinPicture(price, "coin", 48);
    card.unlockCostText = Text(price, "unlockCostText");
    return face;
}

Button& BuildDifficulty(SceneObject& row, std::size_t index) {
    Button& button = Pressable(row, "UIClassicDificultyItem",
                               {.grow = 1, .surface = kMainSurface, .radius = kSmallRadius});
    auto& item = button.Object().Add<UIClassicDificultyItem>();
    // The index is the position in `Macros::classicDificulties`, and `BuildDrawer` adds the
    // buttons in the same order, so it also matches the place in `dificultiesButtons`.
    item.dificultyIndex = index;

    SceneObject& face = FaceOf(button);
    Label& title = Text(face, "dificultyTitleText",
                        {.place = place::Top(52, {12, 28, 12}), .size = kSmallType, .paint = Role::OnMain});
    item.dificultyTitleText = title.Object().Require<LocalizedLabel>();
    item.dificultySizeText =
        Text(face, "dificultySizeText",
             {.place = place::Bottom(64, {12, 0, 12, 26}), .size = 50, .paint = Role::OnMain});
    return button;
}

// The buttons are switched off while the drawer is shut, so that a closed card costs next to nothing.
void BuildDrawer(SceneObject& root, SceneObject& chevron, UIClassicItem& card) {
    constexpr Timing kSlide{.duration = 0.28f};

    SceneObject& drawer = Box(root, "difficultyAnimator", {.height = 0});
    // The row keeps its full height of 168 even while the drawer has none, so the clip is what
    // hides the part that the drawer has not uncovered yet.
    drawer.Add<ClipRect>();
    SceneObject& row = Row(drawer, "difficulties",
                           {.place = place::Top(kDifficultyHeight, Insets::Sides(kWideGap)), .gap = 20});
    row.SetActive(false);
    for (std::size_t index = 0; index < Macros::classicDificulties.size(); ++index) {
        card.dificultiesButtons.emplace_back(BuildDifficulty(row, index));
    }

    // On the way in, the row is switched on almost at once, after 0.001 s, so that its fade can be
    // seen during the 0.28 s slide. On the way out the switch takes as long as the slide, because
    // an inactive row could not be seen fading. Each exit change starts from the value where its
    // entry ends; a new height has to go into both.
    card.difficultyAnimator = AddHiddenAnimator(
        drawer,
        {.entry = {Change(drawer, Property::Height, 0, kDrawerHeight, kSlide),
                   Change(row, Property::Active, 0, 1, {.duration = 0.001f}),
                   Change(row, Property::Alpha, 0, 1, kSlide),
                   Change(chevron, Property::Rotation, 0, 180, kSlide)},
         .exit = {Change(drawer, Property::Height, kDrawerHeight, 0, kSlide),
                  Change(row, Property::Active, 1, 0, {.duration = kSlide.duration, .ease = Ease::Step}),
                  Change(row, Property::Alpha, 1, 0, kSlide),
                  Change(chevron, Property::Rotation, 180, 0, kSlide)}});
    // This agrees with how the parts were built: the drawer has no height and its row is inactive.
    card.difficultyAnimator->SetBool(Macros::ANIMATION_HIDDEN, true);
}

// The locked face fades away in the first half of the turn, and the other pops up in the second.
Animator& AddUnlockAnimator(SceneObject& object, SceneObject& locked, SceneObject& unlocked,
                            SceneObject& badge) {
    auto& animator = object.Add<Animator>();
    // The keys run over the value of `kLocked`, not over time, and unlocking takes it from 1 down
    // to 0, so each list plays from right to left. At 0.5 both faces have an alpha of 0, which
    // keeps them from showing through each other. From there the badge grows from 0.6 to 1.2 at
    // 0.2 and settles at 1.
    animator.AddBlend(
        UIClassicItem::kLocked,
        {{locked, Property::Active, {{0, 0}, {1, 1}}},
         {locked, Property::Alpha, {{0.5f, 0}, {1, 1, Ease::Out}}},
         {unlocked, Property::Active, {{0, 1}, {1, 0}}},
         {unlocked, Property::Alpha, {{0, 1}, {0.5f, 0, Ease::In}}},
         {badge, Property::Scale, {{0, 1}, {0.2f, 1.2f, Ease::Smooth}, {0.5f, 0.6f, Ease::Smooth}}}});
    animator.SetFloat(UIClassicItem::kLocked, 1);
    return animator;
}

ParticleEffect UnlockSparkles() {
    ParticleEffect effect = Sparkles(140, 12);
    effect.area = {820, 80};
    effect.rate = 36;
    effect.duration = 0.9f;
    return effect;
}

void BuildCard(SceneObject& root) {
    auto& card = root.Add<UIClassicItem>();
    AddLip(root, {.surface = kCardSurface});
    AddFill(root, {.surface = kCardSurface});
    LineUp(root, Axis::Vertical, {});

    // The button has a fixed height and is lined up vertically with the drawer, so the drawer
    // opens below it without stretching it.
    card.categoryButton = Pressable(root, "categoryButton", {.height = kCardHeight});
    SceneObject& face = Box(FaceOf(*card.categoryButton), "unlockAnimator");
    SceneObject& unlocked = BuildUnlockedFace(face, card);
    SceneObject& locked = BuildLockedFace(face, card);
    // The halo exists only once `BuildUnlockedFace` has run, so the faces come first. The icon is
    // a child of the halo and scales along with it.
    card.unlockAnimator = AddUnlockAnimator(face, locked, unlocked, card.unlockedHalo->Object());

    // As part of the unlocked face, the chevron fades and switches off with it, so a locked card
    // shows the price there instead. It must exist before the drawer, whose animator turns it by
    // 180 degrees.
    Image& chevron = Picture(unlocked, "chevron",
                             {.place = place::At(place::kRight, {64, 64}, {-kMargin, 0}),
                              .sprite = SpriteOf(Icon::ChevronDown),
                              .paint = Role::Quiet});
    BuildDrawer(root, chevron.Object(), card);
    card.particles = Particles(root, "particles", UnlockSparkles());
}

}  // namespace

UIClassicScreen& BuildClassicScreen(SceneObject& parent) {
    auto& screen = MenuWindow<UIClassicScreen>(parent, SCREENS::CLASSIC, "CLASSIC");
    SceneObject& root = screen.Object();

    SceneObject& list =
        ScrollColumn(root, "scrollContainer", {.gap = kWideGap, .padding = {kMargin, 0, kMargin, kGap}});
    screen.scrollContainer = list;
    // No card is built at this point; the screen receives the builder and can make cards from it
    // later.
    screen.categoryTemplate = {"UIClassicItem", BuildCard};
    screen.emptyNotice = EmptyNotice(root, Icon::Tiles, "CLASSIC_EMPTY",
                                     place::Fill({2 * kMargin, 0, 2 * kMargin, 2 * kHeaderHeight}));
    // The notice starts switched off, so it does not lie over the list until something turns it
    // on.
    screen.emptyNotice->SetActive(false);
    screen.animator = AddHiddenAnimator(
        root, {.entry = {Change(list, Property::Alpha, 0, 1), Change(list, Property::ShiftY, -kMargin, 0)},
               .hiddenWhen = false});
    return screen;
}

}  // namespace quendale
