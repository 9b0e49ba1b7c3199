/*
 * Sends events through an AnalyticsManager and reads back what its Firebase and Facebook loggers
 * put in the test journal. The fixture builds the manager under the scene root, and Journal picks
 * lines by service, call or event name. Facebook records nothing until StartFacebook has run, so a
 * test that expects Facebook lines must call it first.
 */
#include "kit/analytics/analytics_manager.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "services/app_events_service.h"
#include "support/services_test.h"

namespace quendale::Kestrakit::Analytics {
namespace {

using nlohmann::json;
using testing::IsEmpty;

class KitAnalytics : public ServicesTest {
protected:
    void StartFacebook() {
        Service<AppEventsService>().Initialize(analytics, [] {});
        Frames();
    }
    // Gives a null value when the service has no event yet, so a comparison with an expected
    // object fails cleanly and back() is not called on an empty list.
    json LastParams(const char* service) const {
        const auto lines = Journal({{"service", service}, {"call", "event"}});
        return lines.empty() ? json() : lines.back()["params"];
    }

    AnalyticsManager& analytics = BuildAnalyticsManager(Root());
};

TEST(LoggerParameter, ReadsAsItsNameAndValue) {
    EXPECT_EQ(LoggerParameter(AnalyticsParam::ORIGIN, "app_open").ToString(), "ORIGIN:app_open");
    EXPECT_EQ(LoggerParameter("level", 7).ToString(), "level:7");
    EXPECT_EQ(LoggerParameter("time", 83.5).ToString(), "time:83.5");
}

TEST_F(KitAnalytics, FacebookHearsNothingUntilItIsInitialised) {
    analytics.LogEvent("early");
    StartFacebook();
    analytics.LogEvent("late");

    // The filter names no event, so 2 also shows that Firebase journals nothing besides "early"
    // and "late".
    EXPECT_EQ(Journal({{"service", "firebase"}}).size(), 2u);
    EXPECT_THAT(Journal({{"service", "facebook"}, {"name", "early"}}), IsEmpty());
    EXPECT_EQ(Journal({{"service", "facebook"}, {"name", "late"}}).size(), 1u);
}

TEST_F(KitAnalytics, OnlyAnArrayForFacebookLosesItsEmptyTexts) {
    StartFacebook();
    const json all{{"empty", ""}, {"count", 0}, {"share", 0.5}};

    // Plain braces pick the array form, where Facebook loses the empty text but keeps the number
    // 0. Naming ParameterList below picks the other form, which passes all three values on.
    analytics.LogEvent("array", {{"empty", ""}, {"count", 0}, {"share", 0.5}});
    EXPECT_EQ(LastParams("firebase"), all);
    EXPECT_EQ(LastParams("facebook"), json({{"count", 0}, {"share", 0.5}}));

    analytics.LogEvent("list", ParameterList{{"empty", ""}, {"count", 0}, {"share", 0.5}});
    EXPECT_EQ(LastParams("facebook"), all);
}

TEST_F(KitAnalytics, AFailingLoggerSkipsTheRestAndTellsTheCaller) {
    std::swap(analytics.loggers[0], analytics.loggers[1]);
    // The repeated "id" raises the exception in the first logger, which leaves LogEvent before the
    // next one has its turn. The order of loggers therefore decides who still receives a refused
    // event.
    EXPECT_THROW(analytics.LogEvent("twice", {{"id", 1}, {"id", 2}}), std::invalid_argument);
    EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(KitAnalytics, AScreenIsTwoFirebaseEvents) {
    StartFacebook();
    analytics.LogScreen("MAP");

    // No service is named here, so a Facebook copy would raise the count above 2 although Facebook
    // is running.
    const auto lines = Journal({{"call", "event"}});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "screen_view");
    EXPECT_EQ(lines[0]["params"], json({{"screen_name", "MAP"}}));
    EXPECT_EQ(lines[1]["name"], "SCREEN");
    EXPECT_EQ(lines[1]["params"], json({{"type", "MAP"}}));
}

TEST_F(KitAnalytics, ReadyMadeEventsDependOnTheirArguments) {
    analytics.LogFirebaseLevelStarted(true, 3);
    analytics.LogFirebaseLevelCompleted(true, 3);
    EXPECT_THAT(Journal(), IsEmpty());

    analytics.LogPushPermission(AnalyticsManager::PUSH_PERMISSION::INTENTION_NO, 2);
    // The type joins the status and the number: INTENTION_NO and 2 give INTENTION_NO_2.
    EXPECT_EQ(LastParams("firebase"), json({{"status", "INTENTION_NO"}, {"type", "INTENTION_NO_2"}}));
    analytics.LogAppRater(AnalyticsManager::APPRATER::STARS, 4);
    EXPECT_EQ(LastParams("firebase"), json({{"value", 4}}));
    analytics.LogAppRater(AnalyticsManager::APPRATER::FEEDBACK, 4);
    // FEEDBACK drops the 4 that STARS reports. The empty object still proves that an event was
    // sent, as LastParams would give null or the earlier parameters otherwise.
    EXPECT_EQ(LastParams("firebase"), json::object());
}

}  // namespace
}  // namespace quendale::Kestrakit::Analytics
