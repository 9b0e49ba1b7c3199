/*
 * Holds three labels for one letter and shows the one that fits its state. `look` is the current
 * label, and `ChangeLook` swaps it with a pop, while `ResetItem` returns to the normal one without
 * animation. `alreadySelected` makes the found label the resting look, and `isHidden` blocks
 * further changes of look until the next reset.
 */
#include "game/play/character_grid_item.h"

#include <utility>

#include "engine/motion/tween.h"

namespace quendale {
namespace {

constexpr float kPopScale = 1.22f;
constexpr float kPopSeconds = 0.2f;
constexpr float kBlowSeconds = 0.3f;
constexpr float kBlowTurn = -70;

void Remove(const Ref<SceneObject>& effect) {
    // The effect may never have been spawned, or may have removed itself.
    if (effect) effect->DestroyNow();
}

}  // namespace

void CharacterGridItem::SetText(std::string_view letter) {
    for (const auto& label : Looks()) label->SetText(letter);
}

void CharacterGridItem::SetScale(Vec2 scale) {
    for (const auto& label : Looks()) label->Transform().SetScale(scale);
}

void CharacterGridItem::SetAnchoredPosition(Vec2 position) {
    for (const auto& label : Looks()) label->Transform().SetAnchoredPosition(position);
}

void CharacterGridItem::ResetItem() {
    alreadySelected = isHidden = false;
    for (const auto& effect : {letterParticles, wordParticles, selectedParticles}) Remove(effect);
    for (const auto& label : Looks()) {
        // Stopped before the values are restored, or a pop or flight still under way would
        // overwrite them.
        StopTweens(label->Object());
        label->SetOpacity(1);
        label->Transform().SetRotation(0);
        label->Transform().SetShift({});
    }
    SetScale({1, 1});
    look = characterText;
    ShowOnly(look.Get());
}

void CharacterGridItem::SetHighlighted() {
    ChangeLook(*characterHighlightText, kPopScale);
}

void CharacterGridItem::SetNormal() {
    ChangeLook(alreadySelected ? *characterSelectedText : *characterText, 1);
}

void CharacterGridItem::SetSelected() {
    if (isHidden) return;
    Remove(letterParticles);
    // A letter shared by two words plays this effect only for the first. The flag is set before
    // `SetNormal`, which reads it to choose the label.
    if (!std::exchange(alreadySelected, true)) selectedParticles = Spawn(wordGuessedTemplate);
    SetNormal();
}

void CharacterGridItem::SetDisabled(float delay) {
    // Set before the delay runs, so the letter cannot be picked while it waits to fly.
    isHidden = true;
    SceneObject& letter = look->Object();
    TweenOptions flight{.duration = kBlowSeconds, .delay = delay, .ease = Ease::In};
    Tween(letter, Property::ShiftX, Transform().Size().x, flight);
    Tween(letter, Property::Rotation, kBlowTurn, flight);
    // Added after the first two tweens have started, so the callback belongs to the fade alone.
    flight.onComplete = [this] { ShowOnly(nullptr); };
    Tween(letter, Property::Opacity, 0, flight);
}

void CharacterGridItem::HintLetter() {
    Remove(letterParticles);
    letterParticles = Spawn(hintLetterTemplate);
}

void CharacterGridItem::HintWord() {
    Remove(wordParticles);
    wordParticles = Spawn(hintWordTemplate);
}

void CharacterGridItem::ShowOnly(const Label* shown) {
    for (const auto& label : Looks()) {
        label->Object().SetActive(label.Get() == shown);
    }
}

// The new look takes over at the size that the old one has reached.
void CharacterGridItem::ChangeLook(Label& next, float scale) {
    // A letter that already has the look does not pop a second time.
    if (isHidden || look.Get() == &next) return;
    Tween(next.Object(), Property::Scale, look->Transform().Scale().x, scale,
          {.duration = kPopSeconds, .ease = Ease::OutBack});
    // Changed only after the tween has read the old label's scale.
    look = next;
    ShowOnly(&next);
}

// Behind the letter, which must stay readable.
SceneObject& CharacterGridItem::Spawn(const ObjectTemplate& effect) {
    SceneObject& spawned = Object().Instantiate(effect);
    spawned.SetSiblingIndex(0);
    return spawned;
}

}  // namespace quendale
