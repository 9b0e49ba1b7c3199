#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/event.h"
#include "kit/essentials/persistent_data_helper.h"

namespace quendale {

enum class LVT_SOURCE { BANNER, INTERSTITIAL, REWARDED, APPOPENAD };

// One paid impression.
struct UserLVTPaidEventData {
    // In millionths of the currency.
    std::int64_t ammount = 0;
    std::string currency;
    std::string precision;
    int precisionInt = 0;
    std::string adUnit;
    std::optional<std::string> network;
};

struct UserLVTChangedData : UserLVTPaidEventData {
    std::int64_t LVT = 0;
    LVT_SOURCE source = LVT_SOURCE::BANNER;
};

using UserLVTPaidEvent = Event<const UserLVTPaidEventData&>;
using UserLVTChangedEvent = Event<const UserLVTChangedData&>;

// What the adverts shown to this player have earned in all, in micros.
struct UserLVT : PersistentDataHelper<UserLVT> {
    std::int64_t _lvt = 0;

    std::int64_t LVT() const { return _lvt; }
    void UpdateLVT(std::int64_t amount) { _lvt += amount; }

    template <class Visitor>
    void Fields(Visitor& field) {
        field("_lvt", _lvt);
    }
};

}  // namespace quendale
