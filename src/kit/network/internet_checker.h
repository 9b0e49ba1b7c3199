#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/scene/routine.h"
#include "engine/scene/world_local.h"
#include "kit/essentials/scene_singleton.h"

namespace quendale {

// Knows whether the device is online, by asking the product's probe address again and again. Only the status
// 204 counts, since a captive network answers everything with a page or a redirect of its own.
class InternetChecker : public SceneSingleton<InternetChecker> {
public:
    // Raised with the new verdict when it changes.
    static inline WorldLocal<Event<InternetChecker&, bool>> OnConnectionStatusChanged;

    // The header in which a portal may name the device's country.
    static constexpr const char* HeaderName = "X-Country-Code";

    // The address that answers 204; empty when the product has none.
    static const std::string& Portal();

    // False until a probe has succeeded, and for good without a probe address.
    bool HasInternet() const { return online; }

    // The checker starts by itself; this takes it up again after `Stop`.
    void Start();
    // The probing ends after its current wait.
    void Stop() { active = false; }

    // One header of the address's reply, or the empty text. Logs the whole head of the reply.
    static Task<std::string> GetHeader(std::string address, std::string headerName = HeaderName);

protected:
    void OnStart() override { Start(); }

private:
    // 0 when there is no reply, or one with an error status.
    static Task<int> GetHeaderStatus(std::string address);
    Routine CheckLoop(std::string address);

    bool active = false;
    bool online = false;
    RoutineHandle loop;
};

}  // namespace quendale
