#pragma once

#include <chrono>

#include "engine/scene/component.h"
#include "kit/ads/unit_cascade.h"

namespace quendale {

// Keeps a fresh advert of one full-screen format loaded, without asking the networks too often.
template <class Format>
class FullScreenSupply {
public:
    UnitCascade<Format> cascade;
    std::chrono::seconds requestDelay{};

    explicit FullScreenSupply(Component& host) : host(host) {}

    void Update() {
        using State = typename Format::State;
        if (walk.Running() || Format::GetState() == State::Requesting || Format::GetState() == State::Showing)
            return;
        if (Format::IsReady() ? Format::IsExpired() : Format::SinceLastRequest() >= requestDelay) {
            walk = host.StartRoutine(Walk());
        }
    }

private:
    Routine Walk() { co_await cascade.Walk(&Format::Request, nullptr); }

    Component& host;
    RoutineHandle walk;
};

}  // namespace quendale
