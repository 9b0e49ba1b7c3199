/*
 * Builds the rating dialog: a dimmer with two panels above it, one that asks for stars and one
 * that asks for written feedback. The builders hand the rater references to the parts it works
 * with later, such as panels, stars and the feedback field, and subscribe its own handlers to the
 * buttons. No decision is taken here; which panel suits which moment is left to the rater.
 */
#include "game/screens/rating/rating_layout.h"

#include <string>
#include <utility>

#include "engine/motion/tween.h"
#include "game/screens/frame/layers.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/text_field.h"

namespace quendale {
namespace {

constexpr float kEmblemSize = 220;
constexpr float kStarSize = 124;
constexpr float kFormHeight = 400;

// Registers the outer panel under `state` but returns the card inside it, where callers put their
// content. The extra "sheet" is needed because PopupCard overwrites the placement of the object it
// is given, which would lose the panel's width of kPopupWidth.
SceneObject& AddPanel(AppRater& rater, AppRaterState state, std::string name) {
    SceneObject& panel = Box(rater.Object(), std::move(name), {.place = place::Centred({kPopupWidth, 0})});
    rater._Panels.Add(state, panel);
    return PopupCard(Box(panel, "sheet"));
}

void AddCloseButton(AppRater& rater, SceneObject& card) {
    QuietButton(card, "closeButton", {.height = kTouchSize, .key = "RATE_LATER"})
        .OnClicked.Subscribe(rater, &AppRater::OnCloseButtonClicked);
}

void AddStar(AppRater& rater, SceneObject& row, int number) {
    Button& button = Pressable(row, "starButton" + std::to_string(number), {.grow = 1});
    SceneObject& place =
        Picture(FaceOf(button), "star",
                {.size = kStarSize, .sprite = LoadSprite("star"), .paint = Role::Quiet, .opacity = 0.3f})
            .Object();
    // The gold star is a child of the faint one, so the tween below, which scales the faint star,
    // carries both.
    rater._Stars.Add(number, Picture(place, "gold", {.sprite = LoadSprite("star"), .paint = kStarColor}));
    // `number` is captured by value because the parameter is gone by the time of a tap.
    button.OnClicked.Subscribe(rater, [&rater, &place, number] {
        rater.OnStarButtonClicked(number);
        Tween(place, Property::Scale, 1.3f, 1, {.ease = Ease::OutBack});
    });
}

void AddStarPanel(AppRater& rater) {
    SceneObject& card = AddPanel(rater, AppRaterState::InAppRate, "InAppRate");
    Picture(card, "emblem", {.size = kEmblemSize, .sprite = LoadSprite("window_icon")});
    Text(card, "titleText", {.key = "RATE_TITLE", .size = kTitleType});
    Text(card, "promptText", {.key = "RATE_PROMPT", .paint = Role::Quiet, .wrap = true});
    SceneObject& stars = Row(card, "_Stars", {.height = 180});
    // Stars count from 1, so the key in `_Stars` equals the rating that a tap reports.
    for (int number = 1; number <= AppRater::kMostStars; ++number) AddStar(rater, stars, number);

    rater._SendRateBtn = MainButton(card, "_SendRateBtn", {.key = "RATE_SEND"});
    rater._SendRateBtn->OnClicked.Subscribe(rater, &AppRater::OnSendRate);
    AddCloseButton(rater, card);
}

void AddFeedbackPanel(AppRater& rater) {
    SceneObject& card = AddPanel(rater, AppRaterState::Feedback, "Feedback");
    Text(card, "titleText", {.key = "RATE_FEEDBACK_TITLE", .size = kTitleType, .wrap = true});
    rater._Feedback = TextField(
        card, "_Feedback",
        {.height = kFormHeight, .hintKey = "RATE_FEEDBACK_HINT", .lines = InputField::Lines::Multiple});
    MainButton(card, "sendFeedbackButton", {.icon = Icon::Mail, .key = "RATE_SEND"})
        .OnClicked.Subscribe(rater, &AppRater::OnSendFeedback);
    AddCloseButton(rater, card);
}

}  // namespace

AppRater& BuildAppRater(SceneObject& scene) {
    SceneObject& root = AddLayer(scene, Layer::Rating, "AppRater");
    auto& rater = root.Add<AppRater>();
    rater._BackgroundBlock = Dimmer(root, "_BackgroundBlock").Add<PointerTarget>();
    AddStarPanel(rater);
    AddFeedbackPanel(rater);
    return rater;
}

}  // namespace quendale
