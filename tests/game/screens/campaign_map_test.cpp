/*
 * Drives the campaign map through the running game: saved records go in before Start, OpenMap
 * shows the list, and the tests read what its rows display. Each row is one chunk of levels, and
 * only rows near the view can be read, so JumpTo scrolls to a chunk first. The last test needs no
 * game and checks the geometry of the path shapes that the discs are placed on.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/config/settings_manager.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/navigation/screen_manager.h"
#include "game/puzzle/digit_table.h"
#include "game/puzzle/qd_data.h"
#include "game/screens/campaign/campaign_list_adapter.h"
#include "game/screens/campaign/markers_layout.h"
#include "game/screens/campaign/path_shapes.h"
#include "game/screens/style/metrics.h"
#include "support/game/campaign_test.h"

namespace quendale {
namespace {

using testing::ElementsAre;

class CampaignMap : public CampaignTest {
protected:
    // Looked up afresh on each call, so it stays right after the game has been quit and started
    // again; at(0) throws when no list exists.
    static CampaignListAdapter& List() { return *World::Current().FindAll<CampaignListAdapter>().at(0); }
    static int TopRow() { return List().ShownRows().at(0)->ItemIndex(); }

    void JumpTo(int chunk) {
        List().ScrollTo(chunk);
        Frames();
    }
};

TEST_F(CampaignMap, DrawsEachStateAndStartsOnlyWhatIsOpen) {
    // A record holds the chunk, its solved levels with their times, then its solved bonuses. A
    // time of 1 earns three stars and 900 only one. All four levels of chunk 1 are solved, which
    // unlocks its bonus, and chunk 2 is where the player stands.
    GiveRecords({"0&&&0_0;1|0_1;900|0_2;1&&&0_0_bonus;9", "1&&&1_0;1|1_1;1|1_2;1|1_3;1&&&", "2&&&&&&"});
    Start();
    OpenMap();
    EXPECT_EQ(StatusOf("2_0"), Status::NEXT);
    EXPECT_EQ(StatusOf("2_1"), Status::LOCKED);
    EXPECT_EQ(StatusOf("2_0_bonus"), Status::BONUS_LOCKED);

    // Chunks 0 and 1 hold three and four levels, so number 9 is 2_1, which is locked.
    TapText("9");
    Tap("Coin_1/*/button");
    Wait(1);
    EXPECT_FALSE(GameManager::Instance().HasBoard());

    JumpTo(0);
    EXPECT_EQ(StatusOf("0_0"), Status::SOLVED_3);
    EXPECT_EQ(StatusOf("0_1"), Status::SOLVED_1);
    EXPECT_EQ(StatusOf("0_0_bonus"), Status::BONUS_SOLVED);
    EXPECT_EQ(StatusOf("1_0_bonus"), Status::BONUS_UNLOCKED);

    StartLevel(2);
    EXPECT_EQ(CampaignManager::Instance().GetPlayingLevelIndex(), 2);
}

TEST_F(CampaignMap, EveryChunkHasAButtonForEachLevelAndLooksTheSameEachTime) {
    Start();
    OpenMap();
    const auto buttonsOf = [&](int chunk) {
        JumpTo(chunk);
        std::vector<Vec2> places;
        for (const auto* level : List().ShownRow(chunk)->Root().GetAllInChildren<UICampaignLevel>()) {
            // Buttons that are switched off are left out, so the count below is of what the player
            // can see.
            if (level->IsActiveAndEnabled()) places.push_back(level->Transform().AnchoredPosition());
        }
        return places;
    };

    std::vector<std::vector<Vec2>> seen;
    for (int chunk = 0; chunk < 60; ++chunk) {
        seen.push_back(buttonsOf(chunk));
        EXPECT_EQ(std::ssize(seen.back()),
                  DigitTable::NormalLevels().CountIn(chunk) + DigitTable::BonusLevels().CountIn(chunk))
            << chunk;
    }
    // Out of order and after all the others, so that anything a row kept from an earlier chunk
    // would shift the places.
    for (const int chunk : {41, 0, 17}) EXPECT_EQ(buttonsOf(chunk), seen[chunk]) << chunk;
}

TEST_F(CampaignMap, TravelsToTheCurrentChunkHoweverFarThatIs) {
    // The journey takes the same time for both: still at row 0 after 0.9 seconds, arrived by 2.1.
    // Chunk 20'000 also lies beyond the 9999 rows that a new player's list holds.
    for (const int chunk : {57, 20'000}) {
        GiveRecords({"0&&&0_0;9&&&", std::to_string(chunk) + "&&&&&&"});
        Start();
        Tap("campaignButton");
        Wait(0.9);
        EXPECT_EQ(TopRow(), 0);

        Wait(1.2);
        EXPECT_EQ(TopRow(), chunk);
        EXPECT_NEAR(List().ShownRow(chunk)->Root().Transform().WorldRect().max.y, size.y - kHeaderHeight,
                    0.5f);
        // FirstIndexOf counts from 0 and the labels from 1.
        EXPECT_EQ(TextOf("levelText2"), std::to_string(DigitTable::NormalLevels().FirstIndexOf(chunk) + 1));
        for (const ViewNode& node : Look().nodes) EXPECT_FALSE(node.overflow) << node.path;
        Quit();
    }
}

TEST_F(CampaignMap, DoublesWhenThePlayerNearsItsEnd) {
    Start();
    OpenMap();
    // The list grows somewhere between rows 6996 and 7000, about 70% of 9999, and the row in view
    // must stay the same when it does.
    JumpTo(6996);
    EXPECT_EQ(List().ItemCount(), 9999);
    JumpTo(7000);
    EXPECT_EQ(List().ItemCount(), 19998);
    EXPECT_EQ(TopRow(), 7000);
}

TEST_F(CampaignMap, ARowThatIsToldToChangeItsSizeTakesASecond) {
    Start();
    OpenMap();
    JumpTo(1);
    const auto height = [] { return List().ShownRow(1)->Root().Transform().Size().y; };
    const float before = height();
    // Starting above 1000 puts the halfway height at least 100 from either end, well outside the
    // tolerance of 20, so a jump in size cannot pass for a gradual change.
    ASSERT_GT(before, 1000);

    List().OnExpandCollapseButtonClicked(dynamic_cast<const UICampaignChunkVH&>(*List().ShownRow(1)));
    Wait(0.5);
    EXPECT_NEAR(height(), (before + 800) / 2, 20);
    Wait(0.6);
    EXPECT_EQ(height(), 800);
}

TEST_F(CampaignMap, ComesBackInTheNewLanguage) {
    // Seven levels fill chunks 0 and 1, so the map opens at chunk 2 with the labels of 2 and 3 in
    // view.
    GiveSolvedLevels(7);
    Start();
    OpenMap();
    EXPECT_EQ(TextOf("UICampaignTrophy"), "Beginner");

    Enter("backButton", "MAIN");
    SettingsManager::Instance().ChangeLanguage("de");
    OpenMap();

    EXPECT_EQ(TextOf("UICampaignTrophy"), "Anfänger");
    EXPECT_THAT(TextsOf("sideLabelText"), ElementsAre(LevelData().GetChunk(2)->Category->GetName("de"),
                                                      LevelData().GetChunk(3)->Category->GetName("de")));
}

TEST_F(CampaignMap, StaysWhenItIsShownAgainWhileItLeaves) {
    Start();
    // Returns at 0, 4, 8, 12 and 16 frames into the leaving, whose end must not close the screen
    // that was just asked for again.
    for (int frames = 0; frames < 20; frames += 4) {
        ScreenManager::Instance().GoToCampaign();
        Wait(1);
        ScreenManager::Instance().Back();
        Frames(frames);
        ScreenManager::Instance().GoToCampaign();
        Wait(1.5);
        EXPECT_TRUE(CanTap("UICampaignScreen/*/backButton")) << frames;
    }
}

TEST(PathShapes, KeepTheirDiscsApartAndInsideTheChunk) {
    using namespace path_shapes;
    constexpr float kRadiusOfDisc = kLevelDiscSize / 2;
    constexpr float kHalfWidth = 540;

    for (const PathShapes& shapes : {PathShapes{kFirst}, kSmall, kMediumWithOneBonus, kMediumWithTwoBonuses,
                                     kLargeWithOneBonus, kLargeWithTwoBonuses}) {
        for (const PathShape& shape : shapes) {
            std::vector<Vec2> discs = shape.levels;
            for (const PathShape::Bonus& bonus : shape.bonuses) discs.push_back(bonus.at);
            // Shrunk by a disc's radius on each side, so a centre inside this room means a whole
            // disc inside the chunk.
            const Rect room =
                Rect{{-kHalfWidth, 0}, {kHalfWidth, shape.height}}.Inset(Insets::All(kRadiusOfDisc));

            for (const Vec2 disc : discs) {
                const auto near = [&](Vec2 other) {
                    return (other - disc).Length() < kLevelDiscSize + kTouchSize / 2;
                };
                EXPECT_TRUE(room.Contains(disc)) << disc.x << ", " << disc.y;
                // Each disc finds itself at distance 0, so a count of 1 means that no other is too
                // near.
                EXPECT_EQ(std::ranges::count_if(discs, near), 1) << disc.x << ", " << disc.y;
            }
        }
    }
}

}  // namespace
}  // namespace quendale
