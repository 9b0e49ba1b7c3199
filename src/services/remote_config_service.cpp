/*
 * Turns the loosely typed values of a remote configuration into the type that a caller asks for.
 * Each getter looks the key up through the virtual `Find` and converts only where the meaning is
 * plain, so the caller chooses the fallback.
 */
#include "services/remote_config_service.h"

#include <cmath>

#include "platform/text.h"

namespace quendale {

std::optional<std::int64_t> RemoteConfigService::GetLong(const std::string& key) const {
    static constexpr double kLargestExactWhole = 0x1p53;
    // `std::get_if` gives null for a null pointer, so an unlisted key needs no test of its own. A
    // stored whole number is returned before the detour through `double` could round it.
    if (const auto* whole = std::get_if<std::int64_t>(Find(key))) return *whole;
    const std::optional<double> number = GetDouble(key);
    // 12.0 and the text "12" give 12, while 12.5 gives nothing. NaN is unequal to itself and fails
    // too.
    if (!number || *number != std::trunc(*number) || std::abs(*number) > kLargestExactWhole)
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<double> RemoteConfigService::GetDouble(const std::string& key) const {
    const RemoteValue* value = Find(key);
    if (const auto* number = std::get_if<double>(value)) return *number;
    if (const auto* whole = std::get_if<std::int64_t>(value)) return static_cast<double>(*whole);
    if (const auto* text = std::get_if<std::string>(value)) return ParseDouble(*text);
    return std::nullopt;
}

std::optional<bool> RemoteConfigService::GetBool(const std::string& key) const {
    if (const auto* flag = std::get_if<bool>(Find(key))) return *flag;
    const std::string text = ToLower(GetString(key).value_or(""));
    if (text != "true" && text != "false") return std::nullopt;
    return text == "true";
}

std::optional<std::string> RemoteConfigService::GetString(const std::string& key) const {
    if (const auto* text = std::get_if<std::string>(Find(key))) return *text;
    return std::nullopt;
}

}  // namespace quendale
