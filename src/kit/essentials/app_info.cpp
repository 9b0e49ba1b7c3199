#include "kit/essentials/app_info.h"

#include "engine/scene/world.h"
#include "kit/essentials/native_tools.h"
#include "platform/device_facts.h"
#include "platform/product_settings.h"
#include "platform/text.h"

namespace quendale::AppInfo {

std::string AppVersionMajorMinor() {
    const std::vector<std::string> parts = Split(Service<DeviceFacts>().applicationVersion, '.');
    return Join(parts | std::views::take(2), ".");
}

std::string AppID() {
    return Service<ProductSettings>().storeLink;
}

std::string ShareLink() {
    return Service<ProductSettings>().shareLink;
}

std::string Locale() {
    static const WorldLocal<std::string> locale;
    if (locale->empty()) {
        const std::string country = ToUpper(NativeTools::GetCountryCode());
        *locale = NativeTools::GetLanguageCode() + (country.empty() ? "" : "-" + country);
    }
    return *locale;
}

std::string SystemInfo() {
    const DeviceFacts& device = Service<DeviceFacts>();
    return fmt::format(
        "\n\n\nSystem Info:\r\n\nDevice Model: {}\nDevice Name: {}\nOS: {}\nMemory Size: {}\nGraphics: {}",
        device.model, device.name, device.operatingSystem, device.memoryMegabytes, device.graphicsName);
}

}  // namespace quendale::AppInfo
