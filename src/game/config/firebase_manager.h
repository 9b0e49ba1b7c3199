#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/event.h"
#include "engine/scene/world_local.h"
#include "kit/essentials/singleton.h"
#include "services/dependency_service.h"
#include "services/messaging_service.h"

namespace quendale {

// Starts the outside services once their dependencies are found, sets the player's analytics properties
// and receives push messages.
class FirebaseManager final : public Singleton<FirebaseManager> {
public:
    enum class STATUS { INITIALIZING, OK, ERROR };

    // Start-up waits for this to leave INITIALIZING.
    static inline WorldLocal<STATUS> Status{STATUS::INITIALIZING};
    // Raised once a start, after the remote configuration was fetched or failed to be.
    static inline WorldLocal<Event<>> OnRemoteConfigUpdated;

    // The number of sessions, this one included. Nothing until the statistics have counted it.
    std::function<std::optional<int>()> totalSessionCount;
    std::function<void(const PushData&)> routePushData;

    // Push data that came during start-up is still waiting to be routed.
    bool IsDeeplinkPending() const { return pendingPushes > 0; }

    void SetupMessaging();
    void AskForPermissions();

    // Places for what a phone's services may need. The ones in use here need none of it.
    void Setup() {}
    void SetupDynamicLinks() {}
    void OnDynamicLink(const std::string& /*link*/) {}
    void ClearIOSBadge() {}

    // No service makes links, so the answer, in a later frame, is always the empty link.
    void CreateMessageDynamicLink(const std::string& text, std::function<void(const std::string& link)> done);

    void SetUserPropertyConnection();
    void SetUserPropertyTimestamp();
    void SetUserPropertyIDFA(bool enabled);

private:
    void OnStart() override;

    void OnDependenciesChecked(DependencyStatus result);
    Routine MarkFirstSession();
    void OnMessageReceived(const PushMessage& message);
    void OnTokenReceived(const std::string& token);
    Routine RouteAfterStartUp(PushData data);

    int pendingPushes = 0;
};

}  // namespace quendale
