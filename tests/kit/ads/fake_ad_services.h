/*
 * Replaces mediation, consent platform and advert quality service by objects whose public fields a
 * test sets beforehand and reads afterwards. Unit requests pass through one function that records
 * them and either posts the answer to the world or keeps it until AnswerAll. The consent fake
 * posts the results of updates and loads likewise, but a form stays open until the test answers or
 * fails it.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/world.h"
#include "services/ad_mediation.h"
#include "services/ad_quality_service.h"
#include "services/consent_platform.h"

// Advert services that do as a test says. The test raises the events of their adverts itself.
namespace quendale {

// Can be shown once: after Show it refuses, as a used advert does. It never closes by itself.
struct FakeFullScreenAd final : FullScreenAd {
    std::optional<std::string> MediationAdapterClassName() const override { return "FakeNetwork"; }
    bool CanShowAd() const override { return showable && !shown; }
    void Show() override {
        // Set before the event, so that a listener already finds the advert used up.
        shown = true;
        OnOpened.Raise();
    }

    // False gives an advert that loaded but refuses to show.
    bool showable = true;
    bool shown = false;
};

struct FakeBanner final : BannerView {
    static constexpr Vec2 kSize{1080, 150};

    std::optional<std::string> MediationAdapterClassName() const override { return std::nullopt; }
    // Empty because CreateBanner has already queued the answer; a load here would answer twice.
    void LoadAd() override {}
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    void SetPosition(Vec2) override {}
    // The same size whether visible or not, so reporting none for a hidden banner is up to the
    // caller.
    Vec2 SizeInPixels() const override { return kSize; }

    AdPosition position = AdPosition::Bottom;
    bool visible = false;
};

// Answers each request in the next frame, or when told to while it is `slow`.
class FakeMediation final : public AdMediation, private Tracked {
public:
    // Looked up when the answer is given, not when the request comes in, so a test can still
    // change it in between.
    std::set<std::string> unfilled;
    // Applies to later requests; clearing it does not release those already held.
    bool slow = false;

    // In the order asked, unfilled units included. Banners from CreateBannerAt are left out.
    std::vector<std::string> requests;
    // A failed load leaves the earlier advert in place.
    std::map<FullScreenFormat, std::shared_ptr<FakeFullScreenAd>> latest;
    // The view created last, of either kind, even if it never loaded.
    std::shared_ptr<FakeBanner> banner;

    void AnswerAll() {
        // The queue is emptied before the first answer runs. An answer may make the walk ask for
        // its next unit, and that request then waits for the next AnswerAll instead of changing
        // the list being run through.
        for (const auto& answer : std::exchange(waiting, {})) answer();
    }

    void Initialize() override {}

    void Load(FullScreenFormat format, const std::string& unit, const Tracked& owner, Loaded done) override {
        Accept(unit, [=, this, owner = Ref(owner)] {
            // The owner may be gone by the time a held answer is released; its callback must not
            // run then.
            if (!owner) return;
            if (unfilled.contains(unit)) return done(nullptr, AdError{3, "No fill."});
            // Stored in latest before done runs, so the callback and the test see the same advert.
            done(latest[format] = std::make_shared<FakeFullScreenAd>(), std::nullopt);
        });
    }

    std::shared_ptr<BannerView> CreateBanner(const std::string& unit, AdPosition position) override {
        banner = std::make_shared<FakeBanner>();
        banner->position = position;
        // The answer holds its own view, so it reaches the right one even if another banner has
        // been created since. Answering later also gives the caller time to subscribe to the
        // events.
        Accept(unit, [this, unit, view = banner] {
            if (unfilled.contains(unit)) return view->OnFailedToLoad.Raise(std::nullopt);
            view->OnLoaded.Raise();
        });
        return banner;
    }

    std::shared_ptr<BannerView> CreateBannerAt(const std::string&, const Rect&) override {
        // Neither recorded nor answered: the test raises OnLoaded itself.
        return banner = std::make_shared<FakeBanner>();
    }

private:
    void Accept(const std::string& unit, std::function<void()> answer) {
        requests.push_back(unit);
        if (slow) return waiting.push_back(std::move(answer));
        World::Current().Post(*this, std::move(answer));
    }

    std::vector<std::function<void()>> waiting;
};

class FakeConsent final : public ConsentPlatform {
public:
    ConsentStatus status = ConsentStatus::Required;
    std::optional<std::string> updateError;
    std::optional<std::string> loadError;
    bool storeFails = false;
    std::map<std::string, std::string> stored;
    int updates = 0;

    // Sets the platform's data without a form, as if the user had answered earlier.
    void StoreAnswer(bool accepted) {
        status = ConsentStatus::Obtained;
        stored[CMPKeys::kPurposeConsents] = std::string(10, accepted ? '1' : '0');
        // Interests are refused in both cases, so an acceptance rests on the consents alone.
        stored[CMPKeys::kPurposeLegitimateInterests] = std::string(10, '0');
    }
    bool FormIsOpen() const { return static_cast<bool>(form); }
    void AnswerForm(bool accepted) {
        StoreAnswer(accepted);
        // Needs an open form. The answer is stored first so that the callback can read it, and the
        // form is cleared before the call so that the callback may open another.
        std::exchange(form, nullptr)(std::nullopt);
    }
    void FailForm(const std::string& error) { std::exchange(form, nullptr)(error); }

    void Update(const ConsentRequestParameters&, const Tracked& owner, Done done) override {
        ++updates;
        // The error is copied now; changing updateError afterwards affects the next update. The
        // status is left as the test set it.
        World::Current().Post(owner, std::bind_front(done, updateError));
    }
    ConsentStatus Status() const override { return status; }
    PrivacyOptionsRequirementStatus PrivacyOptionsRequirement() const override { return {}; }
    void Reset() override { status = ConsentStatus::Unknown; }
    void LoadForm(const Tracked& owner, Done done) override {
        World::Current().Post(owner, std::bind_front(done, loadError));
    }
    void ShowForm(const Tracked&, Done done) override { form = std::move(done); }
    // Opens a form whatever the status is; deciding whether one is needed is left to the test.
    void LoadAndShowFormIfRequired(const Tracked&, Done done) override { form = std::move(done); }
    std::string GetSharedPrefString(const std::string& key) const override {
        if (storeFails) throw std::runtime_error("the store is out of reach");
        // An absent key reads as an empty string, the same as one stored empty.
        return stored.contains(key) ? stored.at(key) : "";
    }
    int GetSharedPrefInt(const std::string&) const override { return 0; }
    void DeleteSharedPrefString(const std::string& key) override { stored.erase(key); }

private:
    // Set exactly while a form is open.
    Done form;
};

struct FakeAdQuality final : AdQualityService {
    void Initialize(AHAdSdk, const AHSdkConfiguration& given) override { configuration = given; }
    void Watch(AHAdFormat, const std::string& unit) override { Record("watch " + unit); }
    void Unwatch(AHAdFormat, const std::string& unit) override { Record("unwatch " + unit); }
    AHAdStateResult GetInterstitialState(const std::string& unit) override {
        Record("check " + unit);
        return verdict;
    }
    void Record(std::string call) {
        // Throws before recording, so a failed call leaves no trace in the list. Initialize does
        // not pass through here and works regardless.
        if (failing) throw std::runtime_error("out of order");
        calls.push_back(std::move(call));
    }

    AHAdStateResult verdict = AHAdStateResult::Verified;
    bool failing = false;
    std::optional<AHSdkConfiguration> configuration;
    std::vector<std::string> calls;
};

}  // namespace quendale
