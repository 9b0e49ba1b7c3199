/*
 * Supplies fixed sample phrases for trying out messages during development, either queued as texts
 * to play one by one or put straight into the two lists. A phrase that does not make a playable
 * message is passed over.
 */
#include <array>
#include <span>

#include "game/modes/messages/message_manager.h"

namespace quendale {
namespace {

constexpr char kSampleSubject[] = "user";
constexpr std::array kSamples{
    "Meet me under the old clock",
    "Don't forget the birthday cake!",
    "The key is in flowerpot no. 3",
    "Congratulations, extraordinary friend",
    "See you soon",
};

void AppendSamples(QDMessages& messages, std::size_t count) {
    // The count must not exceed the number of samples, here five.
    for (const char* text : std::span(kSamples).first(count)) {
        std::shared_ptr<QDMessage> message;
        if (MessageManager::CreateMessage(kSampleSubject, text, message)) messages.push_back(message);
    }
}

}  // namespace

void MessageManager::TestMessage1() {
    testMessages.insert(testMessages.end(), kSamples.begin(), kSamples.begin() + 4);
}

void MessageManager::PlayNextMessage() {
    // One round through the queue at most, so the search ends even if no text can be played, and
    // an empty queue never reaches the remainder by zero. After the last of four texts, (3 + 1) %
    // 4 leads back to the first.
    for (std::size_t tries = 0; tries < testMessages.size(); ++tries) {
        const std::string& text = testMessages[testIndex];
        testIndex = (testIndex + 1) % testMessages.size();
        std::shared_ptr<QDMessage> message;
        if (CreateMessage(kSampleSubject, text, message)) return PlayMessage(message, false);
    }
}

void MessageManager::TestMessages2() {
    AppendSamples(receivedMessages, 5);
    AppendSamples(draftsMessages, 3);
    SaveManager::Instance()->ForceSaveNow();
}

}  // namespace quendale
