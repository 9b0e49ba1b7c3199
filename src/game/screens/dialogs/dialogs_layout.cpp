#include "game/screens/dialogs/dialogs_layout.h"

#include <initializer_list>

#include "game/screens/style/buttons.h"

namespace quendale {
namespace {

struct Answer {
    Button& (*style)(SceneObject&, std::string, const ButtonOptions&);
    std::string name;
    std::string labelName;
    std::string key;
    std::string word;
};

template <class Popup>
Popup& BuildChoicePopup(SceneObject& parent, float height, std::initializer_list<Answer> answers) {
    SceneObject& root = Box(parent, TypeName(typeid(Popup)));
    auto& popup = root.Add<Popup>();
    SceneObject& card = PopupCard(root, height);
    popup.messageText = Text(card, "messageText", {.grow = 1, .size = kButtonType, .wrap = true});
    for (const Answer& answer : answers) {
        Button& button = answer.style(card, answer.name, {.key = answer.key, .labelName = answer.labelName});
        popup.choices.push_back({button, LabelOf(button), answer.key, answer.word});
    }
    return popup;
}

}  // namespace

UIMessagePopUp& BuildMessagePopup(SceneObject& parent) {
    return BuildChoicePopup<UIMessagePopUp>(
        parent, 510, {{MainButton, "button", "buttonText", "GENERAL_OK", Macros::ACTION_OK}});
}

UIMessageOptionPopUp& BuildMessageOptionPopup(SceneObject& parent) {
    return BuildChoicePopup<UIMessageOptionPopUp>(
        parent, 660,
        {{MainButton, "positiveButton", "positiveButtonText", "GENERAL_OK", Macros::ACTION_OK},
         {SoftButton, "negativeButton", "negativeButtonTexts", "PANEL_CANCEL", Macros::ACTION_CANCEL}});
}

UIMessageOption3PopUp& BuildMessageOption3Popup(SceneObject& parent) {
    return BuildChoicePopup<UIMessageOption3PopUp>(
        parent, 900,
        {{MainButton, "firtsButton", "firstButtonText", "GENERAL_OK", Macros::ACTION_1},
         {SoftButton, "secondButton", "secondButtonText", "GENERAL_CONTINUE", Macros::ACTION_2},
         {QuietButton, "thirdButton", "thirdButtonText", "PANEL_CANCEL", Macros::ACTION_3}});
}

UIRewardCoinsPopUp& BuildRewardCoinsPopup(SceneObject& parent) {
    SceneObject& root = Box(parent, "UIRewardCoinsPopUp");
    auto& popup = root.Add<UIRewardCoinsPopUp>();
    popup.ID = POPUPS::REWARDED_COINS;
    popup.outlivesScreen = true;

    SceneObject& card = PopupCard(root, 940);
    Picture(card, "coins", {.size = 256, .sprite = LoadSprite("coins")});
    popup.coinsText = Text(card, "coinsText", {.size = kHeadlineType});
    popup.messageText = Text(card, "messageText", {.grow = 1, .size = kButtonType, .wrap = true});
    popup.button = MainButton(card, "button", {.key = "GENERAL_OK", .labelName = "buttonText"});
    return popup;
}

}  // namespace quendale
