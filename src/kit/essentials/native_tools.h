#pragma once

#include <string>

// What the device says of itself, through the host's `DeviceFacts`.
namespace quendale::NativeTools {

// Both in lower case. Withdrawn language codes are given as their successors.
std::string GetLanguageCode();
std::string GetCountryCode();

std::string GetUDIDCode();
void OpenAppRater(const std::string& address);

}  // namespace quendale::NativeTools
