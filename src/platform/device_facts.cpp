/*
 * Collects facts about the machine from `uname`, `sysconf`, system files and the environment. A
 * system file that cannot be read leaves its fact empty or replaced by a general one. The device
 * id is different: it is read from the data folder, made and written there when missing or
 * malformed, and an unreadable one ends the whole collection with an exception.
 */
#include "platform/device_facts.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>
#include <vector>

#include "platform/console.h"
#include "platform/crypto.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/text.h"

namespace quendale {
namespace {

constexpr std::size_t kDeviceIdBytes = 16;
constexpr long kMegabyte = 1024L * 1024;

// Turns away "C" and "POSIX", and also "Hant" and "419".
bool IsLetterCode(std::string_view code) {
    return (code.size() == 2 || code.size() == 3) &&
           std::ranges::all_of(ToLower(code), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string SystemLocale() {
    // The order is that of POSIX: `LC_ALL` overrides the others, and an empty variable counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = EnvironmentVariable(variable); !locale.empty()) return locale;
    }
    return {};
}

// Empty when the file cannot be read.
std::string ReadFact(const std::filesystem::path& path) {
    try {
        return Trim(ReadFile(path).value_or(""));
    } catch (const std::system_error&) {
        return {};
    }
}

std::string DistributionName() {
    static constexpr std::string_view kKey = "PRETTY_NAME=";
    for (const std::string& line : Split(ReadFact("/etc/os-release"), '\n')) {
        if (line.starts_with(kKey)) return Trim(line.substr(kKey.size()), "\"'");
    }
    return {};
}

// A kept id that cannot be read is not replaced: like the saves, it is the player's.
std::string KeptDeviceId(const std::filesystem::path& path, std::string_view newId) {
    std::string id = Trim(ReadFile(path).value_or(""));
    // 16 bytes make 32 digits. A cut-off id or one with upper-case digits fails here and is
    // replaced.
    if (id.size() == 2 * kDeviceIdBytes && id.find_first_not_of("0123456789abcdef") == std::string::npos) {
        return id;
    }
    id = newId.empty() ? crypto::EncodeHex(crypto::RandomBytes(kDeviceIdBytes)) : newId;
    try {
        // When this fails, the id still serves for the current run.
        WriteFileAtomically(path, id + "\n");
    } catch (const std::system_error& error) {
        console::Error("The device id cannot be kept: {}", error.what());
    }
    return id;
}

}  // namespace

std::string_view ApplicationVersion() {
    return QUENDALE_VERSION;
}

void DeviceFacts::SetLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut to "pt_BR" and split into "pt" and "BR".
    const std::vector<std::string> codes =
        Split(ReplaceAll(locale.substr(0, locale.find_first_of(".@")), "_", "-"), '-');
    if (!IsLetterCode(codes.front())) {
        language = "en";
        country = "US";
        return;
    }
    language = ToLower(codes.front());
    // The last code is taken because a script may stand between: "zh-Hant-TW" gives TW, and
    // "zh-Hant" no country.
    country = codes.size() > 1 && IsLetterCode(codes.back()) ? ToUpper(codes.back()) : "";
}

DeviceFacts ReadDeviceFacts(const std::filesystem::path& dataFolder, std::string_view locale,
                            std::string_view newDeviceId) {
    // Zeroed, so the names are empty strings if `uname` fails.
    utsname system{};
    uname(&system);

    DeviceFacts facts{
        .deviceId = KeptDeviceId(dataFolder / "device_id", newDeviceId),
        .model = ReadFact("/sys/class/dmi/id/product_name"),
        .name = system.nodename,
        .operatingSystem = Trim(fmt::format("{} {} {}", system.sysname, system.release, DistributionName())),
        .memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) / kMegabyte),
    };
    if (facts.model.empty()) facts.model = fmt::format("PC ({})", system.machine);
    facts.SetLocale(locale.empty() ? SystemLocale() : std::string(locale));
    return facts;
}

}  // namespace quendale
