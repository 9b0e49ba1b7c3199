/*
 * Reads the device's facts and opens addresses through services looked up on each call, so nothing
 * is cached here.
 */
#include "kit/essentials/native_tools.h"

#include "engine/scene/world.h"
#include "platform/device_facts.h"
#include "platform/text.h"
#include "platform/url_opener.h"

namespace quendale::NativeTools {

std::string GetLanguageCode() {
    // Lower-casing must come before the comparisons: "IW" becomes "iw" and is then answered as
    // "he".
    std::string code = ToLower(Service<DeviceFacts>().language);
    if (code == "iw") return "he";
    if (code == "in") return "id";
    return code;
}

std::string GetCountryCode() {
    return ToLower(Service<DeviceFacts>().country);
}

std::string GetUDIDCode() {
    return Service<DeviceFacts>().deviceId;
}

void OpenAppRater(const std::string& address) {
    Service<UrlOpener>().Open(address);
}

}  // namespace quendale::NativeTools
