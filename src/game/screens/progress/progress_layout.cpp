/*
 * Puts together the progress screen and the popups for a mode's trophies and a category's medals.
 * The builders create pictures, labels and bars and store them in the components' fields; the
 * components supply the values later. Category badges and the tiers in the popups get an Animator
 * with a blend, whose tracks are laid out along a number such as a count of stars. The component
 * then sets just that number, so the thresholds here and the numbers set there have to change
 * together.
 */
#include "game/screens/progress/progress_layout.h"

#include <string>
#include <utility>
#include <vector>

#include "game/screens/frame/menu_window.h"
#include "game/screens/progress/ui_progress_category_item.h"
#include "game/screens/style/buttons.h"
#include "kit/localization/localized_label.h"

namespace quendale {
namespace {

using Mode = ProgressManager::GAME_PROGRESS_MODES;

constexpr float kBarHeight = 24;
constexpr float kMedalSize = 164;
// Of a medal's width: what fits on its disc.
constexpr float kMedalIconShare = 0.33f;
constexpr float kOutOfReachAlpha = 0.3f;

// A track for a blend that is `before` up to the whole value below `value`, and `after` from there on.
Track SwitchAt(float value, const Component& target, Property property, float before, float after) {
    // The change fills the unit before `value`: for 3 it has a delay of 2 and a duration of 1, and
    // the step ease holds `before` until the end. `value` is at least 1 in the calls here, which
    // keeps the delay from going negative.
    return Change(target.Object(), property, before, after,
                  {.duration = 1, .delay = value - 1, .ease = Ease::Step});
}

// Three empty stars. Returns the gold ones on top of them.
std::vector<Ref<Image>> StarRow(SceneObject& parent, float size) {
    SceneObject& row = Row(parent, "starsImages", {.gap = size / 10, .along = Align::Centre});
    std::vector<Ref<Image>> stars;
    for (int star = 0; star < GameModeProgress::STARS_PER_TROPHY; ++star) {
        const Image& empty =
            Picture(row, "star", {.size = size, .sprite = LoadSprite("star"), .paint = Role::Soft});
        // Gold is a child of the empty star, so hiding it uncovers the empty one and the row keeps
        // its width.
        stars.emplace_back(
            Picture(empty.Object(), "gold", {.sprite = LoadSprite("star"), .paint = kStarColor}));
    }
    return stars;
}

// A name and a count above a bar.
struct Meter {
    // References to parts that the scene owns. A Meter is just a way to return all three, and
    // callers copy them into their Ref fields.
    Label& name;
    Label& count;
    Image& bar;
};

// Shared by the category rows and the medal tiers. The name label gets no key, as a category's
// name is set as text; a caller with a key has to add it afterwards.
Meter AddMeter(SceneObject& row, std::string name, std::string countName, std::string barName) {
    SceneObject& column = Column(row, "meter", {.width = 0, .grow = 1, .gap = 14, .along = Align::Centre});
    SceneObject& line = Row(column, "line", {.gap = kGap});
    return {Text(line, std::move(name), {.grow = 1, .size = 48, .align = Align::Start}),
            Text(line, std::move(countName), {.size = kSmallType, .paint = Role::Quiet}),
            ProgressBar(column, std::move(barName), {.height = kBarHeight}, kWhite)};
}

void AddPlayerCard(UIProgressScreen& screen, SceneObject& list) {
    constexpr float kBadgeSize = 200;
    SceneObject& card = Row(list, "player", {.surface = kCardSurface, .gap = 40, .padding = Insets::All(40)});
    SceneObject& badge =
        Box(card, "badge",
            {.width = kBadgeSize, .height = kBadgeSize, .surface = kGoldSurface, .radius = kPillRadius});
    IconPicture(badge, Icon::Rank, 128, kGoldSurface.ink);

    SceneObject& lines = Column(card, "lines", {.grow = 1, .gap = 8});
    screen.playerLevelText = Text(lines, "playerLevelText", {.paint = Role::Quiet, .align = Align::Start});
    screen.playerLabelText = Text(lines, "playerLabelText", {.size = kTitleType, .align = Align::Start});
    Gap(lines, 4);
    screen.playerProgressBar = ProgressBar(lines, "playerProgressBar", {.height = 32});
    Gap(lines, 0);
    screen.playerProgressText =
        Text(lines, "playerProgressText", {.size = kSmallType, .paint = Role::Quiet, .align = Align::Start});
}

// `mode` decides which progress the button reads and which trophies its popup shows. The picture,
// stars and level stay without values here, while the mode's name is fixed by its key.
UIProgressGameLevel& AddModeButton(SceneObject& row, std::string name, Mode mode) {
    SceneObject& root = Box(row, std::move(name), {.grow = 1});
    auto& item = root.Add<UIProgressGameLevel>();
    item.mode = mode;
    item.button = Pressable(root, "button", {.surface = kCardSurface});
    SceneObject& face = FaceOf(*item.button);
    LineUp(face, Axis::Vertical,
           {.gap = 6, .padding = {.left = 16, .top = 16, .right = 16}, .along = Align::Centre});
    item.trophyImage = Picture(face, "trophyImage", {.size = 176});
    item.starsImages = StarRow(face, 60);
    item.levelText = Text(face, "levelText", {.size = 48});
    Text(face, "modeText",
         {.height = 92,
          .key = std::string(ProgressManager::GetModeKey(mode)),
          .size = kSmallType,
          .paint = Role::Quiet,
          .wrap = true});
    return item;
}

// The icon is grey until the first win, then coloured, and from the first medal on it sits on the best one.
void AddBadge(UIProgressCategoryItem& item, SceneObject& row) {
    constexpr float kDiscSize = 124;
    constexpr float kIconSize = 76;
    SceneObject& badge = Box(row, "badge", {.width = kMedalSize, .height = kMedalSize});
    const Image& blank =
        Picture(badge, "blank", {.size = kDiscSize, .sprite = Sprite::Disc(), .paint = Role::Soft});
    // A child of `blank`, so the grey icon disappears together with the grey disc at state 1.
    item.categoryShadowImage =
        Picture(blank.Object(), "categoryShadowImage", {.size = kIconSize, .paint = Role::Quiet});
    item.categoryDisc =
        Picture(badge, "categoryDisc", {.size = kDiscSize, .sprite = Sprite::Disc(), .opacity = 0.16f});

    // State 0 shows `blank`, 1 the coloured disc, and 2 onwards the medals in the order of
    // LoadMedals. UIProgressCategoryItem sets the state to the medal level plus 1, or to 0 before
    // the first win.
    Tracks looks{SwitchAt(1, blank, Property::Active, 1, 0)};
    const Image* previous = item.categoryDisc.Get();
    float state = 1;
    for (const MedalInfo& medal : LoadMedals()) {
        // Adds the track for the picture of the previous round, as one that has a successor must
        // go off again. The first round handles the disc with keys at 0, 1 and 2, so it shows at
        // 1; the second handles the first medal with keys at 1, 2 and 3.
        looks.push_back({previous->Object(), Property::Active, {{state - 1, 0}, {state, 1}, {state + 1, 0}}});
        previous = &Picture(badge, "medal", {.sprite = medal.image});
        ++state;
    }
    // The last picture has no successor and stays on. With three medals `state` is 4 here, so the
    // third medal shows from 4 on.
    looks.push_back(SwitchAt(state, *previous, Property::Active, 0, 1));

    // Added after the disc and the medals, since it has to lie on top of them.
    item.categoryImage = Picture(badge, "categoryImage", {.size = kIconSize});
    looks.push_back(SwitchAt(1, *item.categoryImage, Property::Active, 0, 1));
    // From the first medal on the icon must fit the medal's disc: 164 * 0.33 is about 54, so a 76
    // wide icon is scaled by about 0.71.
    looks.push_back(
        SwitchAt(2, *item.categoryImage, Property::Scale, 1, kMedalSize * kMedalIconShare / kIconSize));
    item.animator = badge.Add<Animator>();
    item.animator->AddBlend(Macros::ANIMATION_STATE, std::move(looks));
}

// The template for one category row, which UIProgressScreen instantiates. It has no icon, name or
// colour until UIProgressCategoryItem::Setup gives it a category.
void BuildCategoryRow(SceneObject& root) {
    auto& item = root.Add<UIProgressCategoryItem>();
    LineUp(root, Axis::Vertical, {});
    item.button = Pressable(root, "button", {.height = 184, .surface = kCardSurface});
    SceneObject& face = FaceOf(*item.button);
    LineUp(face, Axis::Horizontal, {.gap = 16, .padding = {.left = 14, .right = kGap}});
    AddBadge(item, face);
    const Meter meter = AddMeter(face, "categoryName", "progressionText", "categoryProgress");
    item.categoryName = meter.name;
    item.progressionText = meter.count;
    item.categoryProgress = meter.bar;
    IconPicture(face, Icon::ChevronRight, 56, Role::Quiet);
}

// Returns the animator because it is all the popup needs later: setting its number of stars
// updates the whole row.
Animator& AddTrophyTier(SceneObject& list, const TrophyInfo& trophy) {
    SceneObject& row = Row(list, "tier", {.height = 108, .gap = kGap});
    const Image& picture = Picture(row, "trophy", {.size = 100, .sprite = trophy.image});
    Text(row, "nameText", {.grow = 1, .key = trophy.key, .align = Align::Start});

    // The trophy is faint at 0 stars and at full strength from its first star on.
    Tracks looks{SwitchAt(1, picture, Property::Alpha, kOutOfReachAlpha, 1)};
    // Star n turns gold at count n. With 2 stars the tracks at 1 and 2 are on and the one at 3 is
    // still off.
    for (float count = 1; const Ref<Image>& star : StarRow(row, 68))
        looks.push_back(SwitchAt(count++, *star, Property::Active, 0, 1));
    Animator& animator = row.Add<Animator>();
    animator.AddBlend(Macros::ANIMATION_STARS, std::move(looks));
    return animator;
}

UIProgressCategoryTrophyItem& AddMedalTier(SceneObject& list, const MedalInfo& medal, int level) {
    // The same size that the icon has on a medal in the category rows, about 54.
    constexpr float kIconSize = kMedalSize * kMedalIconShare;
    SceneObject& row = Row(list, "UIProgressCategoryTrophyItem", {.height = kMedalSize, .gap = 16});
    auto& item = row.Add<UIProgressCategoryTrophyItem>();
    item.level = level;
    const Image& picture = Picture(row, "medal", {.size = kMedalSize, .sprite = medal.image});
    item.categoryIconShadow =
        Picture(picture.Object(), "categoryIconShadow", {.size = kIconSize, .paint = kInkColor});
    item.categoryIcon = Picture(picture.Object(), "categoryIcon", {.size = kIconSize});

    const Meter meter = AddMeter(row, "nameText", "progressText", "fillImage");
    // The medal's name is fixed, so it gets its key here, in the component that AddMeter's plain
    // label must already have.
    meter.name.Object().Require<LocalizedLabel>().LocalizedKey = medal.key;
    item.progressText = meter.count;
    item.fillImage = meter.bar;

    item.animator = row.Add<Animator>();
    // All switches are at 1, so a medal in reach looks the same at any level: full strength, with
    // the coloured icon in place of the dark one. Only state 0 shows it as out of reach.
    item.animator->AddBlend(Macros::ANIMATION_STATE,
                            {SwitchAt(1, picture, Property::Alpha, kOutOfReachAlpha, 1),
                             SwitchAt(1, *item.categoryIconShadow, Property::Active, 1, 0),
                             SwitchAt(1, *item.categoryIcon, Property::Active, 0, 1)});
    return item;
}

}  // namespace

UIProgressScreen& BuildProgressScreen(SceneObject& parent) {
    auto& screen = MenuWindow<UIProgressScreen>(parent, SCREENS::PLAYER_PROGRESS, "PROGRESS");
    SceneObject& root = screen.Object();

    SceneObject& list =
        ScrollColumn(root, "list", {.gap = kWideGap, .padding = {kMargin, 0, kMargin, kMargin}});
    AddPlayerCard(screen, list);
    SceneObject& modes = Row(list, "modes", {.height = 456, .gap = kGap});
    screen.campaignProgress = AddModeButton(modes, "campaignProgress", Mode::CAMPAIGN);
    screen.classicProgress = AddModeButton(modes, "classicProgress", Mode::CLASSIC);
    screen.messageProgress = AddModeButton(modes, "messageProgress", Mode::MESSAGE);
    Text(list, "trophiesText",
         {.height = 88,
          .key = "TROPHIES",
          .size = kButtonType,
          .align = Align::Start,
          .vertical = Align::End});
    // Left empty here. UIProgressScreen::Setup fills it from the template, with one row for each
    // category.
    screen.categoryContent = Column(list, "categoryContent", {.gap = kWideGap});
    screen.categoryTemplate = {"UIProgressCategoryItem", BuildCategoryRow};
    return screen;
}

UIProgressGameModePopup& BuildProgressGameModePopup(SceneObject& parent) {
    constexpr float kTrophySize = 280;
    SceneObject& root = Box(parent, "UIProgressGameModePopup");
    auto& popup = root.Add<UIProgressGameModePopup>();
    popup.ID = POPUPS::GAME_MODE_PROGRESS;
    const std::vector<TrophyInfo> trophies = LoadTrophies();

    SceneObject& card = PopupCard(root);
    popup.titleText = Text(card, "titleText", {.size = kTitleType});
    SceneObject& stage = Box(card, "stage", {.height = kTrophySize});
    // The rays come from the first trophy, so LoadTrophies has to return at least one. At 1.55 *
    // 280 they are 434 wide and reach past the 280 high stage.
    Picture(stage, "rays",
            {.size = 1.55f * kTrophySize,
             .sprite = trophies.front().background,
             .paint = kCoinColor,
             .opacity = 0.6f});
    popup.trophyIcon = Picture(stage, "trophyIcon", {.size = kTrophySize});
    popup.levelText = Text(card, "levelText", {.size = kButtonType});
    SceneObject& tiers = Column(card, "items", {.gap = 8});
    // `items` keeps the order of the trophies, because the popup's Setup uses an item's place in
    // it as the trophy index.
    for (const TrophyInfo& trophy : trophies) popup.items.emplace_back(AddTrophyTier(tiers, trophy));
    popup.continueButton = MainButton(card, "continueButton", {.key = "GENERAL_CONTINUE"});
    return popup;
}

UIProgressCategoryPopup& BuildProgressCategoryPopup(SceneObject& parent) {
    constexpr float kMotifSize = 340;
    SceneObject& root = Box(parent, "UIProgressCategoryPopup");
    auto& popup = root.Add<UIProgressCategoryPopup>();
    popup.ID = POPUPS::CATEGORY_PROGRESS;

    SceneObject& card = PopupCard(root);
    popup.titleText = Text(card, "titleText", {.key = "TROPHIES", .size = kTitleType});
    // Lower than the motif by two gaps, so the motif reaches beyond the stage and the caption
    // moves closer to it.
    SceneObject& stage = Box(card, "stage", {.height = kMotifSize - 2 * kGap});
    popup.categoryBackgroundShadow =
        Picture(stage, "categoryBackgroundShadow", {.size = kMotifSize, .opacity = 0.13f});
    popup.categoryBackground = Picture(stage, "categoryBackground", {.size = kMotifSize, .opacity = 0.7f});
    SceneObject& caption = Row(card, "caption", {.gap = 16, .along = Align::Centre});
    popup.categoryIcon = Picture(caption, "categoryIcon", {.size = 68});
    popup.categoryText = Text(caption, "categoryText", {.size = kButtonType});

    SceneObject& tiers = Column(card, "items");
    // Levels count from 1 here, while the popup's Setup counts tiers from 0 over the same order,
    // so the item at tier 0 has level 1.
    for (int level = 1; const MedalInfo& medal : LoadMedals())
        popup.items.emplace_back(AddMedalTier(tiers, medal, level++));
    popup.continueButton = MainButton(card, "continueButton", {.key = "GENERAL_CONTINUE"});
    return popup;
}

}  // namespace quendale
