/*
 * Runs one category card, from taps on it to a started game. A tap on a locked card leads through
 * a confirmation to `Unlock`; on an unlocked one it toggles the drawer, whose buttons start the
 * game. `Setup` wires the buttons and the open event, and needs the category to be set first. The
 * cards share `openedDificulties`, through which opening one drawer closes any other.
 */
#include "game/screens/classic/ui_classic_item.h"

#include "engine/ui/scroll_view.h"
#include "game/config/macros_tables.h"
#include "game/config/sound_manager.h"
#include "game/modes/classic/classic_manager.h"
#include "game/navigation/hidden_animator.h"
#include "game/navigation/screen_manager.h"
#include "game/screens/classic/ui_classic_dificulty_item.h"
#include "game/screens/dialogs/confirmation.h"
#include "game/screens/style/metrics.h"
#include "game/wallet/coins_manager.h"
#include "kit/essentials/component_ext.h"
#include "kit/localization/localization_manager.h"

namespace quendale {
namespace {

constexpr float kParticleSeconds = 2;
constexpr float kTurnDelay = 0.5f;
constexpr float kTurnSeconds = 0.5f;
constexpr float kScrollSeconds = 0.4f;

}  // namespace

void UIClassicItem::OnCreate() {
    particles->SetActive(false);
}

void UIClassicItem::OnStart() {
    LocalizationManager::Instance()->RegisterCallback(*this, [this] { SetText(); });
}

// The category is null before `SetCategory` and stays null on the blank card, so enabling either
// does nothing. A card that has one reads its lock and the cost afresh here.
void UIClassicItem::OnEnable() {
    if (category) SetLockStatus();
}

// Ends the sparkle of an unlock, so that it is not still on when the card comes back.
void UIClassicItem::OnDisable() {
    particles->SetActive(false);
}

void UIClassicItem::Setup() {
    categoryButton->OnClicked.Subscribe(*this, &UIClassicItem::OnCategoryPressed);
    for (const Ref<Button>& button : dificultiesButtons) {
        // The handler holds its own copy of `button`, because the loop's reference is gone by the
        // time of a tap.
        button->OnClicked.Subscribe(*this, [this, button] { OnDificultyPressed(*button); });
    }
    openCategory->Subscribe(*this, &UIClassicItem::OnOpenCategory);

    lockedImage->SetSprite(category->GetIcon());
    unlockedImage->SetSprite(category->GetIcon());
    unlockedImage->SetColor(category->GetColor());
    unlockedHalo->SetColor(category->GetColor());
    SetText();
    SetLockStatus();
}

// Hides the children but leaves the card's own object as it is. Without a category the card must
// not go through `Setup`, which dereferences it.
void UIClassicItem::SetHasEmpty() {
    category = nullptr;
    for (SceneObject& child : Object().Children()) child.SetActive(false);
}

void UIClassicItem::SetText() {
    // The callback from `OnStart` reaches the blank card too, and that one has no name to show.
    if (!category) return;
    const std::string name = category->GetName();
    categoryUnlockedText->SetText(name);
    categoryLockedText->SetText(name);
}

void UIClassicItem::SetLockStatus() {
    unlockCostText->SetText(std::to_string(*CoinsManager::coinsCostCategory));
    // Sets the face at once. `TurnToUnlockedFace` moves the same value gradually.
    unlockAnimator->SetFloat(kLocked, ClassicManager::Instance().IsLocked(category->ID) ? 1 : 0);
}

bool UIClassicItem::IsDificulyPanelOpened() const {
    return !difficultyAnimator->GetBool(Macros::ANIMATION_HIDDEN);
}

void UIClassicItem::OpenDificulties() {
    // This has to come before the card adds itself, or its own drawer would be closed again. It
    // leaves the list empty, so the card is then its single entry.
    CloseOpenDrawers();
    difficultyAnimator->SetBool(Macros::ANIMATION_HIDDEN, false);
    openedDificulties->emplace_back(*this);
}

void UIClassicItem::CloseDificulites() {
    difficultyAnimator->SetBool(Macros::ANIMATION_HIDDEN, true);
    // Finds nothing when called from `CloseOpenDrawers`, which has already emptied the list.
    std::erase(*openedDificulties, Ref(this));
}

void UIClassicItem::CloseOpenDrawers() {
    // The list is swapped out before the loop, because `CloseDificulites` erases from it and would
    // upset an iteration over the shared one. Cards that no longer exist are skipped.
    for (const Ref<UIClassicItem>& card : std::exchange(*openedDificulties, {})) {
        if (card) card->CloseDificulites();
    }
}

void UIClassicItem::OnCategoryPressed() {
    console::Info("Category Clicked: {}", category->GetName());
    if (ClassicManager::Instance().IsLocked(category->ID)) {
        OfferUnlock();
    } else if (IsDificulyPanelOpened()) {
        CloseDificulites();
    } else {
        OpenDificulties();
        StartRoutine(KeepInViewWhileOpening());
    }
}

void UIClassicItem::OnOpenCategory(const std::string& id) {
    // The event goes to the cards that have been set up, so each must check that the id is its
    // own.
    if (id != category->ID || ScreenManager::Instance().GetCurrentScreen() != SCREENS::CLASSIC) return;
    console::Info("OpenCategoryEvent({})", id);
    // A press toggles, so it would close a drawer that is already open. For a locked category it
    // brings up the unlock offer instead.
    if (!IsDificulyPanelOpened()) OnCategoryPressed();
    ScrollIntoView();
}

void UIClassicItem::OnDificultyPressed(const Button& button) {
    // A closing drawer can still be hit.
    if (!IsDificulyPanelOpened()) return;
    // Closing first makes a second tap fail the check above, so it can't start another game.
    CloseDificulites();
    const BoardDificulty& difficulty = button.Object().Require<UIClassicDificultyItem>().Dificulty();
    console::Info("{}", difficulty.tag);
    ClassicManager::Instance().StartGame(category, difficulty);
}

void UIClassicItem::OfferUnlock() {
    // This chooses which dialog to show. Whether the category is really bought is settled later,
    // in `Unlock`.
    if (ClassicManager::Instance().CanUnlockCategory(category->ID)) {
        Confirm(Localized("CATEGORY_UNLOCK_CONFIRM", *CoinsManager::coinsCostCategory), "CATEGORY_UNLOCK",
                [card = Ref(this)] { card->Unlock(); });
    } else {
        Confirm(Localized("NOT_ENOUGH_COINS_CATEGORY"), "GO_TO_COINS",
                [] { ScreenManager::Instance().Show(SCREENS::COINS); });
    }
}

void UIClassicItem::Unlock() {
    // The purchase is made at the confirmation, not when the dialog opens. If it is refused, the
    // card stays locked and nothing is celebrated.
    if (!ClassicManager::Instance().UnlockCategory(category->ID)) return;
    ScrollIntoView();
    SoundManager::Instance().Play(SOUND_ID::UNLOCK_CATEGORY);
    particles->SetActive(true);
    ComponentExt::DelayedInvoke(
        *this, [this] { particles->SetActive(false); }, kParticleSeconds);
    // `SetLockStatus` is not called here, since it would jump to the unlocked face and leave
    // nothing to turn.
    StartRoutine(TurnToUnlockedFace());
}

Routine UIClassicItem::TurnToUnlockedFace() {
    co_await Seconds(kTurnDelay);
    // Runs the blend from locked to unlocked: a progress of 0.25 sets 0.75.
    co_await Animate(kTurnSeconds,
                     [this](float progress) { unlockAnimator->SetFloat(kLocked, 1 - progress); });
}

void UIClassicItem::ScrollIntoView() {
    Object().GetInParents<ScrollView>()->Reveal(Object(), kScrollSeconds, kWideGap);
}

// A list that is scrolling swallows a tap, so it is set going only once the card is really cut off.
Routine UIClassicItem::KeepInViewWhileOpening() {
    const RectTransform& viewport = Object().GetInParents<ScrollView>()->Transform();
    do {
        co_await NextFrame();
        const Rect card = Transform().WorldRect();
        // The intersection equals the card only while the card lies wholly inside the viewport.
        // With a viewport from 0 to 1000 and a card from 900 to 1100, it spans 900 to 1000, so the
        // list scrolls and the routine ends. Otherwise the check repeats until the drawer has
        // opened or is closed.
        if (viewport.WorldRect().Intersection(card) != card) co_return ScrollIntoView();
    } while (IsDificulyPanelOpened() && !HasEntered(*difficultyAnimator));
}

}  // namespace quendale
