#pragma once

#include <functional>

#include "engine/scene/ref.h"

namespace quendale {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

// Finds out whether the device has what the other outside services need.
class DependencyService {
public:
    virtual ~DependencyService() = default;

    // Like every callback of a service, `done` runs in a later frame, and not at all once `owner` is gone.
    virtual void CheckAndFix(const Tracked& owner, std::function<void(DependencyStatus)> done) = 0;
};

}  // namespace quendale
