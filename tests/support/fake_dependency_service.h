/*
 * Reports a preset status through the world's queue, or throws straight from the call.
 */
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

#include "engine/scene/world.h"
#include "services/dependency_service.h"

namespace quendale {

// A dependency check whose outcome the test chooses.
class FakeDependencyService final : public DependencyService {
public:
    void CheckAndFix(const Tracked& owner, std::function<void(DependencyStatus)> done) override {
        if (throws) throw std::runtime_error("the dependency check broke");
        // The status is copied now, so changing it later does not alter an answer already posted.
        World::Current().Post(owner, std::bind_front(std::move(done), status));
    }

    DependencyStatus status = DependencyStatus::Available;
    bool throws = false;
};

}  // namespace quendale
