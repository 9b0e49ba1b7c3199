#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/scene/world.h"
#include "services/ad_mediation.h"
#include "services/crash_report_service.h"

namespace quendale {

// Fills a full-screen format with adverts from the mediation service.
template <class Format>
class AdMobFullScreen : public Format {
public:
    void Request() override {
        this->BeginRequest();
        Service<AdMediation>().Load(format, this->Code(), held->request.emplace(),
                                    [self = Ref(*this)](auto advert, const auto& error) {
                                        if (self) self->OnLoadAnswered(std::move(advert), error);
                                    });
    }

protected:
    // Crash reports name the network of the advert last opened under `networkKey`.
    AdMobFullScreen(FullScreenFormat format, std::string networkKey)
        : format(format), networkKey(std::move(networkKey)) {}

    static FullScreenAd* Loaded() { return held->loaded.get(); }
    static void DropLoaded() { held->loaded.reset(); }
    static bool CanShowLoaded() { return Loaded() && Loaded()->CanShowAd() && !Format::IsOnScreen(); }

    static void ShowLoaded() {
        held->shown = std::move(held->loaded);
        Format::BeginShow();
        held->shown->Show();
    }

private:
    struct Held {
        // Owns the latest load, so that the answer to an earlier one is never heard.
        std::optional<Tracked> request;
        std::shared_ptr<FullScreenAd> loaded;
        // Kept until the next show: its reward or its revenue may be reported after it has closed.
        std::shared_ptr<FullScreenAd> shown;
    };

    void OnLoadAnswered(std::shared_ptr<FullScreenAd> advert, const std::optional<AdError>& error) {
        if (!advert || error) return this->OnFailedToLoad(error);

        advert->OnClosed.Subscribe(*this, [this] { this->OnClosed(); });
        advert->OnFailedToShow.Subscribe(*this, [this] { this->OnFailedToShow(); });
        advert->OnOpened.Subscribe(*this, [this, opened = advert.get()] {
            Service<CrashReportService>().SetCustomKey(networkKey,
                                                       opened->MediationAdapterClassName().value_or(""));
        });
        this->ReportRevenueOf(*advert);
        held->loaded = std::move(advert);
        this->OnLoaded();
    }

    static inline WorldLocal<Held> held;

    FullScreenFormat format;
    std::string networkKey;
};

}  // namespace quendale
