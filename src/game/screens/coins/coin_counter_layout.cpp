/*
 * Builds the coin counter and hands its parts to `UICoins`, which animates them. The pill with the
 * icon and the balance comes first, then the badge for a change, whose entry animation also moves
 * the icon. The icon must therefore exist before `BuildBadge` runs. The flying coin is merely
 * stored as a template here.
 */
#include "game/screens/coins/coin_counter_layout.h"

#include "game/navigation/hidden_animator.h"
#include "game/screens/coins/flying_coin.h"
#include "game/screens/style/buttons.h"

namespace quendale {
namespace {

constexpr float kPillHeight = 108;
constexpr Vec2 kBadgeSize{168, 60};
constexpr float kFlyingCoinSize = 104;
constexpr Color kGainColor = kTileColors[2];
constexpr Color kLossColor = kTileColors[0];

// Builds the root that `FlyingCoin::Launch` instantiates. The coin grows from nothing and, with
// this easing, briefly passes its full size before it settles.
void BuildFlyingCoin(SceneObject& root) {
    root.Transform().SetPlacement(place::Centred({kFlyingCoinSize, kFlyingCoinSize}));
    Picture(root, "coin", {.sprite = LoadSprite("coin")});
    root.Add<FlyingCoin>().animator =
        AddHiddenAnimator(root, {.entry = {Change(root, Property::Scale, 0, 1, {.ease = Ease::OutBack})}});
}

void BuildBadge(UICoins& counter) {
    SceneObject& badge = Box(counter.Object(), "coinAnimator",
                             {.place = place::At(place::kBottom, kBadgeSize, {0, kGap - kBadgeSize.y}),
                              .surface = {kGainColor},
                              .radius = kPillRadius});
    // Covers the gain color when the change is a loss. It is made before the text, so that the
    // text lies on top.
    SceneObject& loss = Box(badge, "loss", {.surface = {kLossColor}, .radius = kPillRadius});
    counter.coinsDeltaText =
        Text(badge, "coinsDeltaText", {.place = place::Fill(Insets::Sides(12)), .paint = kInkColor});

    // The icon swells to 1.3 times its size at 0.1 seconds and is back to normal at 0.3. The track
    // belongs to the badge's entry, so showing the badge sets it off.
    const Track bump{
        counter.coinIconT, Property::Scale, {{0, 1}, {0.1f, 1.3f, Ease::Out}, {0.3f, 1, Ease::InOut}}};
    counter.coinAnimator = AddHiddenAnimator(
        badge, {.entry = {Change(badge, Property::Alpha, 0, 1, {.duration = 0.15f}),
                          Change(badge, Property::ShiftY, kGap, 0, {.ease = Ease::OutBack}), bump}});
    // `ShowBadge` sets this value: a change of -50 gives 1 and turns `loss` on, while +50 gives 0
    // and leaves the gain color bare.
    counter.coinAnimator->AddBlend(Macros::ANIMATION_SUBTRACT, {{loss, Property::Active, {{0, 0}, {1, 1}}}});
}

}  // namespace

UICoins& BuildCoinCounter(SceneObject& parent) {
    SceneObject& root =
        Box(parent, "UICoins",
            {.place = place::At(place::kTopRight, {kCoinCounterWidth, kTouchSize}, {-kMargin, -kMargin})});
    auto& counter = root.Add<UICoins>();

    // The pill is lower than the root, which has the height `kTouchSize`, and is centred in it.
    counter.coinsButton = Pressable(root, "coinsButton",
                                    {.place = place::Centred({kCoinCounterWidth, kPillHeight}),
                                     .surface = kCardSurface,
                                     .radius = kPillRadius},
                                    {.fades = false});
    SceneObject& face = FaceOf(*counter.coinsButton);
    LineUp(face, Axis::Horizontal, {.gap = 12, .padding = Insets::Sides(kGap), .along = Align::Centre});
    counter.coinIconT = CoinPicture(face, "coinIconT", 56).Object();
    counter.coinsText = Text(face, "coinsText");

    BuildBadge(counter);
    counter.coinTemplate = {"FlyingCoin", BuildFlyingCoin};
    return counter;
}

}  // namespace quendale
