#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "game/navigation/ui_pop_up.h"

namespace quendale {

// A message and a button for each answer. It is opened with the text, then optionally a label for every
// button, then optionally whether a tap on the background closes it.
class UIChoicePopUp : public UIPopUp {
public:
    Ref<Label> messageText;

    bool Show(const PopupInput& inData, PopupClosed popupClosed) override;

protected:
    struct Choice {
        Ref<Button> button;
        Ref<Label> label;
        // The label's key when the caller gives no text for it.
        std::string usualKey;
        std::string word;
    };

    // With `heightAroundText` the popup grows with its message; without, it keeps its height.
    UIChoicePopUp(POPUPS id, std::optional<float> heightAroundText) : heightAroundText(heightAroundText) {
        ID = id;
    }

private:
    virtual std::vector<Choice> Choices() const = 0;

    void OnStarted() override;
    Routine FitHeight();

    std::optional<float> heightAroundText;
};

// Closes with "ok".
class UIMessagePopUp final : public UIChoicePopUp {
public:
    UIMessagePopUp() : UIChoicePopUp(POPUPS::MESSAGE, 440) {}

    Ref<Button> button;
    Ref<Label> buttonText;

private:
    std::vector<Choice> Choices() const override;
};

// Closes with "ok" or "cancel". The positive button is the main one, unless a value after the background
// flag is true: agreeing then throws something away, and the main button is the way back.
class UIMessageOptionPopUp final : public UIChoicePopUp {
public:
    UIMessageOptionPopUp() : UIChoicePopUp(POPUPS::MESSAGE_OPTIONS, 520) {}

    // Built as the main button and the soft one below it.
    Ref<Button> positiveButton;
    Ref<Label> positiveButtonText;
    Ref<Button> negativeButton;
    Ref<Label> negativeButtonTexts;

    bool Show(const PopupInput& inData, PopupClosed popupClosed) override;

private:
    std::vector<Choice> Choices() const override;
    // The two buttons keep their looks and places, and exchange their answers, labels and names.
    void TradeAnswers();

    bool positiveIsMain = true;
};

// Closes with "action1", "action2" or "action3".
class UIMessageOption3PopUp final : public UIChoicePopUp {
public:
    UIMessageOption3PopUp() : UIChoicePopUp(POPUPS::MESSAGE_OPTIONS3, std::nullopt) {}

    Ref<Button> firtsButton;
    Ref<Label> firstButtonText;
    Ref<Button> secondButton;
    Ref<Label> secondButtonText;
    Ref<Button> thirdButton;
    Ref<Label> thirdButtonText;

private:
    std::vector<Choice> Choices() const override;
};

}  // namespace quendale
