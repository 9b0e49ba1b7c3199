#pragma once

#include <memory>

#include "engine/motion/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_target.h"
#include "game/puzzle/qd_message.h"

namespace quendale {

// One message in a list. A received one keeps its words masked until it has been solved.
class UIMessageItem final : public Component {
public:
    // Its object's animator has the float "Solved".
    Ref<Button> messageButton;
    Ref<Button> deleteButton;
    // Optional.
    Ref<Button> shareButton;
    Ref<Label> subjectText;
    Ref<Label> messageSolvedText;
    Ref<Label> messageUnsolvedText;
    // A row for drafts needs none.
    Ref<Label> solutionTimeText;
    Ref<Label> dateText;

    // The player has deleted the message, and the row is to go.
    Event<UIMessageItem&> OnDeleted;

    void Setup(std::shared_ptr<QDMessage> shown, bool draft);
    const QDMessage& GetMessage() const { return *message; }

private:
    void OnStart() override;

    void AskToDelete();
    void Delete();

    std::shared_ptr<QDMessage> message;
    bool isDraft = false;
};

}  // namespace quendale
