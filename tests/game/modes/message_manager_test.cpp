/*
 * Brings messages in through deep links and saves, and checks how they are cleaned, numbered and
 * paid for. A linked text passes through the manager into its list of received messages, and
 * solving it as a board pays coins, whose running totals a listener collects.
 */
#include "game/modes/messages/message_manager.h"

#include <gmock/gmock.h>

#include <set>

#include "game/wallet/coins_manager.h"
#include "kit/essentials/save_file.h"
#include "support/game/board_moves.h"
#include "support/game/game_test.h"
#include "support/game/past_games.h"

namespace quendale {
namespace {

class Messages : public GameTest {
protected:
    static MessageManager& Manager() { return MessageManager::Instance(); }
};

TEST_F(Messages, AnOutsideTextIsCutDownToWhatCouldHaveBeenTyped) {
    std::string endless;
    for (int word = 0; word < 100'000; ++word) endless += "echoes ";
    // Text is cut at whole words: eleven times ECHOES with ten spaces makes 76 characters, and a
    // twelfth would make 83. A first word that is too long leaves nothing. The literal after \xFF
    // is split because "be" would otherwise be read as part of the hex number.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"two\r\nlines\tand a \a\xFF"
         "bell",
         "TWO LINES AND A BELL"},
        {endless, "ECHOES ECHOES ECHOES ECHOES ECHOES ECHOES ECHOES ECHOES ECHOES ECHOES ECHOES"},
        {"cut " + std::string(1'000'000, 'x'), "CUT"},
        {std::string(1'000'000, 'x'), ""},
        {"\xC3\xC3\xC3\xC3", ""},
    };
    Start();
    for (const auto& [text, kept] : cases) {
        QDMessages& received = Manager().receivedMessages;
        received.clear();
        Manager().DeepLinkMessage(text);
        Wait(1);
        EXPECT_EQ(received.empty() ? "" : received[0]->GetFullMessage(), kept);
    }
}

TEST_F(Messages, TheCounterNeverRunsBackwardsWhenASolveAlsoBringsALevelUp) {
    // Nine wins are stored, so the solve below is the tenth and brings the level up with it.
    StoreWins(dataFolder.Path(), {{.count = 9}});
    Start();
    std::vector<int> totals;
    const Tracked listener;
    CoinsManager::OnValueChanged->Subscribe(listener, [&](int id, const Ref<SceneObject>&) {
        totals.push_back(CoinsManager::Instance().GetTransactionTotal(id));
    });

    Manager().DeepLinkMessage("hello there");
    SolveBoard(Game(), {"HELLO", "THERE"});
    WaitUntil([&] { return totals.size() == 2; }, 15);
    // Two payments of 10 on top of 101, announced in rising order.
    EXPECT_THAT(totals, testing::ElementsAre(111, 121));
}

TEST_F(Messages, AnUnreadableRecordIsSkippedAndNewIDsStayUnique) {
    Launch();
    // Written after the launch but before the main screen, so that it is in place when the
    // messages are loaded.
    save_file::Write(
        dataFolder.Path() / "messages_manager",
        R"({"ID": 2, "received": ["1||HELLO THERE|0|-1", "torn|record"], "drafts": ["2|Hi|GOOD DAY|0|1,5"]})");
    WaitForScreen("MAIN", 10);
    Manager().DeepLinkMessage("hello there");
    Manager().DeepLinkMessage("hello there");
    Restart();

    std::set<std::string> ids;
    for (const auto& message : Manager().receivedMessages) ids.insert(message->ID);
    ASSERT_EQ(Manager().draftsMessages.size(), 1u);
    ids.insert(Manager().draftsMessages[0]->ID);
    // One stored message, two new ones and the draft. A new message numbered 2 would collide with
    // the draft, and the set would then hold fewer than four.
    EXPECT_EQ(ids.size(), 4u);
}

}  // namespace
}  // namespace quendale
