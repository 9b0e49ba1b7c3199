#pragma once

#include <set>
#include <string>
#include <string_view>

#include "game/navigation/screen_manager.h"
#include "kit/essentials/scene_singleton.h"
#include "services/messaging_service.h"

namespace quendale {

// Turns requests from outside, push data and links, into actions of the game: a screen, coins, a classic
// category or a secret message.
class DeeplinkManager final : public SceneSingleton<DeeplinkManager> {
public:
    // Acts on every pair, in order.
    static void ProcessPushData(const PushData& data);

    // For the platform's link handler. Throws when a message link does not decipher.
    static void OnDeeplinkReceived(const std::string& url) { Instance()->ProcessDeeplink(url); }
    static std::string CreateMessageURL(std::string_view text);

    // The cipher of message links. Every installation has the key, so it keeps a message from being read
    // at a glance and no more. `Decrypt` throws `std::invalid_argument` for what is no cipher text.
    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view cipherText);

    // A development aid: F1 to F3 try a link of each kind, F4 a pushed category.
    void UpdateDebug(int functionKey);

private:
    static void ProcessScreen(const std::string& name);
    static void ProcessCoins(std::string_view amountText);
    // The gift is paid before its popup opens, so closing it leaves nothing to do.
    static void OnPopupClose(bool /*cancelled*/, const PopupOutput& /*outData*/) {}
    void ProcessCategory(const std::string& id);

    void ProcessDeeplink(const std::string& url);
    // Each passes over a link of another kind.
    void ProcessLink_message(const std::string& url);
    static void ProcessLink_Screen(const std::string& url);
    void ProcessLink_Coins(const std::string& url);

    // The message and coin links of this run, each of which works once.
    std::set<std::string> receivedLinks;
};

}  // namespace quendale
