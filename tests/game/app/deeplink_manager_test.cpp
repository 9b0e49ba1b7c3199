/*
 * Feeds links and push data to the DeeplinkManager and checks what they do to coins, messages,
 * screens and log. Links pass through Open, as if the platform had delivered them, and push data
 * goes in as pairs of key and value. Launch is enough for the cipher tests, while the others need
 * the game started to see an effect. Input that can't be used must change nothing, so those tests
 * compare the coins and the screen before and after.
 */
#include "game/app/deeplink_manager.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "game/modes/messages/message_manager.h"
#include "platform/text.h"
#include "support/game/game_test.h"

namespace quendale {
namespace {

using testing::HasSubstr;

const std::string kBase = "https://quendale.example.com/";

class Links : public GameTest {
protected:
    static void Open(const std::string& url) { DeeplinkManager::OnDeeplinkReceived(url); }
};

// The cipher texts come from the product's password and salt, with
//   openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:... -kdfopt salt:... -kdfopt iter:1000 PBKDF2
//   printf TEXT | iconv -t UTF-16LE | openssl enc -aes-128-cbc -K FIRST_HALF -iv SECOND_HALF -base64 -A
TEST_F(Links, TheCipherAgreesWithTheOpensslCommand) {
    const std::string text = "Grüße aus Łódź, 秘密 😀";
    const std::string cipher = "tHB4amGC+hkx6VCSsJc4JCrAUBnZh6cZHpLEaGoWrgS2bc1Kc2JX159FOsx7mI7l";
    Launch();
    EXPECT_EQ(DeeplinkManager::Encrypt(text), cipher);
    EXPECT_EQ(DeeplinkManager::Decrypt(cipher), text);
    // In a query a "+" can arrive as a space, so Decrypt has to take both for the same character.
    EXPECT_EQ(DeeplinkManager::Decrypt(ReplaceAll(cipher, "+", " ")), text);
    // Sixty characters of Base64 are 45 bytes, which isn't a whole number of 16-byte cipher
    // blocks.
    for (const std::string& broken : {std::string("not Base64!"), cipher.substr(0, 60), std::string()}) {
        EXPECT_THROW(DeeplinkManager::Decrypt(broken), std::invalid_argument) << broken;
    }

    // The password is a setting, so the game has to be launched again to take on another.
    Quit();
    settings["link_password"] = "another";
    Launch();
    EXPECT_NE(DeeplinkManager::Encrypt(text), cipher);
}

TEST_F(Links, AMessageLinkDeliversItsMessageOnce) {
    Start();
    const std::string url = DeeplinkManager::CreateMessageURL("secret message on screen for coins");
    // Only the start of the link is compared. The "%2B" in it is a "+" of the Base64 text, escaped
    // for the query.
    EXPECT_THAT(
        url,
        testing::StartsWith(
            kBase + "message?m=wp3XuyOdXJKjqorthc8fir0o7ss2RJTx7VnNQl4Na7lAMCyT7eaUfbYE4vVCdGhESO3I%2BF655"));

    Open(url);
    // The same link again is passed over, so one message arrives and not two.
    Open(url);
    WaitForScreen("GAME");
    const QDMessages& received = MessageManager::Instance().receivedMessages;
    ASSERT_EQ(received.size(), 1u);
    // The message comes out in capitals, whatever case it was written in.
    EXPECT_EQ(received[0]->GetFullMessage(), "SECRET MESSAGE ON SCREEN FOR COINS");
    // Valid Base64, but its three bytes are no full cipher block.
    EXPECT_THROW(Open(kBase + "message?m=AAAA"), std::invalid_argument);
}

TEST_F(Links, ACoinLinkWorksOnceAndAScreenLinkAgain) {
    Start();
    const int before = Coins();
    Open(kBase + "coins?c=25&from=message");
    Open(kBase + "coins?c=25&from=message");
    EXPECT_EQ(Coins(), before + 25);
    // The repeat leaves a line in the log and no coins.
    EXPECT_EQ(log.Count("link received for the second time"), 1);
    // The reward's popup has to be closed before the screens below can be reached.
    Tap("UIRewardCoinsPopUp/*/button");

    // Opening a screen gives nothing away, so the same link may work as often as it comes.
    for (int time = 0; time < 2; ++time) {
        Open(kBase + "screen?s=Secret");
        WaitForScreen("MESSAGE");
        Enter("backButton", "MAIN");
    }
}

TEST_F(Links, AnythingButTheProductsOwnFormIsIgnored) {
    Start();
    const int before = Coins();
    // The right address inside another link's query, a host that merely begins with the right
    // name, a longer path, and values with a valid part inside them. Each resembles a good link in
    // some part, so a search for that part would accept it.
    for (const std::string& url : {
             "https://elsewhere.example.org/?next=" + kBase + "coins?c=50",
             std::string("https://quendale.example.com.example.org/coins?c=50"),
             kBase + "shop/coins?c=50",
             kBase + "coins?c=5coins0",
             kBase + "coins?c=-50",
             kBase + "screen?s=secscreenret",
             kBase + "message?m=",
         }) {
        Open(url);
        // Leaves time for a reward or a change of screen to show, if the link had one after all.
        Wait(0.5);
        EXPECT_EQ(Coins(), before) << url;
        EXPECT_EQ(Screen(), "MAIN") << url;
    }
}

TEST_F(Links, UnusablePushValuesChangeNothingAndUnknownOnesAreReported) {
    Start();
    const int before = Coins();
    // 4294967346 is 2^32 + 50 and would turn into 50 coins if cut to 32 bits. Keys are matched by
    // case, so "coins" is an unknown one and is reported.
    DeeplinkManager::ProcessPushData({{"COINS", "0"},
                                      {"COINS", "ten"},
                                      {"COINS", "4294967346"},
                                      {"MESSAGE", "a b 1234"},
                                      {"SCREEN", "attic"},
                                      {"coins", "50"}});
    Wait(1);
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(Screen(), "MAIN");
    EXPECT_EQ(Popup(), "");
    const std::string reports = nlohmann::json(Journal({{"service", "crashlytics"}})).dump();
    EXPECT_THAT(reports, HasSubstr("WRONG SCREEN DEEPLINK: attic"));
    EXPECT_THAT(reports, HasSubstr("WRONG PUSH VALUES [coins][50]"));
}

TEST_F(Links, PushDataReachesTheLogEscapedAndCut) {
    Start();
    // Eleven characters, three of them control characters, and then 300 more: 311 in all.
    const std::string value = "\x1b]0;owned\x07\n" + std::string(300, 'v');
    DeeplinkManager::ProcessPushData({{"KEY\r\nerror: forged", value}, {"SCREEN", "attic\nMAIN"}});

    // The log keeps 200 characters of the value, which leaves 189 of the "v" after the first
    // eleven. Length is counted before escaping, so the longer \x forms don't use up the
    // allowance.
    EXPECT_TRUE(log.Has(R"([Firebase]   KEY\x0d\x0aerror: forged: \x1b]0;owned\x07\x0a)" +
                        std::string(189, 'v') + "… (311 characters)"));
    EXPECT_TRUE(log.Has(R"(ProcessScreen: attic\x0aMAIN)"));
    // A raw line break would let a value write a log line of its own, and an escape character
    // could command the terminal that shows it. So every line at these two levels is searched for
    // them.
    for (const console::Level level : {console::Level::Info, console::Level::Error}) {
        for (const std::string& line : log.Lines(level))
            EXPECT_EQ(line.find_first_of("\n\r\x1b\x07"), std::string::npos) << line;
    }
}

}  // namespace
}  // namespace quendale
