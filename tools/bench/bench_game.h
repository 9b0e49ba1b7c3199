#pragma once

#include "support/game/campaign_test.h"

namespace quendale {

// The assembled game with the moves of the tests' player, for use outside a test.
class BenchGame final : public CampaignTest {
public:
    using CampaignTest::CanTap;
    using CampaignTest::dataFolder;
    using CampaignTest::Game;
    using CampaignTest::GiveSolvedLevels;
    using CampaignTest::Launch;
    using CampaignTest::log;
    using CampaignTest::OpenMap;
    using CampaignTest::Quit;
    using CampaignTest::Start;
    using CampaignTest::StartLevel;
    using CampaignTest::Tap;
    using CampaignTest::Wait;

private:
    void TestBody() override {}
};

}  // namespace quendale
