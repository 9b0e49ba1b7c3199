/*
 * Fills one row of a message list and answers its buttons. The list calls Setup right after it
 * makes the row, and the clicks later work on the message stored there. Deleting takes three
 * steps: a question to the player, the removal in the MessageManager, and OnDeleted, on which the
 * list destroys the row.
 */
#include "game/screens/messages/ui_message_item.h"

#include <string>
#include <utility>

#include "game/config/sound_manager.h"
#include "game/modes/messages/message_manager.h"
#include "game/navigation/time_text.h"
#include "game/screens/dialogs/confirmation.h"
#include "game/screens/share_actions.h"
#include "kit/localization/localization_manager.h"
#include "platform/ticks.h"

namespace quendale {
namespace {

// "07 / March / 2026"
std::string DateText(LocalTime time) {
    const std::chrono::year_month_day date = DateOf(time);
    const Culture culture = CurrentCulture();
    return fmt::format("{:02} / {} / {:04}", static_cast<unsigned>(date.day()),
                       culture.MonthName(date.month()), static_cast<int>(date.year()));
}

}  // namespace

void UIMessageItem::Setup(std::shared_ptr<QDMessage> shown, bool draft) {
    message = std::move(shown);
    isDraft = draft;

    subjectText->SetText(message->GetSubject());
    subjectText->Object().SetActive(!message->GetSubject().empty());
    messageSolvedText->SetText(message->GetFullMessage());
    // The writer of a draft may read it, so both labels get the full text. A received message
    // shows its coded form here.
    messageUnsolvedText->SetText(isDraft ? message->GetFullMessage() : message->GetCodedMessage());
    dateText->SetText(DateText(FromTicks(message->GetTimestamp())));

    // Only a time above zero counts as solved.
    const bool solved = message->GetSolutionTime() > 0;
    messageButton->Object().Require<Animator>().SetFloat(Macros::ANIMATION_SOLVED, isDraft || solved ? 1 : 0);
    if (!isDraft) solutionTimeText->SetText(solved ? MinutesAndSeconds(message->GetSolutionTime()) : "  -");
}

void UIMessageItem::OnStart() {
    // The message and the flag are read through `this` at the click, so the row plays whatever the
    // latest Setup gave it.
    messageButton->OnClicked.Subscribe(*this,
                                       [this] { MessageManager::Instance().PlayMessage(message, isDraft); });
    deleteButton->OnClicked.Subscribe(*this, &UIMessageItem::AskToDelete);
    if (shareButton)
        shareButton->OnClicked.Subscribe(*this, [this] { shareActions->ShareMessage(*message); });
}

void UIMessageItem::AskToDelete() {
    Confirm(
        Localized("MESSAGE_DELETE_CONFIRM"), "MESSAGE_DELETE_BUTTON",
        [self = Ref(*this)] {
            if (self) self->Delete();
        },
        Agreeing::ThrowsAway);
}

void UIMessageItem::Delete() {
    SoundManager::Instance().Play(SOUND_ID::DELETE_MESSAGE);
    MessageManager::Instance().DeleteMessage(*message);
    // This has to be the last step, because the list destroys the row in its handler.
    OnDeleted.Raise(*this);
}

}  // namespace quendale
