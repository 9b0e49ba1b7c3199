/*
 * Builds the requests to the score backend, complete but for the token's header. Each constructor
 * gathers its data as JSON and hands it to Post, which adds the address and the kind of token
 * needed. Those kinds form a chain: registering needs none, starting a session needs the device's
 * token, and sending a score needs the session's.
 */
#include "game/backend/service_request.h"

#include <array>
#include <cmath>

#include "engine/scene/record.h"
#include "engine/scene/world.h"
#include "kit/essentials/app_info.h"
#include "kit/essentials/native_tools.h"
#include "platform/device_facts.h"
#include "platform/product_settings.h"

namespace quendale {
namespace {

// Members not named here keep their defaults, so a new request is a waiting POST without retries.
// The body is JSON on one line; bytes that are not valid UTF-8 are replaced, where the default
// handler would make dump throw.
BaseServiceRequest Post(APIEndpoint endpoint, TokenType token, const Json& data) {
    return {.ServiceType = endpoint,
            .TokenType = token,
            .URL = LinkOf(endpoint),
            .RawData = data.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Json SVRegisterDeviceData() {
    return {{"app_version", AppInfo::AppVersionMajorMinor()},
            {"app_platform", AppInfo::AppPlatform},
            {"device_udid", NativeTools::GetUDIDCode()},
            {"app_id", "Quendale"}};
}

Json SVStartSessionData(const std::string& locale) {
    const DeviceFacts& device = Service<DeviceFacts>();
    // The size goes out as whole numbers in text: a width of 1079.6 becomes "1080".
    const Vec2 screen = World::Current().GetDisplay().size;
    return {{"network_status", "wifi"},
            {"device_model", device.model},
            {"device_vendor", device.graphicsVendor},
            {"screen_width", std::to_string(std::lround(screen.x))},
            {"os_version", device.operatingSystem},
            {"locale", locale},
            {"screen_height", std::to_string(std::lround(screen.y))},
            {"os_name", device.operatingSystem}};
}

Json PostScoreData(const SVPostScoreData& score) {
    return {{"board_id", score.board_id},
            {"game_mode", score.game_mode},
            {"time", score.time},
            {"success", score.success},
            {"stars", score.stars},
            {"hint_letter", score.hint_letter},
            {"hint_bomb", score.hint_bomb},
            {"hint_fan", score.hint_fan},
            {"language", score.language},
            {"platform", score.platform},
            {"is_debug", false}};
}

}  // namespace

SVRegisterDevice::SVRegisterDevice()
    : BaseServiceRequest(Post(APIEndpoint::RegisterDevice, TokenType::NONE, SVRegisterDeviceData())) {}

SVStartSession::SVStartSession(const std::string& locale)
    : BaseServiceRequest(Post(APIEndpoint::StartSession, TokenType::DEVICE, SVStartSessionData(locale))) {}

SVPostScore::SVPostScore(const SVPostScoreData& score)
    : BaseServiceRequest(Post(APIEndpoint::SendScore, TokenType::SESSION, PostScoreData(score))) {}

std::string LinkOf(APIEndpoint endpoint) {
    // Indexed by the number of the APIEndpoint, so both must keep the same order. An endpoint
    // without a path here makes at() throw.
    static constexpr std::array kPaths{"/auth/registerdevice/", "/auth/startsession/",
                                       "/game/ombrelle/log/score"};
    std::string base = Service<ProductSettings>().backendUrl;
    // Leaves before a path is added, since a path alone would no longer read as "no backend".
    if (base.empty()) return {};
    // The paths begin with a slash: a base that ends in "/api/" gives "/api/auth/startsession/",
    // not a doubled slash.
    if (base.ends_with('/')) base.pop_back();
    return base + kPaths.at(static_cast<std::size_t>(endpoint));
}

}  // namespace quendale
