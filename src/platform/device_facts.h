#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quendale {

enum class RuntimePlatform { Android, iOS, WebGL, Windows, OSX, Linux };

std::string_view ApplicationVersion();

// What the game may know about the device and the build. The host reads it once; a test writes its own.
struct DeviceFacts {
    std::string language = "en";
    // Empty when the locale names none.
    std::string country = "US";
    // Random, never taken from the hardware.
    std::string deviceId;
    std::string model;
    std::string name;
    std::string operatingSystem;
    int memoryMegabytes = 0;
    std::string graphicsName = "Unknown";
    std::string graphicsVendor = "Unknown";
    std::string applicationVersion{ApplicationVersion()};
    std::string productName = "Quendale";
    RuntimePlatform platform = RuntimePlatform::Linux;

    // Takes language and country from "de-DE", "de_DE.UTF-8@euro" or "de". Anything else, such as "C",
    // reads as en, US.
    void SetLocale(std::string_view locale);
};

// The facts of this machine, in the system's locale unless another is given. The device id is made on the
// first call, at random unless `newDeviceId` gives its 32 hex digits, and kept in `dataFolder`. A host with a
// renderer knows the graphics better and may overwrite them. Throws `UnreadableFile` when the kept id is
// there and cannot be read.
DeviceFacts ReadDeviceFacts(const std::filesystem::path& dataFolder, std::string_view locale = {},
                            std::string_view newDeviceId = {});

}  // namespace quendale
