/*
 * Drives FirebaseManager through simulated frames and time: the dependency check and its status,
 * the first-session stamp, the connection property, and the way of push messages from messaging to
 * the routing hook. The tests steer it through the fixture's fakes and read the results back from
 * the journal, the log and the routed list. Launch only creates the managers, so frames or waiting
 * must follow before the results of a start can be seen.
 */
#include "game/config/firebase_manager.h"

#include <gmock/gmock.h>

#include "game/config/shell_test.h"
#include "game/config/start_up.h"

namespace quendale {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using STATUS = FirebaseManager::STATUS;

constexpr char kCoinsMessage[] = R"({"data": {"COINS": "50"}})";

class Firebase : public ShellTest {
protected:
    std::vector<std::string> Property(const std::string& name) const {
        std::vector<std::string> values;
        // The filter names no service, and the values keep the order of the journal, so a test can
        // check a sequence of changes.
        for (const auto& line : Journal({{"call", "user_property"}, {"name", name}})) {
            values.push_back(line["params"]["value"]);
        }
        return values;
    }

    void LaunchWithMessaging() {
        // The record must be on disk before Launch, because the managers read it as they start.
        // With the permission already shown, messaging gets set up without a call to
        // SetupMessaging.
        StoreRecord("settings_manager", "{showed_push_permission:true}");
        Launch();
        Frames(3);
    }

    static void Deliver(PushData data) {
        Service<MessagingService>().OnMessageReceived.Raise(PushMessage{.data = std::move(data)});
    }
};

TEST_F(Firebase, ACheckThatFailsOrThrowsEndsInErrorAndSetsNothing) {
    sessions = 1;
    dependencies->status = DependencyStatus::UnavailableDisabled;
    for (const bool throws : {false, true}) {
        dependencies->throws = throws;
        Relaunch();
        // Right after the launch no frame has run, so the check cannot have ended yet.
        EXPECT_EQ(*FirebaseManager::Status, STATUS::INITIALIZING);
        Frames(3);
        EXPECT_EQ(*FirebaseManager::Status, STATUS::ERROR);
        FirebaseManager::Instance().SetUserPropertyIDFA(true);
    }
    // The journal of both rounds is one log. Only the round that returns a bad status writes this
    // line, and the one that throws adds no second.
    EXPECT_EQ(log.Count("Could not resolve all Firebase dependencies: UnavailableDisabled"), 1);
    EXPECT_THAT(Journal({{"service", "firebase"}}), IsEmpty());
}

TEST_F(Firebase, OnlyTheFirstSessionIsStampedWhicheverIsReadyFirst) {
    Launch();
    Frames(3);
    EXPECT_EQ(*FirebaseManager::Status, STATUS::OK);
    // Here Firebase is ready first and the session count comes later. The loop below has it the
    // other way round, with the count known before the launch.
    sessions = 1;
    // A fixed wall clock makes the stamped value predictable.
    world->SetWallClock(UtcTime{});
    world->Tick(0);
    EXPECT_THAT(Property("FIRST_SESSION_TIMESTAMP"), ElementsAre("116444736000000000"));

    for (const int count : {1, 2}) {
        sessions = count;
        Relaunch();
        Frames(3);
        // The journal outlives a relaunch. Count 1 adds a second stamp to the one from above, and
        // count 2 adds none, so the size is 2 after both rounds.
        EXPECT_EQ(Property("FIRST_SESSION_TIMESTAMP").size(), 2u);
    }
}

TEST_F(Firebase, TheConnectionPropertyFollowsTheProbe) {
    product->probeUrl = "https://probe.example.com/";
    Launch();
    Wait(1);
    // Until an answer is set the probe fails, which gives "offline". The 204 reply turns it to
    // "online".
    http->answer = [](const HttpRequest&) { return FakeHttpClient::Reply(204); };
    Wait(3);
    EXPECT_THAT(Property("connection"), ElementsAre("offline", "online"));
}

TEST_F(Firebase, PushMessagesWaitUntilMessagingIsSetUpAndAreRoutedOnce) {
    Launch();
    *gameInitialized = true;
    DropPushMessage(dataFolder.Path(), kCoinsMessage);
    Wait(2);
    EXPECT_THAT(routed, IsEmpty());

    FirebaseManager::Instance().SetupMessaging();
    // The second call must not subscribe again. The two log lines counted below are the dropped
    // message and the empty one, and a double subscription would add more.
    FirebaseManager::Instance().SetupMessaging();
    Wait(1);
    // A message without data is logged but not routed.
    Deliver({});
    EXPECT_THAT(routed, ElementsAre(PushData{{"COINS", "50"}}));
    EXPECT_EQ(log.Count("[Firebase] Received a new message"), 2);
}

TEST_F(Firebase, DataThatComesDuringStartUpIsPendingForThreeSecondsEach) {
    LaunchWithMessaging();
    Deliver({{"COINS", "1"}});
    Wait(1);
    Deliver({{"COINS", "2"}});
    *gameInitialized = true;
    // The first message came at 0 s and is due at 3 s, the second came at 1 s and is due at 4 s.
    // The checks fall at 2.9 s (none routed), 3.1 s (one) and 4.1 s (both), and the link stays
    // pending until the last one has gone.
    Wait(1.9);
    EXPECT_THAT(routed, IsEmpty());

    Wait(0.2);
    EXPECT_EQ(routed.size(), 1u);
    EXPECT_TRUE(FirebaseManager::Instance().IsDeeplinkPending());
    Wait(1);
    EXPECT_EQ(routed.size(), 2u);
    EXPECT_FALSE(FirebaseManager::Instance().IsDeeplinkPending());
}

TEST_F(Firebase, DataIsNeverRoutedIntoAHalfStartedGame) {
    LaunchWithMessaging();
    Deliver({{"COINS", "1"}});
    // Five seconds are more than the pending time, so from here on only the uninitialized game
    // holds the message back.
    Wait(5);
    EXPECT_THAT(routed, IsEmpty());
    *gameInitialized = true;
    Frames();
    EXPECT_THAT(routed, IsEmpty()) << "the title is shown at the end of this frame";
    Frames();
    EXPECT_EQ(routed.size(), 1u);
}

TEST_F(Firebase, AskingForAMessageLinkIsAnsweredWithAnEmptyOne) {
    Launch();
    std::optional<std::string> answer;
    FirebaseManager::Instance().CreateMessageDynamicLink("hello",
                                                         [&](const std::string& link) { answer = link; });
    // The callback is not run inside the call but in the next frame. The optional tells "not
    // answered yet" from an answer that is empty.
    EXPECT_FALSE(answer);
    Frames();
    EXPECT_EQ(answer, "");
}

TEST_F(Firebase, WhatAMessageSaysReachesTheLogEscapedAndCut) {
    LaunchWithMessaging();
    // The escape character counts as one, so the body has 1 + 3 + 300 = 304 characters. The log
    // shows the first 200 of them, the 4 of the prefix and 196 times 'b', and only then are
    // control characters written out as \x1b.
    const std::string body = "\x1b[2J" + std::string(300, 'b');
    Service<MessagingService>().OnMessageReceived.Raise(PushMessage{
        .notification = PushNotification{.title = "Hi\r\nthere", .body = body, .androidChannelId = "c\x7f"},
        .from = "a\nb",
        .link = "x\u2028y"});

    EXPECT_TRUE(log.Has(R"([Firebase] title: Hi\x0d\x0athere)"));
    EXPECT_TRUE(log.Has(R"([Firebase] body: \x1b[2J)" + std::string(196, 'b') + "… (304 characters)"));
    EXPECT_TRUE(log.Has(R"([Firebase] android channel_id: c\x7f)"));
    EXPECT_TRUE(log.Has(R"([Firebase] from: a\x0ab)"));
    EXPECT_TRUE(log.Has(R"([Firebase] link: x\u2028y)"));
}

}  // namespace
}  // namespace quendale
