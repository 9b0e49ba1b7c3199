/*
 * Builds the coins screen: a heap of coins with rays and a fountain, the balance below it and a
 * container for the offer. The offer's row is kept as a template, which `UICoinsScreen::Setup`
 * instantiates into the container. Parts that change later are stored in fields of `UICoinsScreen`
 * and `UICoinItem`.
 */
#include "game/screens/coins/coins_layout.h"

#include "game/screens/coins/ui_coin_item.h"
#include "game/screens/frame/menu_window.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/effects.h"

namespace quendale {
namespace {

constexpr float kHoardSize = 440;
constexpr float kBalanceType = 132;

void BuildVideoOffer(SceneObject& root) {
    auto& item = root.Add<UICoinItem>();
    LineUp(root, Axis::Vertical, {});
    SceneObject& card =
        Column(root, "card", {.surface = kCardSurface, .gap = kWideGap, .padding = Insets::All(kMargin)});

    SceneObject& prize = Row(card, "prize", {.height = 120, .gap = kGap, .along = Align::Centre});
    // The flying coin takes off from this picture, which `UICoinItem` passes along when its button
    // is pressed.
    item.iconImageT = CoinPicture(prize, "iconImageT", 96).Object();
    item.particles = Particles(*item.iconImageT, "particles", Sparkles(160));
    item.coinsText = Text(prize, "coinsText", {.size = kTitleType});

    item.button = MainButton(
        card, "button", {.icon = Icon::Video, .key = "COINS_WATCH_VIDEO", .labelName = "videoWatchText"});
    // Kept apart from the button because `ShowAvailability` hides this label while the countdown
    // lies over it.
    item.videoWatchText = LabelOf(*item.button);

    // While the offer rests, its countdown lies over the button.
    SceneObject& timer =
        Row(item.button->Object(), "timer",
            {.place = place::Fill(), .surface = kSoftSurface, .gap = kGap, .along = Align::Centre});
    item.timer = timer;
    IconPicture(timer, Icon::Timer, 64);
    // The fixed width and the start alignment keep the icon and the text in place while the
    // countdown's digits change.
    item.videoTimoutText =
        Text(timer, "videoTimoutText", {.width = 260, .size = kButtonType, .align = Align::Start});
}

}  // namespace

UICoinsScreen& BuildCoinsScreen(SceneObject& parent) {
    auto& screen = MenuWindow<UICoinsScreen>(parent, SCREENS::COINS, "COINS");
    SceneObject& root = screen.Object();
    LineUp(root, Axis::Vertical, {.gap = kGap, .padding = Insets::Sides(kMargin)});

    Spacer(root);
    SceneObject& hoard = Box(root, "hoard", {.width = kHoardSize, .height = kHoardSize});
    // The parts are made from back to front: the rays, the fountain, then the coins. At twice the
    // size of the 440 box, the rays measure 880 and reach 220 beyond it on each side.
    Picture(hoard, "rays",
            {.size = 2 * kHoardSize,
             .sprite = LoadSprite("chest_background"),
             .paint = kCoinColor,
             .opacity = 0.7f});
    screen.particles = Particles(hoard, "particles", CoinFountain());
    Picture(hoard, "coins", {.sprite = LoadSprite("coins")});
    screen.currentCoinsText = Text(root, "currentCoinsText", {.size = kBalanceType});
    Gap(root, 2 * kMargin);
    // Starts out empty. The space below it is left to the spacer that closes the column.
    screen.container = Column(root, "container", {.gap = kWideGap});
    screen.coinVideoTemplate = {"UICoinItem", BuildVideoOffer};
    Spacer(root, 2);
    return screen;
}

}  // namespace quendale
