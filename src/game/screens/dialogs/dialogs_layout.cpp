/*
 * Builds the three message popups, with one, two and three buttons, and the popup for rewarded
 * coins. The message popups get their card and text from MessageCard and then add their buttons
 * below it. Those buttons have no text key here, so their labels are handed to the popup to be
 * filled in.
 */
#include "game/screens/dialogs/dialogs_layout.h"

#include "game/screens/style/buttons.h"

namespace quendale {
namespace {

// Returns the card, with room below the message for the buttons.
SceneObject& MessageCard(UIChoicePopUp& popup, float height) {
    SceneObject& card = PopupCard(popup.Object(), height);
    // The message takes the height the buttons leave over and wraps, so a long text does not widen
    // the card.
    popup.messageText = Text(card, "messageText", {.grow = 1, .size = kButtonType, .wrap = true});
    return card;
}

}  // namespace

UIMessagePopUp& BuildMessagePopup(SceneObject& parent) {
    auto& popup = parent.AddChildWith<UIMessagePopUp>();
    // MessageCard also sets `messageText`, so the popup is complete once its button and label are
    // assigned.
    popup.button = MainButton(MessageCard(popup, 510), "button", {.labelName = "buttonText"});
    popup.buttonText = LabelOf(*popup.button);
    return popup;
}

UIMessageOptionPopUp& BuildMessageOptionPopup(SceneObject& parent) {
    auto& popup = parent.AddChildWith<UIMessageOptionPopUp>();
    // The height grows with the buttons: 510 for one, 660 for two and 840 for three.
    SceneObject& card = MessageCard(popup, 660);
    popup.positiveButton = MainButton(card, "positiveButton", {.labelName = "positiveButtonText"});
    popup.positiveButtonText = LabelOf(*popup.positiveButton);
    popup.negativeButton =
        SoftButton(card, "negativeButton", {.height = kTouchSize, .labelName = "negativeButtonTexts"});
    popup.negativeButtonTexts = LabelOf(*popup.negativeButton);
    return popup;
}

UIMessageOption3PopUp& BuildMessageOption3Popup(SceneObject& parent) {
    auto& popup = parent.AddChildWith<UIMessageOption3PopUp>();
    SceneObject& card = MessageCard(popup, 840);
    // The three buttons step down in weight, from main to soft to quiet, so the first stands out
    // as the main choice.
    popup.firtsButton = MainButton(card, "firtsButton", {.labelName = "firstButtonText"});
    popup.firstButtonText = LabelOf(*popup.firtsButton);
    popup.secondButton =
        SoftButton(card, "secondButton", {.height = kTouchSize, .labelName = "secondButtonText"});
    popup.secondButtonText = LabelOf(*popup.secondButton);
    popup.thirdButton =
        QuietButton(card, "thirdButton", {.height = kTouchSize, .labelName = "thirdButtonText"});
    popup.thirdButtonText = LabelOf(*popup.thirdButton);
    return popup;
}

UIRewardCoinsPopUp& BuildRewardCoinsPopup(SceneObject& parent) {
    // Made without MessageCard, because the picture and the amount have to come above the message.
    SceneObject& root = Box(parent, "UIRewardCoinsPopUp");
    auto& popup = root.Add<UIRewardCoinsPopUp>();
    popup.ID = POPUPS::REWARDED_COINS;
    popup.outlivesScreen = true;

    SceneObject& card = PopupCard(root, 940);
    Picture(card, "coins", {.size = 256, .sprite = LoadSprite("coins")});
    popup.coinsText = Text(card, "coinsText", {.size = kHeadlineType});
    popup.messageText = Text(card, "messageText", {.grow = 1, .size = kButtonType, .wrap = true});
    // Unlike the message popups' buttons, this one has a fixed text, so its label is not handed to
    // the popup.
    popup.button = MainButton(card, "button", {.key = "GENERAL_OK", .labelName = "buttonText"});
    return popup;
}

}  // namespace quendale
