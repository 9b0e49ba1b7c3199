#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/ui/canvas.h"
#include "game/config/macros.h"
#include "game/progress/statistics_manager.h"
#include "game/puzzle/qd_data.h"
#include "game/screens/finish/ui_finish_pop_up.h"
#include "game/screens/overlay/ui_checkpoint_overlay.h"
#include "support/game/board_moves.h"
#include "support/game/campaign_test.h"
#include "support/loopback/loopback_backend.h"

namespace quendale {
namespace {

class CampaignJourney : public CampaignTest {
protected:
    void ScrollToTheStart() {
        ScrollUntil([&] { return TextsOf("levelText1").at(0) == "1"; }, -2);
    }

    void BackToTheMap() {
        Tap("cancelButton");
        WaitForMap();
    }

    // From a running game: finds every word, the last one once `seconds` have been played, and waits for the
    // finish popup. Returns how long the game took by the clock of the test.
    double WinAfter(double seconds) {
        const double start = Time().real;
        // One stroke a word, so that a word the game fails to take cannot keep the test here for ever.
        const std::size_t words = ReadBoard(Game()).openWords.size();
        for (std::size_t found = 1; found < words; ++found) FindNextWord(Game());
        Wait(std::max(0.0, start + seconds - Time().real));
        FindNextWord(Game());
        const double took = Time().real - start;
        WaitForPopup("FINISH");
        return took;
    }

    // The gold stars that have landed on the finish popup, once they have had time to land.
    int StarsShown() {
        constexpr double kLandingSeconds = 3;
        Wait(kLandingSeconds);
        int landed = 0;
        for (const UIFinishPopUp* popup : World::Current().FindAll<UIFinishPopUp>()) {
            for (const CanvasGroup* star : popup->starsContainer->GetAllInChildren<CanvasGroup>()) {
                if (star->Object().Name() == "gold" && star->Object().IsActiveInHierarchy() &&
                    SeenAlpha(*star) > 0.99f)
                    ++landed;
            }
        }
        return landed;
    }

private:
    static float SeenAlpha(const CanvasGroup& group) {
        float alpha = 1;
        for (const SceneObject* object = &group.Object(); object; object = object->Parent()) {
            if (const CanvasGroup* fade = object->Get<CanvasGroup>()) alpha *= fade->Alpha();
        }
        return alpha;
    }
};

// "mm:ss" of whole seconds.
std::string Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

TEST_F(CampaignJourney, ANewPlayerWinsTheFirstChunkAndFindsItAllAtTheNextStart) {
    // The first level is then slow enough for two stars, however short its time limit would be.
    SetRemoteValues({{"campaign_settings", R"({"use_timer": false})"}});
    Start();
    OpenMap();
    const int startingCoins = CoinsShown();
    EXPECT_EQ(TextOf("levelText2"), "1");
    EXPECT_FALSE(Sees("bonusCoinsText"));

    StartLevel(1);
    Wait(LevelData().GetLevel(0)->GetTime3Stars());
    Win();
    for (int level = 2; level <= 3; ++level) {
        Tap("nextButton");
        Win();
    }
    BackToTheMap();
    EXPECT_EQ(TextOf("levelText2"), "4");
    EXPECT_EQ(CoinsShown(), startingCoins + 2 + 3 + 3);

    ScrollToTheStart();
    TapText("20");
    Win();
    BackToTheMap();

    Restart();
    EXPECT_THAT(TextOf("campaignLevelText"), testing::EndsWith("4"));
    OpenMap();
    EXPECT_EQ(CoinsShown(), startingCoins + 8 + 20);
    EXPECT_EQ(TextOf("levelText2"), "4");
    ScrollToTheStart();
    EXPECT_EQ(StatusOf("0_0"), Status::SOLVED_2);
    EXPECT_EQ(StatusOf("0_1"), Status::SOLVED_3);
    EXPECT_EQ(StatusOf("0_2"), Status::SOLVED_3);
    EXPECT_EQ(StatusOf("0_0_bonus"), Status::BONUS_SOLVED);
}

TEST_F(CampaignJourney, EachWinShowsItsStarsAndTimeAndPostsTheScore) {
    LoopbackBackend backend;
    settings["backend_url"] = backend.Url();
    constexpr int kCoinsPerStar = 7;
    SetRemoteValues(
        {{"campaign_settings", R"({"use_timer": false})"}, {"reward_campaing_per_star", kCoinsPerStar}});
    Start();
    OpenMap();
    StartLevel(1);

    const auto& level = *LevelData().GetLevel(0);
    const double threeStars = level.GetTime3Stars();
    const double twoStars = level.GetTime2Stars();
    struct Pace {
        double seconds;
        int stars;
        // Over the best before.
        int newStars;
    };
    // Each popup tells of its own game, a replay pays only for stars beyond the best before it, and each
    // score reaches the backend. Slowest first, past a minute, then on either side of each star time.
    const std::vector<Pace> wins{{twoStars + 61.5, 1, 1},
                                 {twoStars + 0.5, 1, 0},
                                 {twoStars - 0.5, 2, 1},
                                 {threeStars - 0.5, 3, 1},
                                 {threeStars + 0.5, 2, 0}};
    for (int number = 0; number < std::ssize(wins); ++number) {
        const Pace& win = wins[number];
        SCOPED_TRACE(fmt::format("won after {} s", win.seconds));
        if (number > 0) {
            Tap("UIFinishPopUp/*/retryButton");
            WaitForPlay(Game());
        }
        const int coins = Coins();
        const double took = WinAfter(win.seconds);
        ASSERT_NEAR(took, win.seconds, 0.25);

        EXPECT_EQ(TextOf("UIFinishPopUp/*/timeText"), Clock(took));
        EXPECT_EQ(StarsShown(), win.stars);
        EXPECT_EQ(Coins() - coins, win.newStars * kCoinsPerStar);

        // The backend has taken this score when it counts it among its three rivals' and the ones before.
        const auto taken = [&] {
            const auto figures = StatisticsManager::Instance()->GetServerStatistics("0_0");
            return figures && figures->stats && figures->stats->n_scores == 3 + number + 1;
        };
        WaitUntil(taken, 15, "the backend to take the score");
        Json posted = Json::parse(backend.Requests(LoopbackBackend::kScorePath).back().body);
        EXPECT_NEAR(posted.at("time").get<double>(), took * 1000, 50);
        posted.erase("time");
        EXPECT_EQ(posted, (Json{{"board_id", "0_0"},
                                {"game_mode", 0},
                                {"success", true},
                                {"stars", win.stars},
                                {"hint_letter", 0},
                                {"hint_bomb", 0},
                                {"hint_fan", 0},
                                {"language", "en"},
                                {"platform", 0},
                                {"is_debug", false}}));
    }
}

struct Rewards {
    int perStar = 0;
    int bonusLevel = 0;

    friend void PrintTo(const Rewards& rewards, std::ostream* out) {
        *out << rewards.perStar << " a star, " << rewards.bonusLevel << " a bonus level";
    }
};

class RemoteRewards : public CampaignJourney, public testing::WithParamInterface<Rewards> {};

TEST_P(RemoteRewards, AreWhatAWinPays) {
    const auto [perStar, bonusLevel] = GetParam();
    SetRemoteValues({{"campaign_settings", R"({"use_timer": false})"},
                     {"reward_campaing_per_star", perStar},
                     {"reward_campaing_bonus", bonusLevel}});
    GiveSolvedLevels(3);
    Start();
    OpenMap();
    const int coins = Coins();

    StartLevel(4);
    Win();
    ASSERT_EQ(StarsShown(), 3);
    EXPECT_EQ(Coins(), coins + 3 * perStar);
    BackToTheMap();

    // The bonus level shows what it pays.
    ScrollToTheStart();
    TapText(std::to_string(bonusLevel));
    WaitForPlay(Game());
    Win();
    EXPECT_EQ(Coins(), coins + 3 * perStar + bonusLevel);
    BackToTheMap();
    EXPECT_EQ(CoinsShown(), coins + 3 * perStar + bonusLevel);
}

INSTANTIATE_TEST_SUITE_P(Served, RemoteRewards,
                         testing::Values(Rewards{2, 35}, Rewards{9, 55}, Rewards{30, 75}));

TEST_F(CampaignJourney, LevelTenWinsATrophy) {
    GiveSolvedLevels(9);
    Start();
    OpenMap();
    const int coins = CoinsShown();
    EXPECT_FALSE(CanTap("UICampaignTrophy/*/button"));

    StartLevel(10);
    SolveBoard(Game());
    // The trophy's own overlay, with the stars it shows, and its coins still to fly.
    EXPECT_EQ(TextOf("trophyLevelText"), "Beginner");
    EXPECT_EQ(TextOf("UICheckpointOverlay/*/titleText"), "You won a trophy!");
    EXPECT_EQ(TextOf("UICheckpointOverlay/*/coinsText"), std::to_string(coins));
    const auto trophy = World::Current().FindAll<UICheckpointOverlayTrophyItem>();
    ASSERT_THAT(trophy, testing::SizeIs(1));
    EXPECT_EQ(trophy.front()->animmator->GetFloat(Macros::ANIMATION_STARS), 1);
    EXPECT_EQ(Popup(), "");
    Tap("close1Button");
    WaitForPopup("FINISH");
    BackToTheMap();

    EXPECT_EQ(CoinsShown(), coins + 3 + 10);
    EXPECT_EQ(TextOf("levelText2"), "11");
    ScrollTo("UICampaignTrophy/*/button", -1);
    EXPECT_TRUE(CanTap("UICampaignTrophy/*/button"));
}

}  // namespace
}  // namespace quendale
