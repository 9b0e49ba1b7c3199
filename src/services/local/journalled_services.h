/*
 * Declares implementations of the outside services' interfaces that write to a ServiceJournal.
 * They hold the journal by reference and do not own it, so it must outlive them. Where a call has
 * an effect beyond the record, the class holds what that needs: a flag, a notice or another
 * opener.
 */
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/url_opener.h"
#include "services/analytics_service.h"
#include "services/app_events_service.h"
#include "services/crash_report_service.h"
#include "services/local/service_journal.h"
#include "services/share_sheet.h"

// The stand-ins whose work is, wholly or mostly, to write each call into the journal.
namespace quendale {

// Keeps no switches of its own: after SetCollectionEnabled(false) or a refused consent, LogEvent
// still passes its events to the journal.
class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(ServiceJournal& journal) : journal(journal) {}

    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetConsent(const AnalyticsConsent& consent) override;

private:
    ServiceJournal& journal;
};

// An exception is reduced to its what() text, so its type does not reach the journal.
class LocalCrashReports final : public CrashReportService {
public:
    explicit LocalCrashReports(ServiceJournal& journal) : journal(journal) {}

    void LogException(const std::exception& error) override;
    void Log(const std::string& line) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;

private:
    ServiceJournal& journal;
};

// Tracked is a base so that the step posted by Initialize can be tied to the life of this object,
// whose flag it sets.
class LocalAppEvents final : public AppEventsService, private Tracked {
public:
    explicit LocalAppEvents(ServiceJournal& journal) : journal(journal) {}

    bool IsInitialized() const override { return initialized; }
    void Initialize(const Tracked& owner, std::function<void()> done) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const EventParameters& parameters) override;
    void SetAdvertiserTracking(bool enabled) override;

private:
    ServiceJournal& journal;
    // Still false when Initialize returns, since a posted step sets it. The logging methods do not
    // check it; holding events back until then is left to the callers.
    bool initialized = false;
};

// A desktop has no share sheet, so the text goes to the clipboard and `notice` tells the player.
class LocalShareSheet final : public ShareSheet {
public:
    using Notice = std::function<void(const ShareContent&)>;

    LocalShareSheet(ServiceJournal& journal, Notice notice) : journal(journal), notice(std::move(notice)) {}

    void Share(const ShareContent& content) override;

private:
    ServiceJournal& journal;
    // May be empty, in which case Share just records and fills the clipboard.
    Notice notice;
};

// Passes each address on to `opener`, when there is one.
class JournalledUrlOpener final : public UrlOpener {
public:
    JournalledUrlOpener(ServiceJournal& journal, std::shared_ptr<UrlOpener> opener)
        : journal(journal), opener(std::move(opener)) {}

    void Open(const std::string& url) override;

private:
    ServiceJournal& journal;
    // Shared with whoever else holds it. When null, an address is recorded and goes no further.
    std::shared_ptr<UrlOpener> opener;
};

}  // namespace quendale
