// What leaves the game at the player's wish: the mail to support and the three kinds of share.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>

#include "engine/render/screen_capture.h"
#include "engine/ui/stage.h"
#include "game/app/controller.h"
#include "game/config/analytics_manager.h"
#include "game/config/firebase_manager.h"
#include "game/config/settings_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/puzzle/qd_message.h"
#include "game/screens/share_actions.h"
#include "kit/essentials/app_info.h"
#include "kit/localization/localization_manager.h"
#include "kit/rating/app_rater.h"
#include "platform/device_facts.h"
#include "platform/enum_name.h"
#include "platform/product_settings.h"
#include "platform/text.h"
#include "platform/url_opener.h"
#include "services/share_sheet.h"

namespace quendale {
namespace {

using FirebaseMacros::SHARE_ORIGIN;

// Lets the share button come up again before the picture is taken.
constexpr float kVictoryPictureDelay = 0.4f;
// In display pixels; a lower display is taken whole.
constexpr float kVictoryPictureHeight = 1400;

// A band across the middle of the display. The path is empty when the picture could not be written.
std::filesystem::path TakeVictoryPicture() {
    const World& world = World::Current();
    const Vec2 display = world.GetDisplay().size;
    const float height = std::min(kVictoryPictureHeight, display.y);
    // Rounded down to a whole pixel. A display 2400 high gives a band from 500 to 1900; one 1280
    // high starts at 0 and is used in full.
    const float bottom = std::floor((display.y - height) / 2);
    std::filesystem::path file = world.CacheFolder() / "shared_img.png";

    DrawList frame;
    // Draws a list of its own, so the picture shows the stage as it is now and the recorder's
    // frame is left alone.
    DrawStage(frame);
    // A failed write is logged and ends in an empty path, so the share itself still goes ahead
    // with its text.
    try {
        Service<ScreenCapture>().SavePng(frame, {{0, bottom}, {display.x, bottom + height}}, file);
    } catch (const std::exception& error) {
        console::Error("The victory picture could not be saved: {}", error.what());
        return {};
    }
    console::Info("{}", file.string());
    return file;
}

// Called with the finished link, or with an empty one when it could not be made. The player is
// then told, and nothing is logged as sent or shared.
void ShareMessageLink(const std::string& link) {
    if (link.empty()) {
        constexpr char kNoLink[] = "ERROR CREATING DYNAMIC LINK";
        console::Info("{}", kNoLink);
        return ScreenManager::Instance().ShowMessage(kNoLink);
    }
    GameAnalytics().LogMessageStatus(FirebaseMacros::MESSAGE_ACTION::SENT);
    GameAnalytics().LogShare(SHARE_ORIGIN::MESSAGE);
    Service<ShareSheet>().Share({.text = Localized("SHARE_MESSAGE") + "\n\n" + link,
                                 .title = "Quendale Message",
                                 .subject = "Quendale Game"});
}

}  // namespace

// Screens reach these through `shareActions`, without knowing the controller. The victory share is
// wrapped because it needs the instance that holds the running routine; the others are static.
void Controller::ConnectShareActions() {
    *shareActions = {
        .ContactUs = ContactUs,
        .ShareApp = ShareApp,
        .ShareVictoryScreen = [](const std::string& time) { Instance().ShareVictoryScreen(time); },
        .ShareMessage = ShareMessage};
}

// Puts the language, platform, version and system facts into the body, so that support has them
// even if the player adds nothing. The subject repeats the platform and version.
void Controller::ContactUs() {
    const DeviceFacts& device = Service<DeviceFacts>();
    const std::string_view platform = EnumName(device.platform);
    const std::string subject =
        fmt::format("[Tarnwick] Platform:{} - Version: {}", platform, device.applicationVersion);
    const std::string body = fmt::format(
        "Some information to help us get to your issue:\n\n"
        "Game Language: {}\nPlatform: {}\nApp Version: {}\nSystem Info: {}",
        SettingsManager::Instance().language, platform, device.applicationVersion, AppInfo::SystemInfo());
    GameAnalytics().LogEvent(FirebaseMacros::EVENT_CONTACT_US);
    // Opened last, after the event is logged, because the link may hand the screen over to a mail
    // app.
    Service<UrlOpener>().Open(MailLink(Service<ProductSettings>().supportAddress, subject, body));
}

void Controller::ShareApp() {
    const std::string invitation = Localized("SHARE_APP_CONTENT");
    const std::string title = Localized("SHARE_APP_TITLE");
    GameAnalytics().LogShare(SHARE_ORIGIN::SETTINGS);
    console::Info("Share App: {}", invitation);
    Service<ShareSheet>().Share(
        {.text = invitation + "\n\n " + AppInfo::ShareLink(), .title = title, .subject = title});
}

void Controller::ShareVictoryScreen(const std::string& timeText) {
    // Presses made while the routine is still waiting or sharing are dropped, not queued, so one
    // picture file is not written twice at once.
    if (!_Sharing.Running()) _Sharing = StartRoutine(ShareVictory(timeText));
}

// The text is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine Controller::ShareVictory(std::string timeText) {
    co_await Seconds(kVictoryPictureDelay);
    // Waits for the frame to end, so that the stage is not captured halfway through its updates.
    co_await EndOfFrame();
    const std::filesystem::path picture = TakeVictoryPicture();
    GameAnalytics().LogShare(SHARE_ORIGIN::FINISH);
    Service<ShareSheet>().Share({.text = Localized("SHARE_VICTORY_TEXT", timeText) + "\n" + AppInfo::AppID(),
                                 .title = Localized("SHARE_VICTORY_TITLE"),
                                 .subject = Localized("SHARE_VICTORY_SUBJECT"),
                                 .file = picture});
}

// The link comes back through ShareMessageLink, so the share sheet opens from there and not from
// this call.
void Controller::ShareMessage(const QDMessage& message) {
    FirebaseManager::Instance().CreateMessageDynamicLink(message.GetFullMessage(), ShareMessageLink);
}

std::string Controller::MyEscapeURL(std::string_view url) {
    return EscapeUrl(url);
}

std::string Controller::SmartEscapeURL(std::string_view url) {
    return AppRater::SmartEscapeURL(url);
}

}  // namespace quendale
