#pragma once

#include <deque>

namespace quendale {

// Estimates how fast something was moving during the last moment.
class VelocityTracker {
public:
    void Reset() { samples.clear(); }
    void Add(double seconds, double position);
    // A second; 0 until two moments are known.
    double Velocity() const;

private:
    struct Sample {
        double seconds;
        double position;
    };

    std::deque<Sample> samples;
};

}  // namespace quendale
