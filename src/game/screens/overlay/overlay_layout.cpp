/*
 * Builds the reward overlay and prepares the pieces that appear in it. The fixed parts, such as
 * the title, the rays, the buttons and the coin counter, are made once on the Overlay layer. The
 * chest, the trophy and the particle effects are stored as templates, and UICheckpointOverlay
 * instantiates them into `container` for each reward. Chest and trophy both get their animator
 * from AddUnlock, on the root of the piece, so the overlay can release either of them with the
 * same signal.
 */
#include "game/screens/overlay/overlay_layout.h"

#include "game/navigation/hidden_animator.h"
#include "game/screens/coins/coin_counter_layout.h"
#include "game/screens/frame/layers.h"
#include "game/screens/style/buttons.h"
#include "game/screens/style/effects.h"
#include "game/screens/style/star_arch.h"
#include "kit/essentials/safe_area_fitter.h"

namespace quendale {
namespace {

constexpr float kPrizeSize = 520;
// 2.2 times 520 is 1144, so the rays reach 312 past the prize on each side.
constexpr float kRaysSize = 2.2f * kPrizeSize;

// The prize plays `waiting` until "Unlock", and then leaps up with `unlocking`.
Animator& AddUnlock(SceneObject& piece, SceneObject& prize, Clip waiting, Tracks unlocking) {
    // Added to whatever tracks the caller passes: the prize swells to 1.25 in 0.15 seconds and is
    // back at its own size at 0.45.
    unlocking.push_back(
        {prize, Property::Scale, {{0, 1}, {0.15f, 1.25f, Ease::Out}, {0.45f, 1, Ease::OutBack}}});
    auto& animator = piece.Add<Animator>();
    animator.AddState("Locked", std::move(waiting));
    animator.AddState("Unlocked", {.tracks = std::move(unlocking)});
    // UICheckpointOverlay::Unlock sets this bool after its delay. No transition leads back to
    // "Locked", since each reward gets a new piece.
    animator.AddTransition({.to = "Unlocked", .when = Macros::ANIMATION_UNLOCK});
    return animator;
}

void BuildChest(SceneObject& root) {
    SceneObject& chest = Box(root, "chest", {.width = kPrizeSize, .height = kPrizeSize});
    SceneObject& closed = Picture(chest, "closed", {.sprite = LoadSprite("chest_closed")}).Object();
    SceneObject& open = Picture(chest, "open", {.sprite = LoadSprite("chest_open")}).Object();
    // Both pictures lie in the same place, and the unlocking tracks below swap them.
    open.SetActive(false);

    // The first key is at 0.5, so the chest rests for half of each round. Then it swings to 5, -5,
    // 4 and -3 and ends at 0, where the next round can start without a jump.
    const Track rattle{chest,
                       Property::Rotation,
                       {{0.5f, 0},
                        {0.6f, 5, Ease::Smooth},
                        {0.7f, -5, Ease::Smooth},
                        {0.8f, 4, Ease::Smooth},
                        {0.9f, -3, Ease::Smooth},
                        {1, 0, Ease::Smooth}}};
    // The tracks with a single key at 0 take effect at once. The one for the rotation sets the
    // chest upright, because the unlocking can cut into the middle of a swing.
    AddUnlock(root, chest, {.tracks = {rattle}, .loop = true},
              {{closed, Property::Active, {{0, 0}}},
               {open, Property::Active, {{0, 1}}},
               {chest, Property::Rotation, {{0, 0}}}});
}

void BuildTrophy(SceneObject& root) {
    // It sits on the root of the piece because OpenCampaingTrophyReward looks for it on the object
    // that OpenReward returns.
    auto& item = root.Add<UICheckpointOverlayTrophyItem>();
    SceneObject& trophy = Box(root, "trophy", {.width = kPrizeSize, .height = kPrizeSize});
    // Insets of 14 and -14 move the shadow down by 14 without changing its size. Its sprite is set
    // in Setup, the same one as for the trophy.
    item.trophyImageShadow =
        Picture(trophy, "trophyImageShadow",
                {.place = place::Fill({.top = 14, .bottom = -14}), .paint = kBlack, .opacity = 0.15f});
    item.trophyImage = Picture(trophy, "trophyImage");
    item.trophyLevelText =
        Text(root, "trophyLevelText", {.place = place::Centred({800, 96}, {0, -340}), .size = kTitleType});

    SceneObject& stars = Box(root, "stars", {.place = place::Centred(kStarArchSize, {0, 370})});
    stars.Transform().SetScale(0.7f);
    // With no waiting clip and no tracks of its own, the trophy stands still and then only leaps.
    item.animmator = AddUnlock(root, trophy, {}, {});
    // Setup feeds the number of stars into this float, which drives the landing of the stars in
    // the arch.
    item.animmator->AddBlend(Macros::ANIMATION_STARS, BuildStarArch(stars, 0).landing);
}

void BuildPrizePlace(UICheckpointOverlay& reward, SceneObject& stage) {
    // The rays get no sprite here, because chests and trophies bring different ones and each
    // opening sets its own.
    reward.backgroundShadow =
        Picture(stage, "backgroundShadow", {.size = kRaysSize, .paint = kCoinColor, .opacity = 0.35f});
    reward.background =
        Picture(stage, "background", {.size = kRaysSize, .paint = kCoinColor, .opacity = 0.7f});
    // Everything in it is destroyed at the next opening, so nothing lasting may be put here.
    reward.container = Box(stage, "container");

    reward.dailyTemplate = {"Chest", BuildChest};
    reward.chestBackground = LoadSprite("chest_background");
    reward.chestBackgroundShadow = LoadSprite("chest_background_shadow");
    // One of the list is picked at random for each reward, so the list must not be empty.
    reward.particlesTemplate = {ParticlesTemplate("particlesObject", CoinFountain()),
                                ParticlesTemplate("particlesObject", Confetti())};
    reward.trophyTemplate = {"UICheckpointOverlayTrophyItem", BuildTrophy};
    reward.trophyParticlesTemplate = {ParticlesTemplate("particlesObject", Confetti()),
                                      ParticlesTemplate("particlesObject", Sparkles(kPrizeSize, 60))};
}

}  // namespace

UICheckpointOverlay& BuildRewardOverlay(SceneObject& scene) {
    auto& reward =
        AddLayer(scene, Layer::Overlay, "checkpointOverlay").AddChildWith<UICheckpointOverlay>(place::Fill());
    // The component stays on the parent, and only this child is switched on and off with a reward.
    SceneObject& overlay = Box(reward.Object(), "overlay");
    overlay.Add<SafeAreaFitter>();
    reward.overlay = overlay;
    Backdrop(overlay);
    reward.close2Button = Box(overlay, "close2Button").Add<Button>();

    SceneObject& title = Box(overlay, "title", {.place = place::Centred({984, 130}, {0, 590})});
    reward.titleText = Text(title, "titleText", {.size = kHeadlineType});
    SceneObject& stage = Box(overlay, "stage", {.place = place::Centred({}, {0, -20})});
    BuildPrizePlace(reward, stage);
    // At the foot, which leaves room between the prize and the button for a toast that comes with it.
    reward.close1Button = MainButton(
        overlay, "close1Button",
        {.place = place::At(place::kBottom, {760, kButtonHeight}, {0, kMargin}), .key = "GENERAL_CONTINUE"});

    // Here the counter is only to be looked at.
    reward.counter = BuildCoinCounter(overlay);
    reward.counter->coinsButton->SetInteractable(false);

    // The exit takes 0.4 seconds and has to stay shorter than kClosingTime, 0.75, after which
    // Close switches the overlay off. The rays turn for 4 seconds, well past the rest of the
    // entry.
    reward.animator = AddHiddenAnimator(
        overlay,
        {.entry = {Change(overlay, Property::Alpha, 0, 1, {.duration = 0.25f}),
                   Change(title, Property::ShiftY, 80, 0),
                   Change(stage, Property::Scale, 0.3f, 1, {.duration = 0.4f, .ease = Ease::OutBack}),
                   Change(reward.background->Object(), Property::Rotation, 0, -60, {.duration = 4})},
         .exit = {Change(overlay, Property::Alpha, 1, 0, {.duration = 0.4f, .ease = Ease::In}),
                  Change(stage, Property::Scale, 1, 0.6f, {.duration = 0.4f, .ease = Ease::In})}});
    return reward;
}

}  // namespace quendale
