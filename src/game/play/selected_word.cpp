/*
 * Shows the text of the current selection and hides the object when it is cleared. The entry tween
 * plays only when the object was inactive.
 */
#include "game/play/selected_word.h"

#include "engine/motion/tween.h"

namespace quendale {

void SelectedWord::SetSelectedWord(std::string_view text) {
    constexpr float kEntryScale = 0.6f;
    selectedWordText->SetText(text);
    // Later letters change the text alone; without this the tween would restart with each one.
    if (Object().IsActive()) return;
    Object().SetActive(true);
    Tween(Object(), Property::Scale, kEntryScale, 1, {.duration = 0.2f, .ease = Ease::OutBack});
}

void SelectedWord::Clear() {
    selectedWordText->SetText("");
    Object().SetActive(false);
}

}  // namespace quendale
