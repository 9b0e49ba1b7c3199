#pragma once

#include <filesystem>
#include <string>

namespace quendale {

// What differs from one installation of the product to another. An empty address switches its service off.
struct ProductSettings {
    std::string backendUrl;
    std::string probeUrl;
    std::string remoteConfigUrl;

    std::string supportAddress;
    std::string shareLink;
    std::string storeLink;
    std::string linkBase;

    // Links travel between players, so every installation must share these two.
    std::string linkPassword;
    std::string linkSalt;

    bool fillBanner = false;
    bool fillInterstitial = false;
    bool fillRewarded = false;
    bool consentRequired = false;

    // Takes over the settings that a JSON file names. Throws one line for the player when the file is
    // missing or malformed, or holds an unknown key, a wrong type or an address that is not allowed.
    void Apply(const std::filesystem::path& file);
};

// The shipped settings, overridden by those in `overrideFile` unless that path is empty. Throws as `Apply`.
ProductSettings LoadProductSettings(const std::filesystem::path& overrideFile = {});

}  // namespace quendale
