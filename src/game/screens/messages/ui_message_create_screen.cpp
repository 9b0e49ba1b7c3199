/*
 * Runs the composer: it counts characters while the player types, turns the two fields into a
 * message, and shares, plays or saves that message. All three buttons go through ProcessMessage,
 * which returns true with the result in `currentMessage`, or returns false, and then nothing is
 * shared, played or saved. The message is made afresh from the fields at every press, so later
 * edits are always picked up.
 */
#include "game/screens/messages/ui_message_create_screen.h"

#include <string>
#include <string_view>
#include <utility>

#include "game/config/analytics_manager.h"
#include "game/modes/messages/message_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/screens/share_actions.h"
#include "kit/localization/localization_manager.h"
#include "platform/enum_name.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

using STATUS = QDMessageValidationInfo::STATUS;

constexpr std::string_view kEasterEggText = "=>";

std::string Complaint(STATUS status) {
    std::string review = Localized("MESSAGE_CREATE_ERROR_REVIEW");
    // Puts the reason on the first line and the general request on the second. The pack `limit`
    // holds the number for texts that quote one and is empty for the others.
    const auto because = [&review](std::string_view key, auto... limit) {
        return Localized(key, limit...) + "\n" + review;
    };
    switch (status) {
        case STATUS::NO_WORDS_MAX: return because("MESSAGE_CREATE_ERROR_MAX", QDMessage::MAX_CHARACTERS);
        case STATUS::NO_WORDS_MIN: return because("MESSAGE_CREATE_ERROR_MIN", QDMessage::MIN_CHARACTERS);
        case STATUS::NO_WORDS_PUNCTUATION: return because("MESSAGE_CREATE_ERROR_PUNCTUATION");
        case STATUS::NO_WORDS_NUMBERS: return because("MESSAGE_CREATE_ERROR_NUMBERS");
        case STATUS::NO_WORDS: return because("MESSAGE_CREATE_ERROR_NO_WORDS", QDMessage::MAX_CHARACTERS);
        // A status without a text of its own still gets an answer, the general request alone.
        default: return review;
    }
}

}  // namespace

void UIMessageCreateScreen::Show(bool back, bool immediate, Completion callback) {
    UIDefaultScreen::Show(back, immediate, std::move(callback));
    GameAnalytics().LogScreen(FirebaseMacros::SCREEN::SECRET_MESSAGE_CREATE);
    // Done on a way back as well. The first message of a visit therefore keeps the ID it is
    // created with, since ProcessMessage finds no earlier one.
    currentMessage = nullptr;
    if (!back) messageInputField->SetText("");
    messageInputField->Focus();
}

void UIMessageCreateScreen::Setup() {
    sendButton->OnClicked.Subscribe(*this, &UIMessageCreateScreen::OnSendPressed);
    testButton->OnClicked.Subscribe(*this, &UIMessageCreateScreen::OnTestPressed);
    saveButton->OnClicked.Subscribe(*this, &UIMessageCreateScreen::OnSavePressed);
    LimitAndCount(*subjectInputField, *subjectLength, QDMessage::MAX_SUBJECT_CHARACTERS);
    LimitAndCount(*messageInputField, *messageLength, QDMessage::MAX_MESSAGE_CHARACTERS);
}

void UIMessageCreateScreen::LimitAndCount(InputField& field, Label& counter, std::size_t limit) {
    // The handler outlives this call, so it holds its own reference to the label and a copy of the
    // limit. Five characters under a limit of 40 would read "5/40".
    const auto count = [label = Ref(counter), limit](const std::string& text) {
        label->SetText(fmt::format("{}/{}", utf8::Length(text), limit));
    };
    field.characterLimit = limit;
    field.OnValueChanged.Subscribe(*this, count);
    // Called once by hand, because the counter would otherwise stay blank until the first change.
    count(field.Text());
}

bool UIMessageCreateScreen::ProcessMessage() {
    const std::string text = messageInputField->Text();
    // An empty phrase is refused silently, without a complaint to the player.
    if (text.empty()) return false;

    // CreateMessage writes its result to `currentMessage`, so the earlier message is held here for
    // its ID.
    const std::shared_ptr<QDMessage> previous = currentMessage;
    if (!MessageManager::CreateMessage(subjectInputField->Text(), text, currentMessage)) {
        // The reason is read from the message itself, so CreateMessage has to fill
        // `currentMessage` even when it returns false.
        const STATUS status = currentMessage->processResult.status;
        console::Info("{}", EnumName(status));
        ScreenManager::Instance().ShowMessage(Complaint(status));
        return false;
    }
    if (previous) currentMessage->ID = previous->ID;
    return true;
}

void UIMessageCreateScreen::OnSendPressed() {
    if (ProcessMessage()) shareActions->ShareMessage(*currentMessage);
}

void UIMessageCreateScreen::OnTestPressed() {
    // The whole text must match exactly. The test comes before ProcessMessage, so the egg appears
    // whether or not the text makes a playable message.
    if (messageInputField->Text() == kEasterEggText) World::Current().Root().Instantiate(easterEggTemplate);
    // The flag is the one that a list row fills with `isDraft`.
    if (ProcessMessage()) MessageManager::Instance().PlayMessage(currentMessage, true);
}

void UIMessageCreateScreen::OnSavePressed() {
    if (!ProcessMessage()) return;
    MessageManager::Instance().SaveMessage(currentMessage);
    ScreenManager::Instance().Show(POPUPS::MESSAGE, {Localized("MESSAGE_SAVED")});
}

}  // namespace quendale
