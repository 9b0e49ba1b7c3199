/*
 * Builds the letter board on its card, and the pill that shows the selected word, then hands
 * CharacterGrid the parts and settings it works with. Cells and effects are passed as templates,
 * so they are built when one is needed and not here. Their sizes derive from one cell size, which
 * is also the grid's largest. Apart from the grid, one small component works every frame: it fades
 * the heading while the pill is active.
 */
#include "game/screens/game/board_layout.h"

#include <algorithm>
#include <utility>

#include "engine/motion/tween.h"
#include "engine/scene/world.h"
#include "engine/ui/stage.h"
#include "game/config/macros.h"
#include "game/play/character_grid.h"
#include "game/screens/style/content.h"
#include "game/screens/style/effects.h"

namespace quendale {
namespace {

// Whatever lies on the board is measured against a cell of this size.
constexpr float kCell = 200;
// At a cell of 200 the letters are 116 high and the bar behind a word is 156 thick.
constexpr float kLetterType = 0.58f * kCell;
constexpr float kBarThickness = 0.78f * kCell;
constexpr float kCardPadding = 16;

Label& Letter(SceneObject& cell, std::string name) {
    Label& letter =
        cell.AddChild(std::move(name), place::Fill()).Add<Label>("", TextStyle{.size = kLetterType});
    ApplyPaint(letter, Role::Text);
    return letter;
}

// A golden ring that drops onto the letter and stays.
void BuildLetterHint(SceneObject& hint) {
    constexpr float kRingSize = 0.9f * kCell;
    SceneObject& ring = Box(hint, "ring", {.width = kRingSize, .height = kRingSize});
    Picture(ring, "glow", {.sprite = Sprite::Disc(), .paint = kCoinColor, .opacity = 0.3f});
    Picture(ring, "rim", {.sprite = Sprite::Ring(0.08f), .paint = kStarColor});
    // Added to the hint and not to the ring, so the two tweens below do not scale or fade the
    // sparkles.
    hint.Instantiate(ParticlesTemplate("sparkles", Sparkles(1.2f * kCell)));
    // The ring shrinks from three times its size in 0.4 seconds, and is fully visible half way
    // through.
    Tween(ring, Property::Scale, 3, 1, {.duration = 0.4f});
    Tween(ring, Property::Alpha, 0, 1, {.duration = 0.2f});
}

ParticleEffect Blast() {
    return {.sprites = {Sprite::Disc(), LoadSprite("Particles/confetti")},
            .colors = {kTileColors.begin(), kTileColors.end()},
            .burst = 7,
            .speed = {500, 1500},
            .gravity = 1400,
            .drag = 3.5f,
            .spin = {-400, 400},
            .size = {28, 56},
            .sizeOverLife = {{0, 1}, {1, 0.3f, Ease::In}},
            .lifetime = {0.5f, 0.9f}};
}

// Swirls that cross the board from the left.
ParticleEffect Gust() {
    // The burst of 8 and 0.35 seconds at 50 a second make about 25 swirls. They fade at both ends
    // of their life, and the object goes away by itself once they are spent.
    return {.sprites = {LoadSprite("Particles/swirl")},
            .colors = {kTileColors[3], kTileColors[6]},
            .burst = 8,
            .rate = 50,
            .duration = 0.35f,
            .area = {700, 860},
            .direction = 0,
            .spread = 10,
            .speed = {700, 1300},
            .size = {90, 170},
            .alphaOverLife = {{0, 0}, {0.25f, 0.8f}, {0.6f, 0.8f}, {1, 0}},
            .lifetime = {0.45f, 0.65f},
            .destroyWhenSpent = true};
}

void BuildGust(SceneObject& gust) {
    gust.Transform().SetAnchoredPosition({-300, 0});
    gust.Add<ParticleEmitter>(Gust());
}

void BuildCell(SceneObject& cell) {
    auto& item = cell.Add<CharacterGridItem>();
    // The three labels each fill the whole cell, so they lie exactly over one another.
    item.characterText = Letter(cell, "characterText");
    item.characterHighlightText = Letter(cell, "characterHighlightText");
    item.characterSelectedText = Letter(cell, "characterSelectedText");
    item.hintLetterTemplate = {"letterParticles", BuildLetterHint};
    item.hintWordTemplate = ParticlesTemplate("wordParticles", Blast());
    item.wordGuessedTemplate = ParticlesTemplate("selectedParticles", Sparkles(0.9f * kCell, 6));
}

GridRenderer& BuildGridLines(SceneObject& parent) {
    auto& lines = parent.AddChild("grid", place::Fill()).Add<GridRenderer>();
    // From faint to strong, and in that order in gridColors. Each strength is white in dark mode
    // and ink in light mode, with the same alpha.
    for (const float strength : {0.06f, 0.12f, 0.22f, 0.36f}) {
        lines.gridColors.push_back(
            {.darkMode = kWhite.WithAlpha(strength), .lightMode = kInkColor.WithAlpha(strength)});
    }
    return lines;
}

// Fades its object away for as long as another one is active.
class GivesWay : public Component {
public:
    explicit GivesWay(SceneObject& other) : other(other) {}

private:
    void OnLateFrame() override {
        constexpr float kLeaveSeconds = 0.08f;
        constexpr float kReturnSeconds = 0.3f;
        // The sign gives the direction. A frame of 0.016 seconds takes away 0.2 while the other
        // object is active, and gives back about 0.05 once it is not.
        const float step = Time().delta / (other->IsActive() ? -kLeaveSeconds : kReturnSeconds);
        // Keeps the earlier value for the comparison, so the property is written only while the
        // fade is moving and not on every frame at 0 or 1.
        const float before = std::exchange(alpha, std::clamp(alpha + step, 0.0f, 1.0f));
        if (alpha != before) SetProperty(Object(), Property::Alpha, alpha);
    }

    Ref<SceneObject> other;
    float alpha = 1;
};

SelectedWord& BuildSelectedWord(SceneObject& heading) {
    // The pill goes under the heading's parent, so the heading must have one. As a child of the
    // heading it would fade away with it.
    SceneObject& pill = Row(
        Row(*heading.Parent(), "selection"), "selectedWord",
        {.height = 96, .surface = {kCoinColor}, .radius = kPillRadius, .padding = Insets::Sides(kWideGap)});
    heading.Add<GivesWay>(pill);
    auto& selected = pill.Add<SelectedWord>();
    selected.background = pill.GetInChildren<Image>();
    selected.selectedWordText = Text(pill, "selectedWordText", {.size = kButtonType, .paint = kInkColor});
    // The spacing is changed on a copy that is set as a whole, which keeps the size given above.
    TextStyle spaced = selected.selectedWordText->Style();
    spaced.letterSpacing = 0.05f;
    selected.selectedWordText->SetStyle(spaced);
    return selected;
}

Animator& AddShake(SceneObject& card) {
    using enum Ease;
    // Swings to alternate sides, from 16 down to 5, and ends at 0 after 0.38 seconds, so the card
    // is back in its place.
    const Curve sway{{0, 0},
                     {0.05f, -16, Out},
                     {0.13f, 14, Smooth},
                     {0.21f, -9, Smooth},
                     {0.29f, 5, Smooth},
                     {0.38f, 0, Smooth}};
    auto& animator = card.Add<Animator>();
    animator.AddState("Still", {.tracks = {{card, Property::ShiftX, {{0, 0}}}}});
    animator.AddState("Shaking", {.tracks = {{card, Property::ShiftX, sway}}});
    // No transition leads back to "Still". None is needed for the looks, as the shaking ends with
    // the same shift of 0.
    animator.AddTransition({.to = "Shaking", .trigger = Macros::ANIMATION_SHAKE});
    return animator;
}

}  // namespace

void BuildBoard(SceneObject& holder, SceneObject& heading) {
    SceneObject& card = Box(holder, "boardContainerAnimator", {.surface = kCardSurface});
    SceneObject& board = card.AddChild("characterGrid", place::Fill(Insets::All(kCardPadding)));
    board.Add<KeptClear>();
    auto& grid = board.Add<CharacterGrid>();
    grid.maxCellSize = kCell;
    grid.grid = BuildGridLines(grid.Object());
    grid.letterTemplate = {"CharacterGridItem", BuildCell};
    // The radius is half the bar's thickness, 78 of 156, which makes the ends of the bar half
    // circles.
    grid.highlightSprite = Sprite::RoundedBox(kBarThickness / 2);
    // Negative, 156 - 200 = -44, because the bar is thinner than a cell.
    grid.highlightExtraSize = kBarThickness - kCell;
    grid.highlightFanTemplate = {"gust", BuildGust};
    // The shake moves the card, and with it the lines and letters that lie on it.
    grid.boardContainerAnimator = AddShake(card);
    grid.selectedWord = BuildSelectedWord(heading);

    // With colours switched off, a drag is gold and what is found is green.
    grid.colors.highlightColor =
        grid.colors.highlightSelectedColor = {kTileColors.begin(), kTileColors.end()};
    // The first entry is the one used with colours switched off. A drag gets the second tile
    // colour there and a found word the third; swapping, instead of overwriting, keeps every
    // colour in both lists.
    std::swap(grid.colors.highlightColor[0], grid.colors.highlightColor[1]);
    std::swap(grid.colors.highlightSelectedColor[0], grid.colors.highlightSelectedColor[2]);
    grid.colors.lightOpacity = 0.55f;
    grid.colors.darkOpacity = 0.4f;
}

}  // namespace quendale
