/*
 * Turns what reaches the game from outside, push data and links alike, into actions: opening a
 * screen, giving coins, showing a message or opening a classic category. Both kinds are taken
 * apart first and then largely share the same handlers. Message and coin links are noted in
 * `receivedLinks` and refused when they come again, while screen links may be repeated. A move to
 * another screen or category gives up the running game first.
 */
#include "game/app/deeplink_manager.h"

#include <algorithm>
#include <array>
#include <optional>

#include "game/config/firebase_macros.h"
#include "game/config/macros_addresses.h"
#include "game/modes/messages/message_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/play/game_manager.h"
#include "game/screens/classic/ui_classic_item.h"
#include "game/wallet/coins_manager.h"
#include "kit/essentials/component_ext.h"
#include "kit/localization/localization_manager.h"
#include "platform/printable.h"
#include "platform/text.h"
#include "services/crash_report_service.h"

namespace quendale {
namespace {

// The classic list's time to come in.
constexpr float kOpenCategoryDelay = 0.75f;
// Counted in the link's own characters, before unescaping: a value of "5" is passed over, "50"
// goes through.
constexpr std::size_t kShortestLinkValue = 2;

// Pairs a name with a member function of ScreenManager, so a new destination needs only a row in
// the table.
struct Destination {
    std::string_view name;
    void (ScreenManager::*open)();
};

// The incoming name is put into lower case before the search, so a name here must be in lower case
// to be found.
constexpr std::array<Destination, 5> kDestinations{{
    {Macros::MAIN_CAMPAIGN, &ScreenManager::GoToCampaign},
    {Macros::MAIN_CLASSIC, &ScreenManager::GoToClassic},
    {Macros::MAIN_DAILY, &ScreenManager::GoToDaily},
    {Macros::MAIN_MESSAGE, &ScreenManager::GoToMessage},
    {Macros::MAIN_SETTINGS, &ScreenManager::GoToSettings},
}};

// There will be no way back to the board. A game that has just ended gives up the popup that was to follow.
void AbandonGame() {
    GameManager& game = GameManager::Instance();
    // The screen is tested as well because a finished game is no longer in progress while its
    // board is still on show.
    if (game.IsGameInProgress() || ScreenManager::Instance().GetCurrentScreen() == SCREENS::GAME)
        game.CancelGame();
}

// The value in a link of the form base + path + "?x=" + value, up to any further parameter or fragment.
std::optional<std::string> LinkValue(std::string_view url, std::string_view path,
                                     std::string_view parameter) {
    const std::string head = fmt::format("{}{}{}", Macros::DeepLinkBase(), path, parameter);
    // The whole head must match from the first character. A link for another path gives nothing,
    // which lets each handler try every link.
    if (!url.starts_with(head)) return std::nullopt;
    url.remove_prefix(head.size());
    // For "daily&x=1" this leaves "daily"; without a further mark the rest of the link is taken.
    // Cutting comes before unescaping, so an escaped "&" inside the value survives.
    const std::string_view value = url.substr(0, url.find_first_of("&#"));
    if (value.size() < kShortestLinkValue) return std::nullopt;
    return UnescapeUrl(value);
}

}  // namespace

// One push may carry several entries. Each is handled by itself, and an unknown key is reported
// without stopping the rest.
void DeeplinkManager::ProcessPushData(const PushData& data) {
    console::Info("[Firebase] data:");
    for (const auto& [key, value] : data) {
        console::Info("[Firebase]   {}: {}", ForLog(key), ForLog(value));
        if (key == FirebaseMacros::PUSH_COINS) {
            ProcessCoins(value);
        } else if (key == FirebaseMacros::PUSH_SCREEN) {
            ProcessScreen(value);
        } else if (key == FirebaseMacros::PUSH_MESSAGE) {
            MessageManager::Instance().DeepLinkMessage(value);
        } else if (key == FirebaseMacros::PUSH_CATEGORY) {
            Instance()->ProcessCategory(value);
        } else {
            Service<CrashReportService>().Log(fmt::format("WRONG PUSH VALUES [{}][{}]", key, value));
        }
    }
}

void DeeplinkManager::ProcessScreen(const std::string& name) {
    console::Info("ProcessScreen: {}", ForLog(name));
    const auto destination = std::ranges::find(kDestinations, ToLower(name), &Destination::name);
    // An unknown name returns before AbandonGame, so a wrong link does not cost the player a
    // running game.
    if (destination == kDestinations.end())
        return Service<CrashReportService>().Log("WRONG SCREEN DEEPLINK: " + name);
    AbandonGame();
    (ScreenManager::Instance().*destination->open)();
}

void DeeplinkManager::ProcessCoins(std::string_view amountText) {
    // Text that is not a number counts as 0 and is dropped together with zero and negative
    // amounts.
    const int amount = ParseInt(amountText).value_or(0);
    if (amount <= 0) return;

    ScreenManager& screens = ScreenManager::Instance();
    // An open popup takes no new values, so an earlier gift makes way.
    if (screens.GetCurrentPopup() == POPUPS::REWARDED_COINS) screens.ClosePopup({.canceled = true});
    const int transaction = CoinsManager::Instance().AddCoins(amount);
    screens.Show(POPUPS::REWARDED_COINS, {amount, transaction, Localized("COINS_PUSH_REWARD")}, OnPopupClose);
}

void DeeplinkManager::ProcessCategory(const std::string& id) {
    AbandonGame();
    ScreenManager::Instance().GoToClassic();
    // Holds its own copy of the id, since it runs after this call has returned. By then the player
    // may have left the classic list, so the screen is checked again.
    const auto open = [id] {
        if (ScreenManager::Instance().GetCurrentScreen() == SCREENS::CLASSIC)
            UIClassicItem::openCategory->Raise(id);
    };
    ComponentExt::DelayedInvoke(*this, open, kOpenCategoryDelay);
}

void DeeplinkManager::ProcessDeeplink(const std::string& url) {
    if (receivedLinks.contains(url)) {
        console::Error("link received for the second time in the same session: {}\nShould be discarded?",
                       ForLog(url));
        return;
    }
    console::Info("Received dynamic link: {}", ForLog(url));
    // Each of the three looks for its own form of link and returns quietly when it does not fit.
    ProcessLink_message(url);
    ProcessLink_Screen(url);
    ProcessLink_Coins(url);
}

void DeeplinkManager::ProcessLink_message(const std::string& url) {
    const auto cipherText = LinkValue(url, Macros::DeepLinkMessage, Macros::DeepLinkMessageArgs);
    if (!cipherText) return;
    // Noted before the message is handled, so the link is used up even if the handling fails.
    receivedLinks.insert(url);
    MessageManager::Instance().DeepLinkMessage(Decrypt(*cipherText));
}

void DeeplinkManager::ProcessLink_Screen(const std::string& url) {
    if (const auto name = LinkValue(url, Macros::DeepLinkScreen, Macros::DeepLinkScreenArgs))
        ProcessScreen(*name);
}

void DeeplinkManager::ProcessLink_Coins(const std::string& url) {
    const auto amount = LinkValue(url, Macros::DeepLinkCoins, Macros::DeepLinkCoinsArgs);
    if (!amount) return;
    receivedLinks.insert(url);
    ProcessCoins(*amount);
}

// Function keys 1 to 4 send sample input along the same path as real links and pushes. Key 3
// therefore gives its 50 coins only once while the link is remembered; key 2 works each time.
void DeeplinkManager::UpdateDebug(int functionKey) {
    using namespace Macros;
    if (functionKey == 1) ProcessDeeplink(CreateMessageURL("See you soon"));
    if (functionKey == 2) ProcessDeeplink(DeepLinkBase() + DeepLinkScreen + DeepLinkScreenArgs + "daily");
    if (functionKey == 3) ProcessDeeplink(DeepLinkBase() + DeepLinkCoins + DeepLinkCoinsArgs + "50");
    if (functionKey == 4) ProcessPushData({{FirebaseMacros::PUSH_CATEGORY, "20"}});
}

std::string DeeplinkManager::CreateMessageURL(std::string_view text) {
    using namespace Macros;
    // Encrypted first and escaped after; reading undoes this in reverse, with LinkValue unescaping
    // and ProcessLink_message decrypting. Escaping also keeps an "&" or "#" in the cipher text
    // from ending the value early.
    return DeepLinkBase() + DeepLinkMessage + DeepLinkMessageArgs + EscapeUrl(Encrypt(text));
}

}  // namespace quendale
