/*
 * Packs a UTC moment into the marked ticks of the stored date and unpacks it again.
 */
#include "kit/ads/cmp_consent_data.h"

#include <chrono>

#include "engine/scene/world.h"
#include "platform/ticks.h"

namespace quendale {
namespace {

constexpr UtcTime kYearOne{kMinimumTime.time_since_epoch()};
constexpr std::int64_t kLocalMark = std::int64_t{1} << 63;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;

}  // namespace

UtcTime CMPConsentData::LastUpdateDate() const {
    // The mask drops the two mark bits, which would otherwise count as ticks.
    return kYearOne + std::chrono::floor<UtcTime::duration>(Ticks(_Date & kTicksMask));
}

void CMPConsentData::Init() {
    // A record that was set up earlier keeps its date, so the consent's age survives a restart.
    if (_Initialized) return;
    _Initialized = true;
    UpdateConsentDate(UtcNow());
}

void CMPConsentData::UpdateConsentDate(UtcTime moment) {
    _Date = Ticks(moment - kYearOne).count() | kLocalMark;
    Save();
}

void CMPConsentData::IncreaseCMPShowCount() {
    ++_CMPCount;
    Save();
}

}  // namespace quendale
