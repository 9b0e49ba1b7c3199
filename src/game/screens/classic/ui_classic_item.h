#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/event.h"
#include "engine/scene/world_local.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/puzzle/qd_category.h"

namespace quendale {

using OpenCategoryEvent = Event<const std::string&>;

// A category's card in the classic list. Locked, it offers the category for coins; unlocked, it opens a
// drawer of difficulties.
class UIClassicItem final : public Component {
public:
    // 1 shows the locked face and 0 the unlocked one.
    static constexpr char kLocked[] = "Locked";

    // Raised with a category's id, it brings that card into view and opens it. Only a list on screen answers.
    static inline WorldLocal<OpenCategoryEvent> openCategory;

    Ref<Button> categoryButton;
    Ref<Label> categoryUnlockedText;
    Ref<Label> categoryLockedText;
    Ref<Label> unlockCostText;
    Ref<Image> lockedImage;
    Ref<Image> unlockedImage;
    // The disc behind `unlockedImage`.
    Ref<Image> unlockedHalo;
    // From `AddHiddenAnimator`.
    Ref<Animator> difficultyAnimator;
    // Each carries a `UIClassicDificultyItem`.
    std::vector<Ref<Button>> dificultiesButtons;
    Ref<Animator> unlockAnimator;
    Ref<SceneObject> particles;

    void SetCategory(std::shared_ptr<QDCategory> value) { category = std::move(value); }
    // Once, after `SetCategory`.
    void Setup();
    // Makes this the blank card that ends the list.
    void SetHasEmpty();
    void SetText();
    void SetLockStatus();

    bool IsDificulyPanelOpened() const;
    // At most one drawer is open: this closes any other.
    void OpenDificulties();
    void CloseDificulites();
    static void CloseOpenDrawers();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCategoryPressed();
    void OnOpenCategory(const std::string& id);
    void OnDificultyPressed(const Button& button);

    void OfferUnlock();
    void Unlock();
    Routine TurnToUnlockedFace();

    void ScrollIntoView();
    Routine KeepInViewWhileOpening();

    static inline WorldLocal<std::vector<Ref<UIClassicItem>>> openedDificulties;

    std::shared_ptr<QDCategory> category;
};

}  // namespace quendale
