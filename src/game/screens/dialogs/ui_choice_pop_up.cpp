/*
 * Runs the message dialogs in which each button closes the popup with a word of its own. The
 * shared base fills text and labels from the positional input, and asks the derived class through
 * Choices() which button goes with which label, usual key and word. Opening and tapping both read
 * that list, so a change to it between openings changes labels and answers together.
 */
#include "game/screens/dialogs/ui_choice_pop_up.h"

#include <algorithm>
#include <utility>

#include "game/navigation/screen_manager.h"
#include "game/screens/style/content.h"

namespace quendale {
namespace {

// A longer text shrinks, so that the buttons stay on the display.
constexpr float kTallestText = 1000;

}  // namespace

bool UIChoicePopUp::Show(const PopupInput& inData, PopupClosed popupClosed) {
    UIPopUp::Show(inData, std::move(popupClosed));
    messageText->SetText(ValueAt<std::string>(inData, 0));

    // Either no label or all of them are given. Two buttons take theirs from positions 1 and 2, in
    // the order of Choices().
    const bool labelsGiven = inData.size() > 1;
    std::size_t next = 1;
    for (const Choice& choice : Choices()) {
        SetKey(*choice.label, labelsGiven ? "" : choice.usualKey);
        if (labelsGiven) choice.label->SetText(ValueAt<std::string>(inData, next++));
    }
    // `next` stands behind the labels that were read: at 3 for two buttons, or still at 1 without
    // labels, where the default of true applies.
    backgroundExit = ValueAt(inData, next, true);

    if (heightAroundText) StartRoutine(FitHeight());
    return true;
}

void UIChoicePopUp::OnStarted() {
    for (const Choice& choice : Choices()) {
        // Asked at the tap, as a button may answer otherwise from one opening to the next.
        choice.button->OnClicked.Subscribe(*this, [this, &button = *choice.button] {
            const std::vector<Choice> choices = Choices();
            // The handler knows its button by address and not by role, so after TradeAnswers the
            // same button finds the other word.
            const auto tapped =
                std::ranges::find(choices, &button, [](const Choice& each) { return &*each.button; });
            if (tapped != choices.end()) ScreenManager::Instance().ClosePopup({.outData = {tapped->word}});
        });
    }
}

Routine UIChoicePopUp::FitHeight() {
    // Only after layout does the label know the width that it wraps to.
    co_await EndOfFrame();
    // A text 300 high with 440 around it makes 740; the cap keeps that popup at 1440 or less.
    const float textHeight = std::min(messageText->PreferredSize(Axis::Vertical).value_or(0), kTallestText);
    Transform().SetSize(Axis::Vertical, textHeight + *heightAroundText);
    ScreenManager::Instance().UpdatePopUpHeight(GetHeight());
}

std::vector<UIChoicePopUp::Choice> UIMessagePopUp::Choices() const {
    return {{button, buttonText, "GENERAL_OK", Macros::ACTION_OK}};
}

bool UIMessageOptionPopUp::Show(const PopupInput& inData, PopupClosed popupClosed) {
    constexpr std::size_t kThrowsAway = 4;
    // Equality means that the roles stand the wrong way round: a true flag trades them, and the
    // next opening without one trades them back. This must precede the base's Show, which reads
    // Choices().
    if (positiveIsMain == ValueAt(inData, kThrowsAway, false)) TradeAnswers();
    return UIChoicePopUp::Show(inData, std::move(popupClosed));
}

void UIMessageOptionPopUp::TradeAnswers() {
    std::swap(positiveButton, negativeButton);
    std::swap(positiveButtonText, negativeButtonTexts);
    const auto rename = [](SceneObject& one, SceneObject& other) {
        std::string name = one.Name();
        one.SetName(other.Name());
        other.SetName(std::move(name));
    };
    // The references are swapped by now, so each name follows its role to the other object.
    rename(positiveButton->Object(), negativeButton->Object());
    rename(positiveButtonText->Object(), negativeButtonTexts->Object());
    positiveIsMain = !positiveIsMain;
}

std::vector<UIChoicePopUp::Choice> UIMessageOptionPopUp::Choices() const {
    return {{positiveButton, positiveButtonText, "GENERAL_OK", Macros::ACTION_OK},
            {negativeButton, negativeButtonTexts, "PANEL_CANCEL", Macros::ACTION_CANCEL}};
}

std::vector<UIChoicePopUp::Choice> UIMessageOption3PopUp::Choices() const {
    return {{firtsButton, firstButtonText, "GENERAL_OK", Macros::ACTION_1},
            {secondButton, secondButtonText, "GENERAL_CONTINUE", Macros::ACTION_2},
            {thirdButton, thirdButtonText, "PANEL_CANCEL", Macros::ACTION_3}};
}

}  // namespace quendale
