/*
 * Turns the settings text into a switch for the clock and a curve from level index to percent of
 * extra time. Read gathers the points, and CreateCurve makes them the curve that GetLevelTimeDelta
 * evaluates.
 */
#include "game/modes/campaign/campaign_timer.h"

#include <cmath>
#include <exception>

#include "platform/untrusted_json.h"

namespace quendale {

void CampaignTimer::SetDefaultValues() {
    useTimer = false;
    timerValues.insert(timerValues.end(), {{1, 30}, {10, 20}, {50, 15}, {100, 10}});
    CreateCurve();
}

void CampaignTimer::Read(std::string_view settings) {
    try {
        const auto record = ParseUntrustedJson(settings);
        useTimer = record.value("use_timer", false);

        // Gathered apart, so a step that throws halfway leaves no partial list behind.
        std::vector<Point> points;
        for (const auto& step : record.value("steps", nlohmann::ordered_json::array())) {
            points.push_back({std::trunc(step.value("time", 0.0f)), step.value("value", 0.0f)});
        }
        if (!points.empty()) timerValues = std::move(points);
    } catch (const std::exception&) {
        SetDefaultValues();
    }
}

void CampaignTimer::CreateCurve() {
    timeCurve = {};
    for (const auto& [levelIndex, percent] : timerValues)
        timeCurve.AddKey({levelIndex, percent, Ease::Smooth});
}

float CampaignTimer::GetLevelTimeDelta(int index) const {
    // A curve value of 20 percent becomes 0.2.
    return timeCurve.Evaluate(static_cast<float>(index)) / 100;
}

}  // namespace quendale
