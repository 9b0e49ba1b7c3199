/*
 * Checks that a rewarded video answers its caller correctly, in whatever order the mediation
 * reports reward, closing and failure. The events merely note what happened; the callbacks come
 * later from the manager's loop, so the tests let a tick pass before they look. Each callback
 * appends its word to one string, which shows a missing, doubled or misplaced answer at once.
 */
#include "ads_test.h"
#include "engine/ui/pointer_target.h"

namespace quendale {
namespace {

class RewardedVideo : public AdsTest {
protected:
    void Show() {
        Ads().ShowRewarded([this] { answers += "reward;"; }, [this] { answers += "cancel;"; });
    }

    std::string answers;
};

// "cr" gives just the reward, because it arrives before the tick that would have cancelled. In
// "c..r" the cancellation is already out, and the late reward is still paid. "r.r.c.r" pays once,
// and a failure after the reward does not take it back.
TEST_F(RewardedVideo, AnswersRightlyWhateverTheOrderOfEvents) {
    // r: the reward is earned; c: closed; f: failed to show; a dot: the loop ticks.
    const std::pair<std::string, std::string> cases[] = {
        {"rc", "reward;"},      {"r.c", "reward;"},         {"r...c", "reward;"}, {"cr", "reward;"},
        {"r.r.c.r", "reward;"}, {"r.f", "reward;"},         {"c", "cancel;"},     {"c.c", "cancel;"},
        {"f", "cancel;"},       {"c..r", "cancel;reward;"},
    };
    Start(AdCascade{.Rewarded = "a"});
    for (const auto& [script, expected] : cases) {
        SCOPED_TRACE(script);
        answers.clear();
        // Fetched before showing, since the end of a video brings a replacement and Latest would
        // then return that one.
        const auto video = Latest(FullScreenFormat::Rewarded);
        Show();
        for (const char step : script) {
            if (step == 'r') video->OnRewardEarned.Raise();
            if (step == 'c') video->OnClosed.Raise();
            if (step == 'f') video->OnFailedToShow.Raise();
            if (step == '.') Wait(kTick);
        }
        Wait(kTick);

        EXPECT_EQ(answers, expected);
        EXPECT_FALSE(ScreenCover::IsCovered());
        // Stops the test if there is no new video, as the next script could not run without one.
        ASSERT_TRUE(AdsManager::HasRewarded());
    }
}

TEST_F(RewardedVideo, AReadyVideoThatRefusesToShowCountsAsCancelled) {
    Start(AdCascade{.Rewarded = "a"});
    // The manager holds the video as ready, and it refuses only when it is to be shown. The caller
    // must still get an answer, and the refusing video must be replaced.
    Latest(FullScreenFormat::Rewarded)->showable = false;
    Show();
    Wait(kTick);
    EXPECT_EQ(answers, "cancel;");
    EXPECT_TRUE(Latest(FullScreenFormat::Rewarded)->CanShowAd());
}

TEST_F(RewardedVideo, WithoutAVideoNobodyIsAnswered) {
    // Before Start there is no video at all; the second call comes after a load that found none.
    // Both do nothing, not even cancel.
    Show();
    mediation->unfilled = {"video-a"};
    Start(AdCascade{.Rewarded = "a"});
    Show();
    Wait(kTick);
    EXPECT_EQ(answers, "");
    EXPECT_FALSE(ScreenCover::IsCovered());
}

TEST_F(RewardedVideo, ASecondShowDoesNotTakeOverTheRunningOne) {
    Start(AdCascade{.Rewarded = "a"});
    Show();
    // Neither callback of the rejected call may ever run.
    Ads().ShowRewarded([] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
    Latest(FullScreenFormat::Rewarded)->OnRewardEarned.Raise();
    EXPECT_EQ(answers, "") << "callbacks come from the loop";
    Wait(kTick);
    EXPECT_EQ(answers, "reward;");
}

TEST_F(RewardedVideo, TheOldVideoServesWhileItsReplacementLoads) {
    Start(AdCascade{.Rewarded = "a"});
    const auto old = Latest(FullScreenFormat::Rewarded);
    mediation->slow = true;
    // Past the 45-minute expiry, with the replacement held back by the slow mediation.
    Skip(1h);

    Show();
    EXPECT_TRUE(old->shown);
    // The replacement arrives while the old video is on screen. The old one's events must still
    // count, and the new one is ready afterwards.
    mediation->AnswerAll();
    old->OnRewardEarned.Raise();
    old->OnClosed.Raise();
    Wait(kTick);
    EXPECT_EQ(answers, "reward;");
    EXPECT_TRUE(AdsManager::HasRewarded());
}

TEST_F(RewardedVideo, AWaitingButtonWakesWhenAVideoIsReady) {
    mediation->slow = true;
    Start(AdCascade{.Rewarded = "a"});
    auto& button = Spawn<Button>();
    button.SetInteractable(false);
    // The routine runs on the button itself and switches it on once a video is there.
    button.StartRoutine(AdsManager::RewardedAdCheck(button));
    Wait(2);
    EXPECT_FALSE(button.IsInteractable());
    mediation->AnswerAll();
    // The check has to notice the new video within this time.
    Wait(0.6);
    EXPECT_TRUE(button.IsInteractable());
}

}  // namespace
}  // namespace quendale
