#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/game_watcher.h"
#include "game/puzzle/qd_message.h"
#include "kit/essentials/save_manager.h"
#include "kit/essentials/singleton.h"

namespace quendale {

using QDMessages = std::vector<std::shared_ptr<QDMessage>>;

// Keeps the secret messages that the player received or saved, numbers new ones and plays them. Only a
// received message pays, and only when it is first solved.
class MessageManager final : public Singleton<MessageManager>, public ISaveable {
public:
    // Both oldest first.
    QDMessages receivedMessages;
    QDMessages draftsMessages;

    void Init() { LoadSave(); }
    static std::string NextID() { return std::to_string(++*_ID); }

    // Whether the text can be played. `message` is made either way, and its `processResult` says why not.
    static bool CreateMessage(std::string_view text, std::shared_ptr<QDMessage>& message);
    static bool CreateMessage(std::string subject, std::string_view text,
                              std::shared_ptr<QDMessage>& message);

    // Files a text from outside among the received messages and plays it. It is first cut down to what the
    // composer would have allowed, and dropped when that hides no word.
    void DeepLinkMessage(std::string_view text);
    // A draft is played as its author's test.
    void PlayMessage(std::shared_ptr<QDMessage> message, bool asDraft);
    bool IsDraft() const { return isDraft; }

    // Replaces the draft with the same id, if there is one.
    void SaveMessage(std::shared_ptr<QDMessage> message);
    void DeleteMessage(const QDMessage& message);

    std::string SaveId() const override { return "messages_manager"; }
    Json Save() const override;

    // Development aids: queue sample phrases, play the next of them, fill both lists, read the lists anew.
    void TestMessage1();
    void PlayNextMessage();
    void TestMessages2();
    void TestMessage3() { LoadSave(); }

private:
    void OnCreateInstance() override;

    void LoadSave();
    GoBack OnDraftTested(QDMessage& message, float seconds);
    FinishPopup OnMessageCompleted(QDMessage& message, float seconds);

    static inline WorldLocal<std::int64_t> _ID;

    GameWatcher watcher;
    std::shared_ptr<QDMessage> currentMessage;
    bool isDraft = false;

    std::size_t testIndex = 0;
    std::vector<std::string> testMessages;
};

}  // namespace quendale
