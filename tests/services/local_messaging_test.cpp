/*
 * Checks the local messaging service, which takes push messages from files in an inbox folder. The
 * tests drop files there, let frames pass with Wait, and look at three things: the messages that
 * reached the subscriber, what is left in the inbox, and what was logged. A file that cannot be
 * taken is renamed with ".damaged" at its end, so it is not tried again.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "services/messaging_service.h"
#include "support/services_test.h"

namespace quendale {
namespace {

namespace fs = std::filesystem;

class LocalMessagingTest : public ServicesTest {
protected:
    void Start() {
        auto& messaging = Service<MessagingService>();
        // Subscribes before the start, so that no message can come before there is someone to hear
        // it.
        messaging.OnMessageReceived.Subscribe(owner,
                                              [this](const PushMessage& each) { received.push_back(each); });
        messaging.Start();
    }

    Tracked owner;
    std::vector<PushMessage> received;
};

TEST_F(LocalMessagingTest, AMessageWaitsForTheStartAndComesOnce) {
    DropPushMessage(dataFolder.Path(),
                    R"({"data": {"SCREEN": "daily", "COINS": 50}, "notification": {"title": "Hi"}})");
    Wait(2);
    Start();
    // Starting delivers nothing by itself; the message comes in a later frame.
    EXPECT_TRUE(received.empty());
    Wait(2);

    ASSERT_EQ(received.size(), 1u);
    // The number 50 arrives as the text "50".
    EXPECT_EQ(received[0].data, (PushData{{"SCREEN", "daily"}, {"COINS", "50"}}));
    EXPECT_EQ(received[0].notification.value().title, "Hi");
    EXPECT_TRUE(is_empty(dataFolder / "inbox"));
}

TEST_F(LocalMessagingTest, BadMessagesAreSetAsideAndHoldNothingUp) {
    Start();
    Wait(1);
    // The first four are refused. The last is taken, which shows that neither data nor a
    // notification is required.
    for (const char* text :
         {"", "[]", R"({"data": [1]})", R"({"notification": 1})", R"({"from": "friend"})"}) {
        DropPushMessage(dataFolder.Path(), text);
    }
    Wait(1);

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].from, "friend");
    // Another second would raise the count above 4 if the damaged files were read again.
    Wait(1);
    EXPECT_EQ(log.Count("is damaged"), 4);
}

TEST_F(LocalMessagingTest, OnlyAShortRegularFileIsReadAndTheRestIsSetAsideUnread) {
    Start();
    Wait(1);
    const fs::path inbox = dataFolder / "inbox";
    const std::string gift = R"({"data": {"COINS": "50"}})";
    WriteFileAtomically(stateFolder / "elsewhere.json", gift);
    fs::create_symlink(stateFolder / "elsewhere.json", inbox / "link.json");
    ASSERT_EQ(mkfifo((inbox / "fifo.json").c_str(), 0600), 0);
    // The spaces go before the closing brace, so the file is still good JSON and only its length,
    // above 65536 bytes, can get it refused.
    WriteFileAtomically(inbox / "long.json",
                        gift.substr(0, gift.size() - 1) + std::string(std::size_t{64} * 1024, ' ') + "}");
    DropPushMessage(dataFolder.Path(), R"({"from": "friend"})");
    Wait(2);

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].from, "friend");
    // Looks at the link itself and not at what it points to.
    for (const char* aside : {"link.json.damaged", "fifo.json.damaged", "long.json.damaged"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(inbox / aside))) << aside;
    // Setting the link aside has left its target alone.
    EXPECT_EQ(ReadFile(stateFolder / "elsewhere.json"), gift);
    EXPECT_EQ(log.Count("not a regular file"), 2);
    EXPECT_EQ(log.Count("longer than 65536 bytes"), 1);
}

TEST_F(LocalMessagingTest, AMessageThatDoesNotParseIsLoggedWithoutItsText) {
    Start();
    Wait(1);
    WriteFileAtomically(dataFolder / "inbox" / "bad\nname.json", "{\"secret\": \x1b[2J");
    Wait(1);

    const std::vector<std::string> errors = log.Lines(console::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr(R"(bad\x0aname.json is damaged (not JSON (at byte )"));
    EXPECT_THAT(errors[0],
                testing::Not(testing::AnyOf(testing::HasSubstr("secret"), testing::HasSubstr("\x1b"))));
}

}  // namespace
}  // namespace quendale
