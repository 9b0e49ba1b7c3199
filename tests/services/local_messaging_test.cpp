#include <gmock/gmock.h>

#include "services/messaging_service.h"
#include "support/services_test.h"

namespace quendale {
namespace {

class LocalMessagingTest : public ServicesTest {
protected:
    void Start() {
        auto& messaging = Service<MessagingService>();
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
    EXPECT_TRUE(received.empty());
    Wait(2);

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].data, (PushData{{"SCREEN", "daily"}, {"COINS", "50"}}));
    EXPECT_EQ(received[0].notification.value().title, "Hi");
    EXPECT_TRUE(is_empty(dataFolder / "inbox"));
}

TEST_F(LocalMessagingTest, BadMessagesAreSetAsideAndHoldNothingUp) {
    Start();
    Wait(1);
    for (const char* text :
         {"", "[]", R"({"data": [1]})", R"({"notification": 1})", R"({"from": "friend"})"}) {
        DropPushMessage(dataFolder.Path(), text);
    }
    Wait(1);

    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].from, "friend");
    Wait(1);
    EXPECT_EQ(log.Count("is damaged"), 4);
}

}  // namespace
}  // namespace quendale
