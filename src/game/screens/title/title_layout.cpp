/*
 * Builds the object tree of the main menu and hands its buttons, texts and animators to a
 * `UITitleScreen`. The screen has a top bar and a centred page, which stacks the logo, the
 * player's level, the campaign, a row of modes and the daily reward. The builders return the
 * objects that the page moves in its entry, so the page's animator is added last. The texts
 * without a key stay empty here, and `UITitleScreen::UpdateValues` fills them.
 */
#include "game/navigation/hidden_animator.h"
#include "game/screens/coins/coin_counter_layout.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/logo.h"
#include "game/screens/title/ui_title_screen.h"

namespace quendale {
namespace {

constexpr float kMenuWidth = 936;
constexpr float kRewardSize = 112;
constexpr float kStagger = 0.04f;

// Each of the objects fades in and slides home from `distance` above, one after the other.
Tracks Cascade(const std::vector<SceneObject*>& objects, float distance, float delay) {
    // With four objects and a delay of 0.15 the starts are 0.15, 0.19, 0.23 and 0.27, so the last
    // one comes to rest at 0.27 + 0.35 = 0.62. A negative `distance` makes them rise from below
    // instead.
    Tracks tracks;
    for (SceneObject* object : objects) {
        tracks.push_back(Change(*object, Property::Alpha, 0, 1, {.duration = 0.2f, .delay = delay}));
        tracks.push_back(Change(*object, Property::ShiftY, distance, 0, {0.35f, delay, Ease::OutBack}));
        delay += kStagger;
    }
    return tracks;
}

void BuildTop(UITitleScreen& screen) {
    SceneObject& top = Box(screen.Object(), "topAnimator");
    screen.settingsButton =
        RoundButton(top, "settingsButton", Icon::Settings,
                    {.place = place::At(place::kTopLeft, {kTouchSize, kTouchSize}, {kMargin, -kMargin})});
    BuildCoinCounter(top);
    // The bar is a single object in the cascade, so the settings button and the coin counter move
    // as one.
    screen.topAnimator = AddHiddenAnimator(top, {.entry = Cascade({&top}, kMargin, 0)});
}

void BuildName(UITitleScreen& screen, SceneObject& page) {
    SceneObject& letters = Box(page, "lettersAnimator", {.height = kLogoSize.y});
    std::vector<SceneObject*> tiles;
    // The tiles of the logo are its children. Each gets tracks of its own, so the name arrives
    // letter by letter, while the one animator sits on the box around them.
    for (SceneObject& tile : Logo(letters, place::Centred(kLogoSize)).Children()) tiles.push_back(&tile);
    screen.lettersAnimator = AddHiddenAnimator(letters, {.entry = Cascade(tiles, 120, 0.1f)});
}

SceneObject& BuildPlayerButton(UITitleScreen& screen, SceneObject& page) {
    SceneObject& row = Row(page, "player", {.height = 110, .along = Align::Centre});
    screen.playerButton = Pressable(row, "playerButton", {.surface = kCardSurface, .radius = kPillRadius});
    SceneObject& face = FaceOf(*screen.playerButton);
    LineUp(face, Axis::Horizontal, {.gap = 20, .padding = Insets::Sides(kMargin)});
    IconPicture(face, Icon::Trophy, 60, kStarColor);
    screen.playerLevelText = Text(face, "playerLevelText");
    // Returns the row and not the button, so the entry moves the holder and leaves the button's
    // own transform alone.
    return row;
}

SceneObject& BuildCampaignButton(UITitleScreen& screen, SceneObject& page) {
    constexpr float kDiscSize = 160;
    screen.campaignButton = Pressable(page, "campaignButton", {.height = 284, .surface = kMainSurface});
    SceneObject& face = FaceOf(*screen.campaignButton);
    LineUp(face, Axis::Horizontal, {.gap = kGap, .padding = {.left = 56, .right = kMargin}});

    // Takes the width that the disc and the gaps leave over, which keeps the disc at the right end
    // of the button.
    SceneObject& words = Column(face, "words", {.grow = 1, .gap = 8, .along = Align::Centre});
    Text(words, "title",
         {.key = "MAIN_CAMPAIGN", .size = kHeadlineType, .paint = Role::OnMain, .align = Align::Start});
    SceneObject& position = Row(words, "position", {.gap = 14});
    screen.campaignCategoryText = Text(position, "campaignCategoryText", {.paint = Role::OnMain});
    Picture(position, "dot", {.size = 8, .sprite = Sprite::Disc(), .paint = Role::OnMain});
    screen.campaignLevelText = Text(position, "campaignLevelText", {.paint = Role::OnMain});

    SceneObject& disc =
        Box(face, "play",
            {.width = kDiscSize, .height = kDiscSize, .surface = {Role::OnMain}, .radius = kPillRadius});
    IconPicture(disc, Icon::Play, 124, Role::Main);
    return screen.campaignButton->Object();
}

Button& ModeButton(SceneObject& row, std::string name, Icon icon, Color color, std::string key) {
    constexpr float kDiscSize = 150;
    // Each mode button grows by the same weight, so the buttons in a row share its width evenly,
    // whatever their labels say.
    Button& button = Pressable(row, std::move(name), {.grow = 1, .surface = kCardSurface});
    SceneObject& face = FaceOf(button);
    LineUp(face, Axis::Vertical, {.gap = kGap, .padding = Insets::Sides(16), .along = Align::Centre});
    SceneObject& disc = Box(
        face, "disc", {.width = kDiscSize, .height = kDiscSize, .surface = {color}, .radius = kPillRadius});
    IconPicture(disc, icon, 84, kInkColor);
    Text(face, "label", {.key = std::move(key), .size = 50});
    return button;
}

SceneObject& BuildRewardButton(UITitleScreen& screen, SceneObject& page) {
    // The room for the button at its largest: `UpdateDailyReward` scales it by 1.5 while a reward
    // waits, and 112 * 1.5 = 168 still fits into 180.
    SceneObject& holder = Box(page, "reward", {.height = 180});
    screen.dailyRewardButton = RoundButton(holder, "dailyRewardButton", Icon::Gift, {.size = kRewardSize});
    SceneObject& button = screen.dailyRewardButton->Object();

    // While a reward waits, a golden button covers the plain one.
    SceneObject& goldenLip = Box(button, "goldenLip", {.place = place::Fill()});
    AddLip(goldenLip, {.surface = kGoldSurface, .radius = kPillRadius});
    SceneObject& face = FaceOf(*screen.dailyRewardButton);
    // The golden lip was added to the button after the face, so the face has to come forward again
    // to lie over it.
    face.BringToFront();
    SceneObject& golden = Box(face, "golden", {.surface = {kCoinColor}, .radius = kPillRadius});
    IconPicture(golden, Icon::Gift, kRewardSize * 0.56f, kInkColor);

    // The blend runs straight from 0 to 1, and both golden parts take it as their alpha.
    // `UpdateDailyReward` sets it to 0 for the plain button and to 1 for the golden one, through
    // the animator that it requires on this object.
    const Curve fadeIn{{0, 0}, {1, 1}};
    button.Add<Animator>().AddBlend(Macros::ANIMATION_PROGRESS, {{golden, Property::Alpha, fadeIn},
                                                                 {goldenLip, Property::Alpha, fadeIn}});
    // The entry shifts the holder, while `ShakeWhileRewardWaits` shifts the button inside it, so
    // neither overwrites the other.
    return holder;
}

}  // namespace

UITitleScreen& BuildTitleScreen(SceneObject& parent) {
    auto& screen = parent.AddChildWith<UITitleScreen>(place::Fill());
    screen.ID = SCREENS::MAIN;
    PatternedBackdrop(screen.Object());
    BuildTop(screen);

    // The page hangs on the centre line: side insets of -468 reach out 468 units each way and make
    // it 936 wide.
    SceneObject& page =
        Column(screen.Object(), "buttonsAnimator",
               {.place = place::Between(place::kBottom, place::kTop,
                                        {-kMenuWidth / 2, kHeaderHeight, -kMenuWidth / 2, kMargin})});
    // The spacers divide the height that is left over by their weights, 3, 4.5, 2.3 and 1. Of 1080
    // spare units they would get 300, 450, 230 and 100.
    Spacer(page, 3);
    BuildName(screen, page);
    Gap(page, 68);
    SceneObject& player = BuildPlayerButton(screen, page);
    Spacer(page, 4.5f);
    SceneObject& campaign = BuildCampaignButton(screen, page);
    Gap(page, kMargin + kLip);

    SceneObject& modes = Row(page, "modes", {.height = 320, .gap = kWideGap});
    screen.classicButton = ModeButton(modes, "classicButton", Icon::Tiles, kTileColors[3], "CLASSIC");
    screen.dailyButton = ModeButton(modes, "dailyButton", Icon::Calendar, kTileColors[0], "DAILY");
    screen.messageButton = ModeButton(modes, "messageButton", Icon::Mail, kTileColors[4], "MESSAGE");
    Spacer(page, 2.3f);
    SceneObject& reward = BuildRewardButton(screen, page);
    Spacer(page, 1);

    // The order of the list is the order of arrival. The top bar starts at 0, the logo at 0.1 and
    // these at 0.15, so the screen fills from the top down.
    screen.buttonsAnimator =
        AddHiddenAnimator(page, {.entry = Cascade({&player, &campaign, &modes, &reward}, -80, 0.15f)});
    return screen;
}

}  // namespace quendale
