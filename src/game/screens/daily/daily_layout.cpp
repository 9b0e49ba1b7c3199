/*
 * Builds the scene tree of the daily screen and hands its parts to the components that drive them.
 * BuildDailyScreen stacks the bonus circle, an empty column for rows and the two texts, and leaves
 * BuildRow behind as a template for UIDailyScreen::Setup to instantiate once for each level. A row
 * carries an open and a locked face, and UIDailyItem shows one of them at a time. ClearedLook
 * reacts to the button's interactable state, so the item never has to style a cleared step itself.
 */
#include "game/screens/daily/daily_layout.h"

#include <string>

#include "engine/ui/canvas.h"
#include "game/screens/frame/menu_window.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/effects.h"

namespace quendale {
namespace {

constexpr float kCircleSize = 420;
constexpr float kRingThickness = 0.105f;
constexpr float kRowHeight = 188;
constexpr float kActionWidth = 400;
constexpr float kMarkSize = 60;
// In the dark theme a full soft fill would outshine the open step.
constexpr float kLockedOpacity = 0.7f;

// Turns a row's button into a plain tick and text once it can no longer be pressed.
class ClearedLook : public Component {
private:
    void OnCreate() override {
        Object().Require<Button>().OnStateChanged.Subscribe(*this, &ClearedLook::Follow);
        // The subscription reports only later changes, so the state the button starts in is
        // applied here.
        Follow();
    }

    void Follow() {
        const Button& button = Object().Require<Button>();
        // SetLevelStatus shows this face for the current step or a solved one, and disables the
        // button only for the latter. Not interactable therefore means cleared here, not locked.
        const bool cleared = !button.IsInteractable();
        Object().Find("lip")->SetActive(!cleared);
        Object().Find("fill")->SetActive(!cleared);
        Object().Find("icon")->SetActive(cleared);
        ApplyPaint(LabelOf(button), cleared ? Role::Main : Role::OnMain);
    }
};

struct RowFace {
    SceneObject& row;
    Label& step;
    Label& difficulty;
};

// Makes the part that both faces share. `number` gives the labels the suffix of the UIDailyItem
// fields they go to, so 2 yields stepText2 and difficultyText2.
RowFace BuildFace(SceneObject& root, std::string name, int number, const Surface& surface) {
    SceneObject& row = Row(root, std::move(name),
                           {.place = place::Fill(),
                            .surface = surface,
                            .gap = kGap,
                            .padding = {.left = kMargin, .right = kWideGap}});
    SceneObject& texts = Column(row, "texts", {.grow = 1, .gap = 4, .along = Align::Centre});
    return {row,
            Text(texts, fmt::format("stepText{}", number),
                 {.size = kSmallType, .paint = Role::Quiet, .align = Align::Start}),
            Text(texts, fmt::format("difficultyText{}", number),
                 {.size = kButtonType, .paint = surface.ink, .align = Align::Start})};
}

void BuildRow(SceneObject& root) {
    auto& item = root.Add<UIDailyItem>();
    // Both faces fill the row and lie on top of each other, so the height is set on the row
    // itself.
    root.Add<LayoutElement>(LayoutWish{.height = kRowHeight});

    const RowFace open = BuildFace(root, "goActive", 1, kCardSurface);
    item.goActive = open.row;
    item.stepText1 = open.step;
    item.difficultyText1 = open.difficulty;

    item.button =
        Pressable(open.row, "button",
                  {.width = kActionWidth, .height = 124, .surface = kMainSurface, .radius = kSmallRadius},
                  {.fades = false});
    SceneObject& face = FaceOf(*item.button);
    LineUp(face, Axis::Horizontal, {.gap = 16, .padding = Insets::Sides(kGap), .along = Align::Centre});
    IconPicture(face, Icon::CheckCircle, kMarkSize, Role::Main);
    item.buttonLabel = Text(face, "buttonLabel");
    // Added after the icon and the label are in the face, because Follow looks both up.
    item.button->Object().Add<ClearedLook>();

    const RowFace locked = BuildFace(root, "goInactive", 2, {.fill = Role::Background, .ink = Role::Quiet});
    // The tint goes into the face's fill with a CanvasGroup of its own, so the opacity leaves the
    // texts and the lock alone.
    Box(*locked.row.Find("fill"), "tint", {.surface = kSoftSurface})
        .Add<CanvasGroup>()
        .SetAlpha(kLockedOpacity);
    item.goInactive = locked.row;
    item.stepText2 = locked.step;
    item.difficultyText2 = locked.difficulty;
    // As wide as the button on the open face, so the text column, which grows into the rest, is
    // equally wide on both.
    IconPicture(Box(locked.row, "lock", {.width = kActionWidth}), Icon::Lock, kMarkSize, Role::Quiet);
}

void BuildCircle(UIDailyScreen& screen, SceneObject& root) {
    SceneObject& circle = Box(root, "circle", {.width = kCircleSize, .height = kCircleSize});
    // Track and fill share one sprite, so the filled part covers the track exactly.
    const Sprite ring = Sprite::Ring(kRingThickness);
    Picture(circle, "disc",
            {.place = place::Fill(Insets::All(kGap)), .sprite = Sprite::Disc(), .paint = Role::Card});
    Picture(circle, "track", {.sprite = ring, .paint = Role::Soft});
    screen.circleFill =
        Picture(circle, "circleFill", {.sprite = ring, .paint = Role::Main, .mode = ImageMode::Plain});
    screen.circleFill->SetFillMode(FillMode::Radial);
    // The circle starts empty, and UIDailyScreen::FillCircle moves it from whatever amount it has.
    screen.circleFill->SetFillAmount(0);

    SceneObject& bonus =
        Column(circle, "bonus", {.place = place::Fill(Insets::All(72)), .along = Align::Centre});
    SceneObject& amount = Row(bonus, "amount", {.gap = 16, .along = Align::Centre});
    CoinPicture(amount, "coin", 96);
    Text(amount, "bonusInfoText",
         {.text = std::to_string(*CoinsManager::coinsPerDailyCompleted), .size = kHeadlineType});
    Text(bonus, "caption", {.key = "DAILY_BONUS", .size = kSmallType, .paint = Role::Quiet});
    // UIDailyScreen switches the sparkles off when it is enabled and on again when the full circle
    // pays out.
    screen.particles = Particles(circle, "particles", Sparkles(kCircleSize, 40));
}

}  // namespace

UIDailyScreen& BuildDailyScreen(SceneObject& parent) {
    auto& screen = MenuWindow<UIDailyScreen>(parent, SCREENS::DAILY, "DAILY");
    SceneObject& root = screen.Object();
    LineUp(root, Axis::Vertical, {.padding = Insets::Sides(kMargin)});

    Spacer(root, 0.5f);
    BuildCircle(screen, root);
    Spacer(root);
    screen.levelContainer = Column(root, "levelContainer", {.gap = kWideGap});
    // Setup reads both the container and the template, so they have to be assigned before the
    // screen starts.
    screen.itemTemplate = {"UIDailyItem", BuildRow};
    Spacer(root);
    screen.nextStepText = Text(root, "nextStepText", {.paint = Role::Quiet});
    screen.timerText = Text(root, "timerText", {.size = kHeadlineType});
    Spacer(root, 1.2f);
    return screen;
}

}  // namespace quendale
