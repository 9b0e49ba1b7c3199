#pragma once

#include <optional>
#include <string>
#include <string_view>

// The facts about the build and the device that go into requests, reports and mails.
namespace quendale::AppInfo {

// The backend knows its clients by this word, whatever they run on.
inline constexpr std::string_view AppPlatform = "ANDROID";
inline constexpr int AppPlatformID = 0;
inline constexpr int ServerPlatform = 0;

// The game learns none of this about its player.
inline const std::optional<std::string> UserCountry;
inline const std::optional<std::string> UserCity;
inline constexpr int UserAgeRange = 0;

// "2.14" for version 2.14.3.
std::string AppVersionMajorMinor();
// The address of the store listing.
std::string AppID();
std::string ShareLink();
// Such as "pt-BR", as first read in this run. Only the language when the device names no country.
std::string Locale();
// The device report that ends a mail to support.
std::string SystemInfo();

}  // namespace quendale::AppInfo
