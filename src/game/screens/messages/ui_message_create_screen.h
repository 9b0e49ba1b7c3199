#pragma once

#include <cstddef>
#include <memory>

#include "engine/ui/input_field.h"
#include "game/navigation/ui_screen.h"
#include "game/puzzle/qd_message.h"

namespace quendale {

// The composer: the player writes a subject and a phrase, and sends, tests or saves them.
class UIMessageCreateScreen final : public UIDefaultScreen {
public:
    Ref<InputField> subjectInputField;
    Ref<InputField> messageInputField;
    Ref<Button> sendButton;
    Ref<Button> saveButton;
    Ref<Button> testButton;
    Ref<Label> subjectLength;
    Ref<Label> messageLength;
    ObjectTemplate easterEggTemplate;

    // The subject stays between visits, the phrase only on a way back.
    void Show(bool back, bool immediate, Completion callback) override;

private:
    void OnStarted() override { Setup(); }

    void Setup();
    void LimitAndCount(InputField& field, Label& counter, std::size_t limit);
    // Makes `currentMessage` from the fields, or tells the player why it cannot be played.
    bool ProcessMessage();
    void OnSendPressed();
    void OnTestPressed();
    void OnSavePressed();

    // Each one passes its id on to the next, so that saving twice in one visit keeps one draft.
    std::shared_ptr<QDMessage> currentMessage;
};

}  // namespace quendale
