/*
 * Builds the daily reward popup and, through a template for each day, its tiles. DesignOf picks
 * the places, sizes and sprites for a day, and BuildTile turns them into a button with a plain and
 * a golden face. Each moving part gets a curve over the same animator parameter, so
 * UIDailyRewardItem poses the whole tile by setting one number: 0 for waiting, 1 for ready, 2 for
 * collected. The popup's containers and template must be set before its Setup creates the tiles.
 */
#include "game/screens/daily_reward/daily_reward_layout.h"

#include <string>
#include <utility>

#include "game/config/macros.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/effects.h"

namespace quendale {
namespace {

constexpr int kColumns = 3;
constexpr float kInnerWidth = 760;
// Three tiles and the two gaps between them take up exactly the inner width of 760.
constexpr Vec2 kTileSize{(kInnerWidth - (kColumns - 1) * kGap) / kColumns, 276};
constexpr float kLastTileHeight = 264;
constexpr float kGiftSize = 184;
constexpr float kTickSize = 64;

// Where a tile's parts lie, and what it promises.
struct TileDesign {
    Placement day;
    Placement prize;
    Placement amount;
    // These defaults suit the tiles in the grid, and DesignOf overrides them for the last day.
    float raysSize = kTileSize.x;
    float dayType = kSmallType;
    float amountType = kBodyType;
    std::string closedSprite;
    // Empty: a collected prize fades behind its tick instead.
    std::string openSprite;
};

// Takes an index from zero. Days 0 to 2 get a single coin, the later ones a heap, and the last a
// chest.
TileDesign DesignOf(int day) {
    if (day == DailyRewardManager::kDays - 1) {
        // The last tile is wide, so the chest lies left of the centre and the texts right of it,
        // instead of one above the other.
        return {.day = place::Centred({260, 70}, {150, 62}),
                .prize = place::Centred({224, 224}, {-150, 14}),
                .amount = place::Centred({240, 92}, {150, -30}),
                .raysSize = 1.1f * kLastTileHeight,
                .dayType = kButtonType,
                .amountType = kTitleType,
                .closedSprite = "chest_closed",
                .openSprite = "chest_open"};
    }
    // The second row of the grid begins at index 3, so the heaps fill that row.
    const bool heap = day >= kColumns;
    const float size = heap ? 116 : 88;
    // `openSprite` stays empty, which makes BuildPrize fade the coins instead of swapping
    // pictures.
    return {.day = place::Top(48, {.left = 50, .top = 14, .right = 50}),
            .prize = place::Centred({size, size}, {0, 22}),
            .amount = place::At(place::kBottom, {140, 60}, {0, 40}),
            .closedSprite = heap ? "coins" : "coin"};
}

// Poses over "Progression". A step of it takes two seconds, and the tile moves in only a part of each.
Curve ByStatus(float waiting, float ready, float collected, Ease ease = Ease::Out) {
    using Item = UIDailyRewardItem;
    // The value rests between the moves. With (0, 1, 0) it is 0 up to 0.1, rises to 1 by 0.3,
    // stays there until 1, and is back at 0 from 1.2 on.
    return {{Item::kWaiting + 0.1f, waiting},
            {Item::kWaiting + 0.3f, ready, ease},
            {Item::kReady, ready},
            {Item::kReady + 0.2f, collected, ease}};
}

// Called once for each face with the same design, so both captions lie in the same spot and only
// the ink changes when the faces swap. Returns the number's label, as the caption needs no further
// updates.
Label& BuildDay(SceneObject& parent, std::string numberName, const TileDesign& design, const Paint& ink) {
    SceneObject& day = Row(parent, "day", {.place = design.day, .gap = 10, .along = Align::Centre});
    Text(day, "caption", {.key = "DAILY_REWARD_DAY", .size = design.dayType, .paint = ink});
    return Text(day, std::move(numberName), {.size = design.dayType, .paint = ink});
}

SceneObject& BuildLock(SceneObject& face) {
    return Picture(face, "lock",
                   {.place = place::At(place::kTopRight, {30, 30}, {-12, -24}),
                    .sprite = SpriteOf(Icon::Lock),
                    .paint = Role::Quiet})
        .Object();
}

SceneObject& BuildTick(SceneObject& face) {
    SceneObject& tick = Box(face, "tick",
                            {.place = place::At(place::kTopRight, {kTickSize, kTickSize}, {14, 14}),
                             .surface = {Role::Main},
                             .radius = kPillRadius});
    IconPicture(tick, Icon::Check, kTickSize * 0.72f, Role::OnMain);
    return tick;
}

// Builds the picture and returns the tracks that move it, to which BuildTile adds those of the
// other parts.
Tracks BuildPrize(SceneObject& face, const TileDesign& design) {
    SceneObject& prize = Box(face, "prize", {.place = design.prize});
    // Made before the chest or coins so that they lie behind them. As a child of the prize they
    // also share its change of scale.
    SceneObject& rays =
        Picture(prize, "rays", {.size = design.raysSize, .sprite = LoadSprite("chest_background")}).Object();
    SceneObject& closed = Picture(prize, "closed", {.sprite = LoadSprite(design.closedSprite)}).Object();
    // The rays turn during the whole step from waiting to ready, long after their opacity has
    // settled at 0.3.
    Tracks tracks{{rays, Property::Opacity, ByStatus(0, 1, 0)},
                  {rays, Property::Rotation, {{0, 0}, {1, -60, Ease::Out}}},
                  {prize, Property::Scale, ByStatus(1, 1.1f, 1, Ease::OutBack)}};
    if (design.openSprite.empty()) {
        tracks.push_back({closed, Property::Opacity, ByStatus(1, 1, 0.4f)});
    } else {
        SceneObject& open = Picture(prize, "open", {.sprite = LoadSprite(design.openSprite)}).Object();
        // Both tracks change over the same stretch, 1 to 1.2, so the open chest takes the closed
        // one's place.
        tracks.push_back({closed, Property::Active, ByStatus(1, 1, 0)});
        tracks.push_back({open, Property::Active, ByStatus(0, 0, 1)});
    }
    return tracks;
}

// A waiting day lies flat under a lock, a ready one stands up in gold, and a collected one is ticked.
void BuildTile(SceneObject& root, const TileDesign& design) {
    auto& item = root.Add<UIDailyRewardItem>();
    root.Transform().SetPlacement(place::Fill());
    item.button =
        Pressable(root, "button", {.place = place::Fill(), .surface = kSoftSurface, .radius = kSmallRadius});
    SceneObject& face = FaceOf(*item.button);

    // The order of building is the order of stacking: the gold covers the plain face, the prize
    // lies over both, and the lit caption, amount, lock and tick come on top.
    SceneObject& plain = Box(face, "plain");
    item.number1Text = BuildDay(plain, "number1Text", design, Role::Text);
    // The bar belongs to the plain face, so it is hidden while a reward is ready and comes back,
    // full, once it is collected.
    item.fillImage =
        ProgressBar(plain, "fillImage",
                    {.place = place::Bottom(10, {.left = kMargin, .right = kMargin, .bottom = 18}),
                     .surface = {Role::Lip}});
    SceneObject& golden = Box(face, "golden", {.surface = kGoldSurface, .radius = kSmallRadius});
    Tracks tracks = BuildPrize(face, design);
    SceneObject& lit = Box(face, "lit");
    item.number2Text = BuildDay(lit, "number2Text", design, kGoldSurface.ink);

    SceneObject& amount =
        Box(face, "amount", {.place = design.amount, .surface = {Role::Card}, .radius = kPillRadius});
    item.coinAmmountText =
        Text(amount, "coinAmmountText", {.place = place::Fill(Insets::Sides(16)), .size = design.amountType});
    SceneObject& lock = BuildLock(face);
    SceneObject& tick = BuildTick(face);
    item.particles = Particles(root, "particles", Sparkles(240, 24));

    // The root's track scales the whole tile, button included, on top of the prize's own scale.
    tracks.insert(tracks.end(), {{root, Property::Scale, ByStatus(1, 1.05f, 1, Ease::OutBack)},
                                 {golden, Property::Alpha, ByStatus(0, 1, 0)},
                                 {plain, Property::Active, ByStatus(1, 0, 1)},
                                 {lit, Property::Active, ByStatus(0, 1, 0)},
                                 {lock, Property::Scale, ByStatus(1, 0, 0)},
                                 {tick, Property::Scale, ByStatus(0, 0, 1, Ease::OutBack)}});
    item.animator = root.Add<Animator>();
    // UIDailyRewardItem::Advance sets the parameter of this same name. Under any other name the
    // tile would keep its pose.
    item.animator->AddBlend(Macros::ANIMATION_PROGRESS, std::move(tracks));
}

// A medallion that sits astride the card's upper edge.
void BuildGift(SceneObject& card) {
    // The disc is inset by this much on each side, leaving 156 of 184, and the card's colour shows
    // around it as a rim.
    constexpr float kRim = 14;
    // The offset of half its size, 92, lifts the upper half above the card's edge.
    SceneObject& gift = Box(card, "gift",
                            {.place = place::At(place::kTop, {kGiftSize, kGiftSize}, {0, kGiftSize / 2}),
                             .surface = {Role::Card},
                             .radius = kPillRadius});
    SceneObject& disc =
        Box(gift, "disc",
            {.place = place::Fill(Insets::All(kRim)), .surface = {kCoinColor}, .radius = kPillRadius});
    IconPicture(disc, Icon::Gift, kGiftSize / 2, kInkColor);
}

}  // namespace

UIDailyRewardPopup& BuildDailyRewardPopup(SceneObject& parent) {
    SceneObject& root = Box(parent, "UIDailyRewardPopup");
    auto& popup = root.Add<UIDailyRewardPopup>();
    popup.ID = POPUPS::DAILY_REWARD;
    // A function rather than a single template, because the design depends on the day. `day` is
    // captured by value, since the builder runs after this call has returned.
    popup.itemTemplate = [](int day) {
        return ObjectTemplate{"UIDailyRewardItem",
                              [day](SceneObject& tile) { BuildTile(tile, DesignOf(day)); }};
    };

    SceneObject& card = PopupCard(root);
    BuildGift(card);
    Text(card, "titleText",
         {.height = 120, .key = "DAILY_REWARD_TITLE", .size = kTitleType, .vertical = Align::End});

    SceneObject& days = Column(card, "days", {.gap = kGap});
    // Room for two rows of three, which are all the days but the last.
    popup.itemsContainer = Box(days, "itemsContainer", {.height = 2 * kTileSize.y + kGap});
    popup.itemsContainer->Add<GridLayoutGroup>(
        GridLayout{.cellSize = kTileSize, .spacing = {kGap, kGap}, .count = kColumns});
    // Needs no grid, since its only tile fills it.
    popup.itemsLastContainer = Box(days, "itemsLastContainer", {.height = kLastTileHeight});

    popup.timerText = Text(card, "timerText", {.height = 56, .paint = Role::Quiet});
    // The key is only a start: the popup changes it to the text for going back when there is
    // nothing to collect.
    popup.closeButton = MainButton(card, "closeButton", {.key = "COLLECT", .labelName = "buttonText"});
    popup.buttonText = LabelOf(*popup.closeButton);
    return popup;
}

}  // namespace quendale
