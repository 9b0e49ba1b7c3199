#pragma once

#include <string_view>
#include <vector>

#include "engine/motion/curve.h"

namespace quendale {

// Whether the campaign's normal levels run against the clock, and how much extra time each of them gets.
class CampaignTimer {
public:
    // Switches the clock off, adds the built-in points to those there are and rebuilds the curve.
    void SetDefaultValues();
    // Takes {"use_timer": true, "steps": [{"time": 1, "value": 30}]}, and the defaults for anything else. New
    // points wait for `CreateCurve`, so that time limits do not change in the middle of a session.
    void Read(std::string_view settings);
    void CreateCurve();

    // The share of its base time that the level of this index gets on top.
    float GetLevelTimeDelta(int index) const;

    bool useTimer = false;

private:
    struct Point {
        float levelIndex = 0;
        float percent = 0;
    };

    std::vector<Point> timerValues;
    Curve timeCurve;
};

}  // namespace quendale
