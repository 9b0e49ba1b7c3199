/*
 * Follows the player's consent from a start that does not ask, through a refusal that outlasts a
 * restart, to acceptance in the settings. Answers are given by tapping the form and checked
 * through the consent calls in the journal, of which only the latest counts.
 */
#include <gmock/gmock.h>

#include "support/game/game_test.h"

namespace quendale {
namespace {

using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

class ConsentJourney : public GameTest {
protected:
    // One answer for each kind of consent in the latest report.
    std::vector<bool> ReportedConsent() const {
        const auto reports = Journal({{"call", "consent"}});
        std::vector<bool> answers;
        if (reports.empty()) return answers;
        for (const auto& granted : reports.back()["params"]) answers.push_back(granted.get<bool>());
        return answers;
    }

    // The size is part of the check because Each alone also accepts an empty list, which is what a
    // missing report yields.
    static auto AllAre(bool granted) { return testing::AllOf(SizeIs(4), Each(granted)); }
};

TEST_F(ConsentJourney, ARefusalIsReportedAndStandsUntilThePlayerAcceptsInTheSettings) {
    Start();
    EXPECT_FALSE(Sees("consentDeclineButton"));
    EXPECT_THAT(ReportedConsent(), IsEmpty()) << "a first start has no consent settings yet";
    Quit();

    // The requirement is set while the game is not running, so that the next launch finds it and
    // asks.
    settings["consent_required"] = true;
    Launch();
    WaitFor("consentDeclineButton", 10);
    Tap("consentDeclineButton");
    EXPECT_THAT(ReportedConsent(), AllAre(false));

    Restart();
    EXPECT_FALSE(Sees("consentDeclineButton"));
    EXPECT_THAT(ReportedConsent(), AllAre(false));

    Tap("settingsButton");
    Tap("privacyPolicyButton");
    Tap("consentAcceptButton");
    EXPECT_THAT(ReportedConsent(), AllAre(true));
    EXPECT_THAT(Journal({{"service", "firebase"},
                         {"name", "CMP_REQUEST_RESULT_YES"},
                         {"params", {{"ORIGIN", "Privacy_Policy"}}}}),
                SizeIs(1));
    EXPECT_TRUE(CanTap("privacyPolicyButton"));
}

}  // namespace
}  // namespace quendale
