#pragma once

#include <map>
#include <string>

namespace quendale {

enum class AdSource { AdMob, HMS, AppLovin, Local };

// One advert unit, as it is booked with its network.
struct AdInfo {
    AdSource Source = AdSource::AdMob;
    bool IsPremium = false;
    std::string _AndroidCode;
    std::string _iOSCode;

    const std::string& Code() const { return _AndroidCode; }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("Source", Source);
        field("IsPremium", IsPremium);
        field("_AndroidCode", _AndroidCode);
        field("_iOSCode", _iOSCode);
    }
};

// The units of one format by their keys in a cascade.
using AdDataDictionary = std::map<std::string, AdInfo>;

}  // namespace quendale
