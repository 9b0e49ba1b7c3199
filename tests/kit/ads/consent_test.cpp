/*
 * Tests who is asked for consent, when they are asked again, and what the answer does to the
 * adverts. The fake platform holds the stored answer and the open form; a test answers or fails
 * that form itself and then looks at the manager's state, the screen cover, the journal and the
 * requested units. Stored data outlives Restart, so a series of restarts with time between them
 * plays a user who comes back later.
 */
#include "ads_test.h"
#include "kit/ads/cmp_utils.h"

namespace quendale {
namespace {

using nlohmann::json;

// The digit at position n stands for purpose n, and digits missing at the end count as refused.
// Purpose 1 needs consent for any advert, and 3 and 4 need it for personalized ones; a legitimate
// interest does not make up for them.
TEST(CMPUtils, ReadsThePurposeStrings) {
    struct Case {
        const char* consents;
        const char* interests;
        bool ads;
        bool personalized;
    };
    // In the third case "1011" consents to 1, 3 and 4, and the interests supply 2, 7, 9 and 10,
    // which may come from either string. "111111111" has nine digits and so lacks purpose 10. If
    // either string is empty, nothing is allowed.
    for (const auto& [consents, interests, ads, personalized] : {
             Case{"1111111111", "0000000000", true, true},
             Case{"1011111111", "0100000000", true, true},
             Case{"1011", "0100001011", true, true},
             Case{"1101111111", "1111111111", true, false},
             Case{"1110111111", "1111111111", true, false},
             Case{"0111111111", "1111111111", false, false},
             Case{"1111110111", "0000000000", false, false},
             Case{"111111111", "000000000", false, false},
             Case{"1111111111", "", false, false},
             Case{"", "1111111111", false, false},
         }) {
        SCOPED_TRACE(std::string(consents) + " / " + interests);
        const CMPUtils::CMPInfo info{{CMPKeys::kPurposeConsents, consents},
                                     {CMPKeys::kPurposeLegitimateInterests, interests}};
        EXPECT_EQ(CMPUtils::CanShowAds(info), ads);
        EXPECT_EQ(CMPUtils::CanShowPersonalizedAds(info), personalized);
    }
}

class Consent : public AdsTest {
protected:
    // 7 days of 24 hours of 60 minutes.
    static constexpr int kWeekInMinutes = 10'080;

    void StartAsking(int interval = kWeekInMinutes) {
        Start(AdCascade{.Banners = "a", .Rewarded = "a"}, true, interval);
    }
    // The time passes after the restart but before the adverts start, so the new run finds the
    // stored answer already that old.
    void StartAgainAfter(std::chrono::seconds span, int interval = kWeekInMinutes) {
        Restart();
        Skip(span);
        StartAsking(interval);
    }
    void ExpectReported(const char* status, bool granted) const {
        EXPECT_EQ(LastValue("CMP_CONSENT_STATUS"), status);
        const auto lines = Journal({{"call", "consent"}});
        // An assertion and not an expectation, because back() on an empty list is undefined.
        ASSERT_FALSE(lines.empty());
        for (const json& value : lines.back()["params"]) EXPECT_EQ(value, granted);
    }
    bool Logged(const char* event, const json& params) const {
        return !Journal({{"name", event}, {"params", params}}).empty();
    }
};

TEST_F(Consent, StoresItsDateAsMarkedTicks) {
    auto data = CMPConsentData::Load("consent_data");
    data.UpdateConsentDate(UtcTime{});
    // Loaded afresh, so the date must have been saved by UpdateConsentDate and not merely kept in
    // the object.
    const auto loaded = CMPConsentData::Load("consent_data");
    // The mark is the highest of the 64 bits; the tick count of a default UtcTime sits below it.
    // The comparison is unsigned so that this bit is not read as a sign.
    EXPECT_EQ(static_cast<std::uint64_t>(loaded._Date), 0x8000'0000'0000'0000 + 621'355'968'000'000'000);
    EXPECT_EQ(loaded.LastUpdateDate(), UtcTime{});
}

TEST_F(Consent, WithTheGateOffNobodyIsAsked) {
    Start(AdCascade{.Rewarded = "a"});
    // The fake's status is Required by default, yet with the gate off the platform is not even
    // queried.
    EXPECT_EQ(consent->updates, 0);
    EXPECT_TRUE(AdsManager::HasRewarded());
    EXPECT_FALSE(Ads().IsConsentRequiredForRewarded());
}

TEST_F(Consent, WhereItIsNotRequiredItCountsAsGranted) {
    consent->status = ConsentStatus::NotRequired;
    StartAsking();
    EXPECT_TRUE(AdsManager::IsInitialized());
    EXPECT_FALSE(Ads().IsConsentRequiredForRewarded());
    // No purpose strings are stored here; the status alone makes every reported value true.
    ExpectReported("NOT_REQUIRED", true);
}

TEST_F(Consent, AdvertsWaitForTheFirstFormAndTheChoiceIsReported) {
    for (const bool accepted : {false, true}) {
        Restart();
        // The first round's answer left the status at Obtained, so it is put back.
        consent->status = ConsentStatus::Required;
        StartAsking();
        Ads().RequestBanner(false);
        // Even a banner that the game asks for outright waits until the form is answered.
        EXPECT_THAT(Requests(), IsEmpty());
        EXPECT_TRUE(ScreenCover::IsCovered());

        consent->AnswerForm(accepted);
        EXPECT_TRUE(AdsManager::IsInitialized());
        EXPECT_FALSE(ScreenCover::IsCovered());
        EXPECT_EQ(Ads().IsConsentRequiredForRewarded(), !accepted);
        EXPECT_TRUE(
            Logged(accepted ? "CMP_REQUEST_RESULT_YES" : "CMP_REQUEST_RESULT_NO", {{"ORIGIN", "app_open"}}));
        ExpectReported(accepted ? "ACCPECTED" : "REJECTED", accepted);
    }
    // One answer in each round: the count carries over the restart.
    EXPECT_EQ(CMPConsentData::Load("consent_data").CmpCount(), 2);
}

TEST_F(Consent, EveryKindOfFailureIsRetriedAfterFiveSeconds) {
    // What counts is that an error is present, not what it says.
    consent->updateError = "";
    StartAsking();
    Wait(4);
    EXPECT_EQ(consent->updates, 1);

    consent->updateError.reset();
    consent->status = ConsentStatus::Unknown;
    // 4 and 1 seconds complete the five, and the retry now meets an unknown status, which is in
    // turn retried.
    Wait(1);
    EXPECT_EQ(LastValue("CMP_CONSENT_STATUS"), "UNKNOWN");
    EXPECT_EQ(Journal({{"name", "[AdsManager] Consent form status is unknown after update."}}).size(), 1u);

    consent->status = ConsentStatus::Required;
    Wait(5);
    // The third kind of failure comes from the open form. It must lift the cover, or the game
    // would stay blocked until the next try.
    consent->FailForm("no window");
    EXPECT_TRUE(Logged("CMP_REQUEST", {{"ORIGIN", "app_open"}, {"ERROR", "no window"}}));
    EXPECT_FALSE(ScreenCover::IsCovered());
    Wait(5.1);
    EXPECT_TRUE(consent->FormIsOpen());
    EXPECT_FALSE(AdsManager::IsInitialized());
}

TEST_F(Consent, ARefusalIsAskedAgainOnceAnIntervalAndTheAdvertsThenStart) {
    consent->StoreAnswer(false);
    StartAsking();
    // One minute short of the week, so the refusal still stands.
    StartAgainAfter(7 * 24h - 1min);
    EXPECT_FALSE(consent->FormIsOpen());
    ExpectReported("REJECTED", false);
    // The week is now over by a minute, but an interval of 0 switches asking again off.
    StartAgainAfter(2min, 0);
    EXPECT_FALSE(consent->FormIsOpen());

    // The same age with the weekly interval does bring the form, and the adverts wait for it.
    StartAgainAfter(0s);
    ASSERT_TRUE(consent->FormIsOpen());
    EXPECT_FALSE(AdsManager::IsInitialized());
    consent->AnswerForm(false);
    EXPECT_TRUE(Logged("CMP_REQUEST", {{"ORIGIN", "app_open_expired"}}));
    EXPECT_TRUE(AdsManager::IsInitialized());

    // The second refusal has renewed the date, so an hour later there is no question.
    StartAgainAfter(1h);
    EXPECT_FALSE(consent->FormIsOpen());

    // A repeated question whose form cannot load does not hold the adverts back, unlike a failure
    // of the first one.
    consent->loadError = "offline";
    StartAgainAfter(7 * 24h);
    EXPECT_TRUE(AdsManager::IsInitialized());
}

TEST_F(Consent, AnAcceptanceIsNeverAskedAgain) {
    consent->StoreAnswer(true);
    StartAsking();
    StartAgainAfter(30 * 24h);
    EXPECT_FALSE(consent->FormIsOpen());
    EXPECT_TRUE(AdsManager::IsInitialized());
}

TEST_F(Consent, AcceptingInThePrivacyFormAnswersOnceAndRenewsTheAdverts) {
    consent->StoreAnswer(false);
    StartAsking();
    Ads().RequestBanner(false);
    Wait(kTick);
    Requests();

    int acceptances = 0;
    const auto count = [&](const auto&, bool personalized) { acceptances += personalized; };
    Ads().ShowPrivacyOptionsForm("Privacy_Policy", count);
    // A second call while the first is under way must not lead to a second callback.
    Ads().ShowPrivacyOptionsForm("Privacy_Policy", count);
    // The fake answers the loading of a form a frame later, so the form is not open before this.
    Frames();
    EXPECT_TRUE(ScreenCover::IsCovered());
    consent->AnswerForm(true);
    Wait(kTick);

    EXPECT_EQ(acceptances, 1);
    EXPECT_TRUE(Logged("CMP_REQUEST_RESULT_YES", {{"ORIGIN", "Privacy_Policy"}}));
    // The new answer makes the loaded video and the wanted banner out of date, so both are asked
    // for again.
    EXPECT_THAT(Requests(), ElementsAre("video-a", "banner-a"));
}

TEST_F(Consent, AFailedPrivacyFormChangesNothing) {
    consent->StoreAnswer(true);
    StartAsking();
    std::vector<std::string> errors;
    const auto collect = [&](const std::optional<std::string>& error, bool personalized) {
        errors.push_back(error.value_or(""));
        // The callback gets false on failure although the stored answer is an acceptance.
        EXPECT_FALSE(personalized);
    };

    Ads().ShowPrivacyOptionsForm("Coins_Screen", collect);
    Frames();
    // The first form fails while it is open, the second already while loading. Neither counts as
    // an answer.
    consent->FailForm("no window");
    consent->loadError = "offline";
    Ads().ShowPrivacyOptionsForm("Coins_Screen", collect);
    Frames();

    EXPECT_THAT(errors, ElementsAre("no window", "offline"));
    EXPECT_FALSE(ScreenCover::IsCovered());
    EXPECT_EQ(CMPConsentData::Load("consent_data").CmpCount(), 0);
}

TEST_F(Consent, AnAnswerThatIsUnreadableOrResetAllowsNothing) {
    consent->StoreAnswer(true);
    consent->storeFails = true;
    // A store that throws must be logged and read as a refusal, not reach the caller.
    EXPECT_FALSE(AdsManager::IsPersonalizedAdsEnabled());
    EXPECT_TRUE(log.Has("the store is out of reach"));

    consent->storeFails = false;
    EXPECT_TRUE(AdsManager::IsPersonalizedAdsEnabled());
    // The fake's Reset changes the status but keeps the strings, so the manager has to remove them
    // or heed the status.
    AdsManager::ResetConsentInformation();
    EXPECT_FALSE(AdsManager::IsPersonalizedAdsEnabled());
}

}  // namespace
}  // namespace quendale
