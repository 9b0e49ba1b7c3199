/*
 * Turns texts into playable messages, keeps received ones and drafts in two lists, and plays them
 * through a game watcher. A text from outside is cut to the composer's limit, filed as received
 * and played at once. When a game is finished, the callback given to the watcher records the time,
 * pays for the first solve of a received message, saves, and returns what follows: the way back
 * for a draft, a finish popup otherwise. The id counter and both lists are stored together.
 */
#include "game/modes/messages/message_manager.h"

#include <algorithm>
#include <utility>

#include "game/config/analytics_manager.h"
#include "game/modes/result_time.h"
#include "game/navigation/screen_manager.h"
#include "game/progress/statistics_manager.h"
#include "game/puzzle/puzzle_hooks.h"
#include "game/wallet/coins_manager.h"
#include "platform/printable.h"
#include "platform/ticks.h"
#include "platform/utf8.h"

namespace quendale {
namespace {

using FirebaseMacros::MESSAGE_ACTION;

constexpr float kBackFromTestDelay = 2;

// One printable line within the composer's limit. A word that the limit would cut goes whole.
std::string AsIfTyped(std::string_view text) {
    std::u32string letters = PrintableLetters(text);
    if (letters.size() > QDMessage::MAX_MESSAGE_CHARACTERS) {
        // The search includes the letter just past the limit, so a word that ends exactly there is
        // kept. "Hello brave world" has blanks at 5 and 11: a limit of 11 would leave "Hello
        // brave", a limit of 10 only "Hello". Without a blank nothing is left.
        const std::size_t lastBlank = letters.rfind(U' ', QDMessage::MAX_MESSAGE_CHARACTERS);
        letters.resize(lastBlank == std::u32string::npos ? 0 : lastBlank);
    }
    return utf8::Encode(letters);
}

QDMessages::iterator FindByID(QDMessages& messages, const std::string& id) {
    return std::ranges::find(messages, id, [](const auto& message) { return message->ID; });
}

bool Remove(QDMessages& messages, const std::string& id) {
    const auto found = FindByID(messages, id);
    if (found == messages.end()) return false;
    messages.erase(found);
    return true;
}

Json ToRecords(const QDMessages& messages) {
    Json records = Json::array();
    for (const auto& message : messages) records.push_back(message->Save());
    return records;
}

QDMessages FromRecords(const SaveNode& records) {
    QDMessages messages;
    for (const std::string& record : records.AsTexts()) {
        auto message = std::make_shared<QDMessage>();
        // A record that fails to load is left out, and the others keep their order.
        if (message->Load(record)) messages.push_back(std::move(message));
    }
    return messages;
}

}  // namespace

void MessageManager::OnCreateInstance() {
    SaveManager::Instance()->Register(*this);
    // Ids asked for through this hook come from the same saved counter.
    puzzleHooks->nextMessageID = NextID;
}

bool MessageManager::CreateMessage(std::string_view text, std::shared_ptr<QDMessage>& message) {
    return CreateMessage({}, text, message);
}

bool MessageManager::CreateMessage(std::string subject, std::string_view text,
                                   std::shared_ptr<QDMessage>& message) {
    message = std::make_shared<QDMessage>(text);
    message->SetSubject(std::move(subject));
    message->SetTimestamp(ToTicks(LocalNow()));
    return message->ProcessMessage().status == QDMessageValidationInfo::STATUS::SUCCESS;
}

void MessageManager::DeepLinkMessage(std::string_view text) {
    std::shared_ptr<QDMessage> message;
    // A text that cannot be played ends here, before the list or the screen is touched.
    if (!CreateMessage(AsIfTyped(text), message)) return;
    receivedMessages.push_back(message);
    ScreenManager::Instance().PrepareForDeeplink();
    PlayMessage(message, false);
    GameAnalytics().LogMessageStatus(MESSAGE_ACTION::RECEIVED);
}

void MessageManager::PlayMessage(std::shared_ptr<QDMessage> message, bool asDraft) {
    // The callback holds its own pointer, so the message outlives its removal from the lists
    // during the game.
    const auto onFinished = [this, message, asDraft](const GameEventArgs& result) {
        // Both results are wrapped by hand, because the two branches return different types and
        // the conditional needs a common one.
        WhatFollows follows = asDraft ? WhatFollows(OnDraftTested(*message, result.time))
                                      : WhatFollows(OnMessageCompleted(*message, result.time));
        // Only now does the message hold its new time, so saving earlier would store the old one.
        SaveManager::Instance()->Save(*this);
        return follows;
    };
    // The game has to start before the pointer is moved away below, which leaves it null.
    watcher.Start(message->GetBoard(), GAME_MODE::MESSAGE, onFinished, message);
    currentMessage = std::move(message);
    isDraft = asDraft;
    if (asDraft) GameAnalytics().LogMessageStatus(MESSAGE_ACTION::TESTED);
}

GoBack MessageManager::OnDraftTested(QDMessage& message, float seconds) {
    // The latest test counts, even when it was slower than an earlier one.
    message.SetSolutionTime(seconds);
    return {.delay = kBackFromTestDelay};
}

FinishPopup MessageManager::OnMessageCompleted(QDMessage& message, float seconds) {
    // First, since a level-up's coins are shown before the solve's, and the counter must not run backwards.
    StatisticsManager::Instance()->LogGameInfo("MESSAGE", "", WholeMilliseconds(seconds), true, 0);

    // A negative time marks an unsolved message, so it is read before the new time is set. Solves
    // in 40, 55 and 30 seconds store 40, 40 and 30; only the first pays, and the popup shows each
    // run's own time.
    const bool firstSolve = message.GetSolutionTime() < 0;
    // Before the payment, which saves: no file may hold the coins and a message that is still unsolved.
    message.SetSolutionTime(firstSolve ? seconds : std::min(seconds, message.GetSolutionTime()));
    const int transaction = firstSolve
                                ? CoinsManager::Instance().AddCoins(*CoinsManager::coinsPerMessageSolved)
                                : CoinsManager::kNoTransaction;

    return {.data = {.type = FINISH_FROM::MESSAGE,
                     .timeReadable = ReadableTime(seconds),
                     .transactionID = transaction,
                     .messageText = message.GetFullMessage()},
            .choices = {.next = [] { ScreenManager::Instance().BackToCreateMessage(); },
                        .retry = [this] { PlayMessage(currentMessage, isDraft); }}};
}

void MessageManager::SaveMessage(std::shared_ptr<QDMessage> message) {
    console::Info("SaveMessage:{}", message->ID);
    // A replaced draft keeps its place in the list.
    if (const auto earlier = FindByID(draftsMessages, message->ID); earlier != draftsMessages.end()) {
        *earlier = std::move(message);
        return;
    }
    draftsMessages.push_back(std::move(message));
    SaveManager::Instance()->ForceSaveNow();
    GameAnalytics().LogMessageStatus(MESSAGE_ACTION::ARCHIVED);
}

void MessageManager::DeleteMessage(const QDMessage& message) {
    // A copy, as the list may be the message's last owner.
    const std::string id = message.ID;
    if (Remove(receivedMessages, id)) GameAnalytics().LogMessageStatus(MESSAGE_ACTION::RECEIVED_DELETED);
    if (Remove(draftsMessages, id)) GameAnalytics().LogMessageStatus(MESSAGE_ACTION::ARCHIVE_DELETED);
}

Json MessageManager::Save() const {
    return {{"ID", *_ID}, {"received", ToRecords(receivedMessages)}, {"drafts", ToRecords(draftsMessages)}};
}

void MessageManager::LoadSave() {
    const std::optional<SaveNode> record = SaveManager::LoadSave(*this);
    // Without a record the counter and the lists stay as they are; with one, both lists are
    // replaced whole, not merged.
    if (!record) return;
    *_ID = (*record)["ID"].AsInt();
    receivedMessages = FromRecords((*record)["received"]);
    draftsMessages = FromRecords((*record)["drafts"]);
}

}  // namespace quendale
