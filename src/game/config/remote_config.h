#pragma once

#include <optional>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/world_local.h"
#include "game/config/remote_records.h"
#include "kit/essentials/singleton.h"

namespace quendale {

// The values that can be changed without a release. A reader starts from its own default, reads its keys
// when it is set up, and reads them again at `FirebaseManager::OnRemoteConfigUpdated`.
class RemoteConfig final : public Singleton<RemoteConfig> {
public:
    static inline WorldLocal<Event<>> OnRemoteConfigUpdated;

    // Hands the service its defaults, fetches and announces the result, over the coming frames.
    void Initialize();
    // Copies the service's values into the variables and raises the update events.
    void RefreshRometeConfig();

    // False, with `value` untouched, when the service does not list the key or holds something for it that
    // does not fit the type.
    static bool GetRemoteValue(const std::string& key, int& value);
    static bool GetRemoteValue(const std::string& key, float& value);
    static bool GetRemoteValue(const std::string& key, bool& value);
    static bool GetRemoteValue(const std::string& key, std::string& value);

    // Nothing when the key's text is empty or is not that record.
    static std::optional<RC_Ads> ParseAds();
    static std::optional<RC_CMPConsent> ParseAdsConsent();
    static std::optional<RC_AppHarbr> ParseAppHarbr();
    static std::optional<RC_IDFA> ParseIDFA();
    static std::optional<RC_WeeklyReward> ParseWeeklyReward();

private:
    void OnFetched(bool succeeded);
};

}  // namespace quendale
