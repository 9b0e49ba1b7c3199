/*
 * Fills `ProductSettings` from JSON files: first the shipped one, then an optional file whose keys
 * win over it. Two tables tie each JSON key to a member, and `ApplyOne` finds the key there,
 * checks the value and stores it. A new setting therefore needs a member and a row in the table of
 * its type. Problems in a file surface as one exception that begins with the file's name.
 */
#include "platform/product_settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "platform/files.h"
#include "platform/http.h"

namespace quendale {
namespace {

// How strictly a text is checked: not at all, as a web address, or as an address that may also be
// a file URL.
enum class Form { Text, Address, AddressOrFile };

struct TextSetting {
    std::string_view key;
    std::string ProductSettings::*field;
    Form form;
};

struct SwitchSetting {
    std::string_view key;
    bool ProductSettings::*field;
};

constexpr auto kTexts = std::to_array<TextSetting>({
    {"backend_url", &ProductSettings::backendUrl, Form::Address},
    {"probe_url", &ProductSettings::probeUrl, Form::Address},
    {"remote_config_url", &ProductSettings::remoteConfigUrl, Form::AddressOrFile},
    {"support_address", &ProductSettings::supportAddress, Form::Text},
    {"share_link", &ProductSettings::shareLink, Form::Address},
    {"store_link", &ProductSettings::storeLink, Form::Address},
    {"link_base", &ProductSettings::linkBase, Form::Address},
    {"link_password", &ProductSettings::linkPassword, Form::Text},
    {"link_salt", &ProductSettings::linkSalt, Form::Text},
});

constexpr auto kSwitches = std::to_array<SwitchSetting>({
    {"fill_banner", &ProductSettings::fillBanner},
    {"fill_interstitial", &ProductSettings::fillInterstitial},
    {"fill_rewarded", &ProductSettings::fillRewarded},
    {"consent_required", &ProductSettings::consentRequired},
});

[[noreturn]] void Refuse(const std::string& key, std::string_view reason) {
    // Dumping the key as JSON puts it in quotes and escapes line breaks, so an odd key cannot
    // split the message into several lines.
    throw std::runtime_error(fmt::format("{} {}", nlohmann::json(key).dump(), reason));
}

std::string ReadText(const std::string& key, const nlohmann::json& value, Form form) {
    if (!value.is_string()) Refuse(key, "must be a text");
    const auto& text = value.get_ref<const std::string&>();
    // Accepted for each form before the address checks, so that an override file can clear an
    // address that the shipped file sets.
    if (text.empty()) return text;
    if (form == Form::Address && !IsAllowedAddress(text)) {
        Refuse(key, "must be an https address, or http to loopback");
    }
    if (form == Form::AddressOrFile && !IsAllowedAddress(text, FileUrls::Allowed)) {
        Refuse(key, "must be an https or file address, or http to loopback");
    }
    return text;
}

void ApplyOne(ProductSettings& settings, const std::string& key, const nlohmann::json& value) {
    if (const auto text = std::ranges::find(kTexts, key, &TextSetting::key); text != kTexts.end()) {
        settings.*text->field = ReadText(key, value, text->form);
        return;
    }
    const auto found = std::ranges::find(kSwitches, key, &SwitchSetting::key);
    // `Refuse` does not return, so `found` points to a row from here on.
    if (found == kSwitches.end()) Refuse(key, "is not a setting");
    // No conversion takes place: 1 and "true" are refused.
    if (!value.is_boolean()) Refuse(key, "must be true or false");
    settings.*found->field = value.get<bool>();
}

}  // namespace

void ProductSettings::Apply(const std::filesystem::path& file) {
    try {
        const std::optional<std::string> text = ReadFile(file);
        if (!text) throw std::runtime_error("no such file");
        // With exceptions off, malformed text gives a discarded value, which is not an object, so
        // the next check covers it as well as a list or a bare number.
        const auto document = nlohmann::json::parse(*text, nullptr, false);
        if (!document.is_object()) throw std::runtime_error("not a JSON object");
        // Keys are stored one at a time in sorted order, so those before a refused key have
        // already been taken over when this throws. `LoadProductSettings` loses its half-filled
        // copy in that case.
        for (const auto& [key, value] : document.items()) ApplyOne(*this, key, value);
    } catch (const std::runtime_error& error) {
        // Gives, for example: settings file a.json: "fill_banner" must be true or false.
        throw std::runtime_error(fmt::format("settings file {}: {}", file.string(), error.what()));
    }
}

ProductSettings LoadProductSettings(const std::filesystem::path& overrideFile) {
    ProductSettings settings;
    // The order decides who wins, since the later file overwrites the earlier. Both files must
    // exist once they are asked for.
    settings.Apply(AssetsFolder() / "product.json");
    if (!overrideFile.empty()) settings.Apply(overrideFile);
    return settings;
}

}  // namespace quendale
