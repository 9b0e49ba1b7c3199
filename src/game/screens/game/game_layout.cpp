/*
 * Builds the object tree of the game screen and hands the screen the references it drives later.
 * BuildGameScreen adds the screen itself, then a backdrop, a centred page column with the board,
 * the word list and the hints, and the round buttons at the top. The helpers fill in the screen's
 * public fields as they go, and the backdrop, the top, the board and the bottom get an animator
 * that holds their entry. Texts that depend on the game are left blank here for the screen to
 * write.
 */
#include "game/navigation/hidden_animator.h"
#include "game/screens/coins/coin_counter_layout.h"
#include "game/screens/game/board_layout.h"
#include "game/screens/game/ui_game_screen.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/effects.h"

namespace quendale {
namespace {

// Side of the square card: it is the card's height and, through the page's side insets, the page's
// width as well.
constexpr float kBoardSize = 984;
constexpr float kStatusHeight = 116;
// What the bottom's base height leaves for the word list once its padding, its gap and the hint
// row are taken off. The list grows beyond it on taller screens.
constexpr float kLeastListHeight = 280;

// Fades in while it slides home from `distance` above.
Appearance Sliding(SceneObject& object, float distance) {
    return {.entry = {Change(object, Property::Alpha, 0, 1, {.duration = 0.25f}),
                      Change(object, Property::ShiftY, distance, 0, {.duration = 0.35f})}};
}

void BuildTop(UIGameScreen& screen) {
    SceneObject& top = Box(screen.Object(), "top");
    SceneObject& buttons =
        Row(top, "buttons", {.place = place::Top(kTouchSize, Insets::All(kMargin)), .gap = kGap});
    screen.homeButton = RoundButton(buttons, "homeButton", Icon::Home);
    // The screen swaps this picture while a draft is tested, so it is looked up once, by the child
    // name "icon".
    screen.homeButtonImage = screen.homeButton->Object().Find("icon")->Require<Image>();
    screen.backSprite = SpriteOf(Icon::Back);
    screen.settingsButton = RoundButton(buttons, "settingsButton", Icon::Settings);
    screen.pauseButton = RoundButton(buttons, "pauseButton", Icon::Pause);
    BuildCoinCounter(top);
    // The coin counter sits under the same object, so it fades and slides together with the
    // buttons.
    screen.topAnimator = AddHiddenAnimator(top, Sliding(top, kMargin));
}

SceneObject& Chip(SceneObject& row, std::string name, float width) {
    return Row(row, std::move(name),
               {.width = width,
                .height = 88,
                .surface = kSoftSurface,
                .radius = kPillRadius,
                .gap = 12,
                .padding = Insets::Sides(kGap)});
}

// Returns the names at its start.
SceneObject& BuildStatus(UIGameScreen& screen, SceneObject& parent) {
    SceneObject& status = Row(parent, "status", {.height = kStatusHeight, .gap = 20});
    // Growing takes up the width that the two chips, fixed at 204 and 240, leave over.
    SceneObject& names = Column(Box(status, "heading", {.grow = 1}), "names",
                                {.padding = {.left = 12}, .along = Align::Centre});
    screen.categoryText = Text(names, "categoryText", {.size = kButtonType, .align = Align::Start});
    screen.difficultyText =
        Text(names, "difficultyText", {.size = kSmallType, .paint = Role::Quiet, .align = Align::Start});

    screen.wordListProgressText = Text(Chip(status, "progress", 204), "wordListProgressText", {.grow = 1});
    SceneObject& clock = Chip(status, "clock", 240);
    IconPicture(clock, Icon::Timer, 52);
    screen.timerText = Text(clock, "timerText", {.grow = 1, .align = Align::Start});
    return names;
}

void BuildMiddle(UIGameScreen& screen, SceneObject& page) {
    // The height is exactly the status row, one gap and the card, so spare height on a tall screen
    // goes elsewhere.
    SceneObject& middle = Column(page, "board", {.height = kStatusHeight + kGap + kBoardSize, .gap = kGap});
    SceneObject& names = BuildStatus(screen, middle);
    BuildBoard(Box(middle, "card", {.height = kBoardSize}), names);
    // The 0.4 seconds of the scale outlast the 0.35 of the top and bottom and the 0.2 of the
    // backdrop. Enter and Leave watch this animator alone, so an entry made longer elsewhere would
    // no longer be waited for.
    screen.boardAnimator =
        AddHiddenAnimator(middle, {.entry = {Change(middle, Property::Alpha, 0, 1, {.duration = 0.3f}),
                                             Change(middle, Property::Scale, 0.92f, 1, {.duration = 0.4f})}});
}

Button& HintButton(SceneObject& row, std::string name, Icon icon) {
    Button& button = Pressable(row, std::move(name), {.grow = 1, .surface = kCardSurface});
    SceneObject& face = FaceOf(button);
    LineUp(face, Axis::Horizontal, {.gap = 14, .padding = Insets::Sides(16), .along = Align::Centre});
    IconPicture(face, icon, 72, Role::Main);
    CoinPicture(face, "coin", 48);
    // Left empty here; UpdateValues writes the current cost through LabelOf.
    Text(face, "price");
    return button;
}

void BuildBottom(UIGameScreen& screen, SceneObject& page) {
    // Two wide gaps are counted because one is the padding above the list and the other lies
    // between the list and the hints.
    SceneObject& bottom = Column(page, "bottom",
                                 {.height = 2 * kWideGap + kLeastListHeight + kTouchSize,
                                  .grow = 1,
                                  .gap = kWideGap,
                                  .padding = {.top = kWideGap}});
    BuildWordList(Box(bottom, "wordList", {.grow = 1}));
    SceneObject& hints = Row(bottom, "hints", {.height = kTouchSize, .gap = kGap});
    screen.letterHintButton = HintButton(hints, "letterHintButton", Icon::Letter);
    screen.fanHintButton = HintButton(hints, "fanHintButton", Icon::Fan);
    screen.bombHintButton = HintButton(hints, "bombHintButton", Icon::Bomb);
    // The negative distance makes it rise from below, against the top row, which comes down.
    screen.bottomAnimator = AddHiddenAnimator(bottom, Sliding(bottom, -kMargin));
}

}  // namespace

// OnCreate subscribes to the buttons and the touch blocker, so those fields have to be filled
// before it runs.
UIGameScreen& BuildGameScreen(SceneObject& parent) {
    auto& screen = parent.AddChildWith<UIGameScreen>(place::Fill());
    screen.ID = SCREENS::GAME;
    SceneObject& backdrop = PatternedBackdrop(screen.Object());
    screen.backgroundAnimator =
        AddHiddenAnimator(backdrop, {.entry = {Change(backdrop, Property::Alpha, 0, 1, {.duration = 0.2f})}});

    // The page hangs on the vertical centre line and reaches 984 / 2 = 492 to either side of it.
    SceneObject& page =
        Column(screen.Object(), "page",
               {.place = place::Between(place::kBottom, place::kTop,
                                        {-kBoardSize / 2, kHeaderHeight - kGap, -kBoardSize / 2, kMargin})});
    // Spare height is shared by weight with the bottom, which grows by 1, and the second spacer.
    // Of 240 spare units, 70 go above the board, 100 to the word list and 70 below the hints.
    Spacer(page, 0.7f);
    BuildMiddle(screen, page);
    BuildBottom(screen, page);
    Spacer(page, 0.7f);
    // Takes no room until MakeRoomForBanner animates its height; the spacers and the word list
    // then give way.
    screen.bannerContainer = Box(page, "bannerContainer", {.height = 0});
    BuildTop(screen);

    // Holds nothing lasting: OnGameFinish puts confetti under it and OnDisable destroys whatever
    // children it has.
    screen.victoryAnimationParent =
        Box(screen.Object(), "victoryAnimationParent", {.place = place::Centred({}, {0, -300})});
    screen.victoryAnimationTemplate = ParticlesTemplate("confetti", Confetti());
    screen.touchBlocker = Box(screen.Object(), "touchBlocker").Add<TouchBlocker>();
    // Starts switched off, which is why EnableTouchBlock asks the parent, not this object, whether
    // the screen is showing.
    screen.touchBlocker->Object().SetActive(false);
    return screen;
}

}  // namespace quendale
