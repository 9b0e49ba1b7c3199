/*
 * Brings remote values into the game's variables in a fixed order: defaults, fetch, activation,
 * copy, announcement. Each step starts from the end of the one before, so Initialize returns
 * before the values have arrived. Four typed lists of variables share one visitor, and the
 * overloads of GetRemoteValue pick the service's getter by the variable's type. Larger settings
 * arrive as JSON text under a single key and are parsed anew at each call.
 */
#include "game/config/remote_config.h"

#include <concepts>
#include <limits>

#include "engine/scene/record.h"
#include "engine/scene/world.h"
#include "game/config/firebase_macros.h"
#include "game/config/firebase_manager.h"
#include "game/config/remote_config_vars.h"
#include "platform/console.h"
#include "platform/printable.h"
#include "services/remote_config_service.h"

namespace quendale {
namespace {

using namespace FirebaseMacros;

RemoteConfigService& Remote() {
    return Service<RemoteConfigService>();
}

template <class Visit>
void ForEachVariable(Visit visit) {
    for (auto& variable : *RemoteConfigVarInt) visit(variable);
    for (auto& variable : *RemoteConfigVarString) visit(variable);
    for (auto& variable : *RemoteConfigVarFloat) visit(variable);
    for (auto& variable : *RemoteConfigVarBool) visit(variable);
}

template <class Found, class T>
bool Take(const std::optional<Found>& found, T& value) {
    if (!found) return false;
    if constexpr (!std::same_as<Found, T>) {
        // Refuses a number that the narrower type cannot hold: 3000000000 does not fit a 32-bit
        // int, whose maximum is 2147483647, so the variable keeps its value. lowest is used
        // because min is a small positive number for float.
        if (*found < std::numeric_limits<T>::lowest() || *found > std::numeric_limits<T>::max()) return false;
    }
    value = static_cast<T>(*found);
    return true;
}

template <class Record>
std::optional<Record> ParseKey(const std::string& key) {
    const std::string text = Remote().GetString(key).value_or("");
    try {
        // Empty text counts as not set and gives nothing without a log line; only text that fails
        // to parse is reported.
        if (!text.empty()) return FromJsonText<Record>(text);
    } catch (const RecordError& error) {
        console::Error("The remote value \"{}\" is ignored: {}", key, ForLog(error.what()));
    }
    return std::nullopt;
}

}  // namespace

void RemoteConfig::Initialize() {
    RemoteValues defaults;
    ForEachVariable([&](const auto& variable) { defaults[variable.key] = variable.defaultValue; });
    // The fetch starts from the callback, once the defaults are in place, so a failed fetch still
    // has them to fall back on.
    Remote().SetDefaults(std::move(defaults), *this,
                         [this] { Remote().Fetch(*this, std::bind_front(&RemoteConfig::OnFetched, this)); });
}

void RemoteConfig::OnFetched(bool succeeded) {
    console::Info("[Firebase] {}",
                  succeeded ? "Fetch completed successfully!" : "Fetch encountered an error or canceled.");
    // Runs after a failed fetch too, so that the variables are filled and the waiting listeners
    // are told in either case.
    Remote().Activate();
    RefreshRometeConfig();
}

void RemoteConfig::RefreshRometeConfig() {
    // The result is ignored on purpose: a variable whose key is missing or does not fit keeps the
    // value it had. All are copied before the events, so a listener sees the complete new set.
    ForEachVariable([](auto& variable) { GetRemoteValue(variable.key, variable.value); });
    OnRemoteConfigUpdated->Raise();
    FirebaseManager::OnRemoteConfigUpdated->Raise();
}

bool RemoteConfig::GetRemoteValue(const std::string& key, int& value) {
    return Take(Remote().GetLong(key), value);
}

bool RemoteConfig::GetRemoteValue(const std::string& key, float& value) {
    return Take(Remote().GetDouble(key), value);
}

bool RemoteConfig::GetRemoteValue(const std::string& key, bool& value) {
    return Take(Remote().GetBool(key), value);
}

bool RemoteConfig::GetRemoteValue(const std::string& key, std::string& value) {
    return Take(Remote().GetString(key), value);
}

std::optional<RC_Ads> RemoteConfig::ParseAds() {
    return ParseKey<RC_Ads>(REMOTE_CONFIG_ADS);
}

std::optional<RC_CMPConsent> RemoteConfig::ParseAdsConsent() {
    return ParseKey<RC_CMPConsent>(REMOTE_CONFIG_CMP_CONSENT);
}

std::optional<RC_AppHarbr> RemoteConfig::ParseAppHarbr() {
    return ParseKey<RC_AppHarbr>(REMOTE_CONFIG_APP_HARBR);
}

std::optional<RC_IDFA> RemoteConfig::ParseIDFA() {
    return ParseKey<RC_IDFA>(REMOTE_CONFIG_IDFA);
}

std::optional<RC_WeeklyReward> RemoteConfig::ParseWeeklyReward() {
    return ParseKey<RC_WeeklyReward>(REMOTE_CONFIG_WEEKLY_REWARD_INFO);
}

}  // namespace quendale
