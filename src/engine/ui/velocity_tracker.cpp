/*
 * Takes the average speed between the oldest and the newest sample kept: from 10 to 28 in 0.09
 * seconds gives 200.
 */
#include "engine/ui/velocity_tracker.h"

namespace quendale {

void VelocityTracker::Add(double seconds, double position) {
    // In seconds. The last two samples stay however old they are, since a speed needs two.
    constexpr double kWindow = 0.09;
    samples.push_back({seconds, position});
    while (samples.size() > 2 && samples.front().seconds < seconds - kWindow) samples.pop_front();
}

double VelocityTracker::Velocity() const {
    const double span = samples.empty() ? 0 : samples.back().seconds - samples.front().seconds;
    return span > 0 ? (samples.back().position - samples.front().position) / span : 0;
}

}  // namespace quendale
