/*
 * Builds the card of the finish popup and stores its parts in the popup's public references.
 * BuildFinishPopup creates the popup, then passes the same card to one helper for each section:
 * stars, heading, message, result, buttons and stamp. Sections that suit only some kinds of game
 * are built all the same, and the popup switches them on and off by the stored references when it
 * opens.
 */
#include "game/screens/finish/finish_layout.h"

#include "engine/ui/canvas.h"
#include "game/navigation/hidden_animator.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/effects.h"
#include "game/screens/style/star_arch.h"

namespace quendale {
namespace {

constexpr float kComparisonHeight = 196;
constexpr float kStampSize = 168;

// The arch stands out above the card.
void BuildStars(UIFinishPopUp& popup, SceneObject& card) {
    // The box takes 104 of the card's height. The arch keeps its own size and is anchored to the
    // bottom of the box, so whatever is taller rises out of the top.
    SceneObject& stars = Box(card, "starsContainer", {.height = 104});
    const StarArch arch =
        BuildStarArch(Box(stars, "arch", {.place = place::At(place::kBottom, kStarArchSize)}));
    // One particle object for each place, in the arch's order, so that an index into
    // starsParticles means the same star as in the landing blend. The reveal takes its upper limit
    // from the size of this vector.
    for (const Ref<SceneObject>& star : arch.places) {
        popup.starsParticles.emplace_back(Particles(*star, "starsParticles", Sparkles(220)));
    }
    popup.starsContainer = stars;
    popup.startAnimator = stars.Add<Animator>();
    // The popup drives this blend by hand through the float: 1.5 is the second star half way
    // through its landing.
    popup.startAnimator->AddBlend(Macros::ANIMATION_STARS, arch.landing);
}

void BuildHeading(UIFinishPopUp& popup, SceneObject& card) {
    SceneObject& heading = Column(card, "heading", {.gap = 8});
    popup.titleText = Text(heading, "titleText", {.size = kHeadlineType});
    SceneObject& subject = Row(heading, "subject", {.height = 72, .gap = 16, .along = Align::Centre});
    popup.categoryImage = Picture(subject, "categoryImage", {.size = 64});
    popup.categoryText = Text(subject, "categoryText", {.size = 48, .paint = Role::Quiet});
    popup.difficultyText = Text(heading, "difficultyText", {.paint = Role::Quiet});
}

void BuildMessage(UIFinishPopUp& popup, SceneObject& card) {
    // The height is set here and not by the message, which wraps inside the box.
    popup.messageContainer =
        Box(card, "messageContainer", {.height = 340, .surface = {Role::Background}, .radius = kSmallRadius});
    popup.messageText =
        Text(*popup.messageContainer, "messageText",
             {.place = place::Fill(Insets::All(kWideGap)), .size = kButtonType, .wrap = true});
}

// The comparison may arrive late, so it unfolds from under the time.
void BuildResult(UIFinishPopUp& popup, SceneObject& card) {
    SceneObject& result = Column(card, "result", {.padding = {.bottom = 16}});
    SceneObject& time = Row(result, "time",
                            {.width = 400,
                             .height = 120,
                             .surface = kSoftSurface,
                             .radius = kSmallRadius,
                             .gap = 16,
                             .along = Align::Centre});
    IconPicture(time, Icon::Timer, 80);
    popup.timeText = Text(time, "timeText", {.size = kTitleType});

    SceneObject& stats = Box(result, "statsContainer", {.height = kComparisonHeight});
    // The figures keep their full height at the top of the box while the box itself grows from 0,
    // so without the clip they would show below its edge.
    stats.Add<ClipRect>();
    SceneObject& figures =
        Column(stats, "figures", {.place = place::Top(kComparisonHeight), .gap = 16, .along = Align::End});
    popup.statisticsText = Text(figures, "statisticsText", {.height = 56});
    popup.statsFillImage = ProgressBar(figures, "statsFillImage", {.height = 28});
    popup.meanTimeText = Text(figures, "meanTimeText", {.size = kSmallType, .paint = Role::Quiet});
    // The box opens to 196 while the figures fade in 0.1 seconds behind it. Both ends of the
    // growth must match the height of the box above, hence the shared constant.
    AddHiddenAnimator(stats,
                      {.entry = {Change(stats, Property::Height, 0, kComparisonHeight, {.ease = Ease::InOut}),
                                 Change(figures, Property::Alpha, 0, 1, {.delay = 0.1f})}});
    popup.statsContainer = stats;
}

void BuildButtons(UIFinishPopUp& popup, SceneObject& card) {
    // The popup hides this button and the retry button through their parent, so neither row may
    // hold anything that should stay.
    popup.nextButton = MainButton(Row(card, "next"), "nextButton", {.grow = 1});
    popup.retryButton =
        SoftButton(Row(card, "retry"), "retryButton",
                   {.height = kTouchSize, .grow = 1, .icon = Icon::Replay, .key = "END_RETRY"});
    SceneObject& ways = Row(card, "ways", {.height = 88, .gap = kGap});
    popup.cancelButton =
        QuietButton(ways, "cancelButton", {.height = kTouchSize, .grow = 1, .key = "GENERAL_BACK"});
    popup.shareButton = QuietButton(
        ways, "shareButton", {.height = kTouchSize, .grow = 1, .icon = Icon::Share, .key = "GENERAL_SHARE"});
}

// A seal on the card's corner for a finished chunk.
void BuildStamp(UIFinishPopUp& popup, SceneObject& card) {
    SceneObject& stamp = Box(card, "categoryFinishStamp",
                             {.place = place::At(place::kTopRight, {kStampSize, kStampSize}, {56, 56}),
                              .surface = kGoldSurface,
                              .radius = kPillRadius});
    // Inset by 14 on each side, the white disc is 140 wide in a stamp of 168, which leaves a
    // golden rim.
    Box(stamp, "face", {.place = place::Fill(Insets::All(14)), .surface = {kWhite}, .radius = kPillRadius});
    constexpr Vec2 kIconSize{92, 92};
    // A faint copy of the icon, 5 off its place and built before it. The popup must give both the
    // same sprite.
    popup.categoryFinishStampShadow =
        Picture(stamp, "categoryFinishStampShadow",
                {.place = place::Centred(kIconSize, {0, -5}), .paint = kInkColor, .opacity = 0.15f});
    popup.categoryFinishStampImage =
        Picture(stamp, "categoryFinishStampImage", {.place = place::Centred(kIconSize)});
    stamp.Transform().SetRotation(-12);

    // The stars start 0.5 seconds after opening and follow each other every 0.5 seconds, so a
    // third one has landed after 1.8. The stamp comes just behind it.
    constexpr float kAfterTheStars = 2;
    // Both changes wait equally long, so the stamp is transparent until it starts to shrink from
    // 2.2 times its size onto the card.
    AddHiddenAnimator(
        stamp, {.entry = {Change(stamp, Property::Alpha, 0, 1, {.duration = 0.1f, .delay = kAfterTheStars}),
                          Change(stamp, Property::Scale, 2.2f, 1,
                                 {.delay = kAfterTheStars, .ease = Ease::OutBack})}});
    popup.categoryFinishStamp = stamp;
}

}  // namespace

UIFinishPopUp& BuildFinishPopup(SceneObject& parent) {
    auto& popup = parent.AddChildWith<UIFinishPopUp>();
    // The finish popup has no constructor that sets its ID, so it is set here.
    popup.ID = POPUPS::FINISH;
    SceneObject& card = PopupCard(popup.Object());
    BuildStars(popup, card);
    BuildHeading(popup, card);
    BuildMessage(popup, card);
    BuildResult(popup, card);
    BuildButtons(popup, card);
    BuildStamp(popup, card);
    return popup;
}

}  // namespace quendale
