#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace quendale {

enum class AHAdSdk { None, Admob };
enum class AHAdFormat { Unknown, Banner, Interstitial };
enum class AHAdStateResult { Unknown, Verified, Blocked, Reported };

struct AHSdkConfiguration {
    std::string androidApiKey;
    std::string iOSApiKey;
    bool debug = false;
    bool muteAdSounds = false;
    int fullScreenTimeLimitSeconds = 0;
};

struct AHIncidentData {
    std::string creativeId;
    std::string unitId;
    std::vector<std::string> blockReasons;
    std::vector<std::string> reportReasons;
    AHAdSdk adNetwork = AHAdSdk::None;
    AHAdFormat adFormat = AHAdFormat::Unknown;
};

// Inspects the adverts of the units it is told to watch, and blocks or reports the bad ones. Watching,
// unwatching and asking throw when the service fails.
class AdQualityService {
public:
    virtual ~AdQualityService() = default;

    virtual void Initialize(AHAdSdk adSdk, const AHSdkConfiguration& configuration) = 0;
    virtual void Watch(AHAdFormat format, const std::string& unit) = 0;
    virtual void Unwatch(AHAdFormat format, const std::string& unit) = 0;
    virtual AHAdStateResult GetInterstitialState(const std::string& unit) = 0;

    // With the error, or the empty text.
    Event<const std::string&> OnInitializationComplete;
    // A notice may come without data.
    Event<const AHIncidentData*> OnAdBlocked;
    Event<const AHIncidentData*> OnAdIncident;
};

}  // namespace quendale
