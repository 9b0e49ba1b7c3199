/*
 * Builds the card that lists the words to find, and the look of a single word in it. BuildWordList
 * sets up the containers and stores BuildWord as a template, so words are built later, when the
 * list makes its items. Each word carries two texts, open and found, and an animator that switches
 * between them on the item's selected parameter.
 */
#include "engine/ui/stage.h"
#include "game/play/word_list.h"
#include "game/play/word_list_layout_group.h"
#include "game/screens/game/board_layout.h"
#include "game/screens/style/content.h"

namespace quendale {
namespace {

constexpr float kWordType = 64;
constexpr Insets kCardPadding = Insets::Sides(kWideGap, 18);

// A found word turns quiet and is struck through from the left.
Animator& AddFoundAnimator(SceneObject& item, SceneObject& open, SceneObject& found, SceneObject& strike) {
    // Each state sets both texts, so exactly one shows whichever state came before.
    const auto showing = [&](bool isFound) -> Tracks {
        return {{open, Property::Active, {{0, isFound ? 0.0f : 1.0f}}},
                {found, Property::Active, {{0, isFound ? 1.0f : 0.0f}}}};
    };
    Tracks striking = showing(true);
    striking.push_back(Change(strike, Property::Fill, 0, 1, {.duration = 0.35f}));
    // The word swells to 1.15 by 0.12 seconds and is back at its size at 0.35, just as the strike
    // reaches the far end.
    striking.push_back(
        {found, Property::Scale, {{0, 1}, {0.12f, 1.15f, Ease::Out}, {0.35f, 1, Ease::InOut}}});

    auto& animator = item.Add<Animator>();
    // A word that was found before the screen was last away is not struck again.
    animator.AddState("Waking", {.tracks = showing(false)});
    // Looks the same as Waking and differs in what follows: from here a found word is struck with
    // the animation, from Waking at once.
    animator.AddState("Open", {.tracks = showing(false)});
    animator.AddState("Found", {.tracks = std::move(striking)});
    animator.AddTransition(
        {.from = "Waking", .to = "Found", .when = WordListItem::kSelected, .instant = true});
    animator.AddTransition({.to = "Found", .when = WordListItem::kSelected});
    animator.AddTransition({.to = "Open", .when = WordListItem::kSelected, .is = false});
    return animator;
}

void BuildWord(SceneObject& word) {
    constexpr float kStrikeThickness = 6;
    constexpr float kStrikeOverhang = 6;

    auto& item = word.Add<WordListItem>();
    item.wordUnselectedText = Text(word, "wordUnselectedText", {.size = kWordType});
    item.wordSelectedText = Text(word, "wordSelectedText", {.size = kWordType, .paint = Role::Quiet});
    SceneObject& found = item.wordSelectedText->Object();
    // A child of the found text, so it hides and scales with it. It spans the word plus 6 on
    // either side, and reaches 3 above and 3 below the middle line to make its thickness of 6.
    const Image& strike =
        Picture(found, "strike",
                {.place = place::Between(place::kLeft, place::kRight,
                                         Insets::Sides(-kStrikeOverhang, -kStrikeThickness / 2)),
                 .sprite = Sprite::RoundedBox(kStrikeThickness / 2),
                 .paint = Role::Quiet,
                 .mode = ImageMode::Sliced});
    item.animator = AddFoundAnimator(word, item.wordUnselectedText->Object(), found, strike.Object());
}

}  // namespace

void BuildWordList(SceneObject& holder) {
    AddLip(holder, {.surface = kCardSurface});
    AddFill(holder, {.surface = kCardSurface});
    auto& list = holder.Add<WordList>();
    holder.Add<KeptInSight>();
    list.wordListItemTemplate = {"WordListItem", BuildWord};
    list.wordsContainer = Box(holder, "wordsContainer", {.place = place::Fill(kCardPadding)});
    list.wordListContainer = Box(*list.wordsContainer, "wordListContainer");
    list.wordListContainer->Add<WordListLayoutGroup>().spacing = {56, 12};

    // Fills the same area as the words, with the same padding, so the message can take their
    // place.
    list.messageContainer = Box(holder, "messageContainer", {.place = place::Fill(kCardPadding)});
    list.messageText = Text(*list.messageContainer, "messageText", {.size = kButtonType, .wrap = true});
}

}  // namespace quendale
