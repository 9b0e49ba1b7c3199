#pragma once

#include <cstdint>

#include "kit/essentials/persistent_data_helper.h"
#include "platform/clocks.h"

namespace quendale {

// When consent was last settled, and how many forms the player has completed. Every change is saved at once.
struct CMPConsentData : PersistentDataHelper<CMPConsentData> {
    // Bits 0 to 61: the moment in UTC, in 100 ns since the year 1. Bits 62 and 63: binary 10, "read as
    // local".
    std::int64_t _Date = 0;
    int _CMPCount = 0;
    bool _Initialized = false;

    UtcTime LastUpdateDate() const;
    int CmpCount() const { return _CMPCount; }

    // Gives a new record its first date.
    void Init();
    void UpdateConsentDate(UtcTime moment);
    void IncreaseCMPShowCount();

    template <class Visitor>
    void Fields(Visitor& field) {
        field("_Date", _Date);
        field("_CMPCount", _CMPCount);
        field("_Initialized", _Initialized);
    }
};

}  // namespace quendale
