#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/ref.h"
#include "services/event_parameter.h"

namespace quendale {

// The social network's app events. Callers hold their events back until it is initialised.
class AppEventsService {
public:
    virtual ~AppEventsService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const Tracked& owner, std::function<void()> done) = 0;

    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const EventParameters& parameters) = 0;
    virtual void SetAdvertiserTracking(bool enabled) = 0;
};

}  // namespace quendale
