/*
 * Reports an activation to the app-events service when the singleton is created and again on each
 * resume.
 */
#include "game/config/facebook_manager.h"

#include "engine/scene/world.h"
#include "services/app_events_service.h"

namespace quendale {

void FacebookManager::OnCreateInstance() {
    ReportActivation();
}

void FacebookManager::OnPause(bool paused) {
    if (!paused) ReportActivation();
}

void FacebookManager::SetTracking(bool enabled) {
    Service<AppEventsService>().SetAdvertiserTracking(enabled);
}

void FacebookManager::ReportActivation() {
    auto& service = Service<AppEventsService>();
    if (service.IsInitialized()) {
        service.ActivateApp();
    } else {
        // Until the service is initialised, the activation is left to the completion callback, so
        // that it cannot run ahead of the initialisation.
        service.Initialize(*this, [&service] { service.ActivateApp(); });
    }
}

}  // namespace quendale
