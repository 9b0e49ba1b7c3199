/*
 * Fills the world's service slots with local implementations, so that callers go through the same
 * interfaces as they would with the outside services. One journal, kept in the world's data
 * folder, is shared by the implementations that take it. The caller's setup adds the two parts
 * that reach the host: a notice for shares and an opener for addresses.
 */
#include "services/local/local_services.h"

#include <utility>

#include "services/dependency_service.h"
#include "services/local/journalled_services.h"
#include "services/local/local_adverts.h"
#include "services/local/local_consent.h"
#include "services/local/local_messaging.h"
#include "services/local/local_remote_config.h"
#include "services/local/service_journal.h"

namespace quendale {
namespace {

// The stand-ins need nothing that could be missing.
class LocalDependencies final : public DependencyService {
public:
    // The answer is fixed, but it is handed to the world with `owner` instead of being given here,
    // so callers get it through the world's posting.
    void CheckAndFix(const Tracked& owner, std::function<void(DependencyStatus)> done) override {
        World::Current().Post(owner, std::bind_front(std::move(done), DependencyStatus::Available));
    }
};

}  // namespace

void InstallLocalServices(World& world, LocalServicesSetup setup) {
    const std::filesystem::path& data = world.DataFolder();
    // Provided first, so that it outlives those who write to it.
    ServiceJournal& journal = Provide<ServiceJournal>(std::make_shared<ServiceJournal>(data));

    Provide<DependencyService>(std::make_shared<LocalDependencies>());
    Provide<RemoteConfigService>(std::make_shared<LocalRemoteConfig>(data / "remote_config.json"));
    Provide<MessagingService>(std::make_shared<LocalMessaging>(journal, data / kInboxFolder));
    Provide<AnalyticsService>(std::make_shared<LocalAnalytics>(journal));
    Provide<CrashReportService>(std::make_shared<LocalCrashReports>(journal));
    Provide<AppEventsService>(std::make_shared<LocalAppEvents>(journal));
    Provide<AdMediation>(std::make_shared<LocalAdMediation>());
    Provide<ConsentPlatform>(std::make_shared<LocalConsent>());
    Provide<AdQualityService>(std::make_shared<LocalAdQuality>());
    // `setup` is emptied here and on the next line, each member once, so nothing may read it
    // afterwards.
    Provide<ShareSheet>(std::make_shared<LocalShareSheet>(journal, std::move(setup.shareNotice)));
    Provide<UrlOpener>(std::make_shared<JournalledUrlOpener>(journal, std::move(setup.urlOpener)));
}

}  // namespace quendale
