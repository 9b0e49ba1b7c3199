#include "kit/essentials/time_utils.h"

#include "engine/scene/world.h"

namespace quendale {

double UtilsTime::TimeToTomorrowInSeconds() {
    const LocalTime now = LocalNow();
    return std::chrono::duration<double>(StartOfDay(now) + std::chrono::days(1) - now).count();
}

}  // namespace quendale
