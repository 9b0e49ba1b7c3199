#pragma once

#include <string>
#include <vector>

#include "game/screens/campaign/ui_campaign_level.h"
#include "support/game/game_test.h"

namespace quendale {

// A `GameTest` with the moves of the campaign. Levels count from 1, as on the map.
class CampaignTest : public GameTest {
protected:
    using Status = UICampaignLevel::LEVEL_STATUS;

    // Before `Start`: the stored chunk texts, or a player who has solved so many levels in that time each.
    void GiveRecords(const std::vector<std::string>& records);
    void GiveSolvedLevels(int count, float seconds = 1);
    std::vector<std::string> StoredRecords() const;

    // From the title. Both return once the map has travelled to the current chunk.
    void OpenMap();
    void WaitForMap();

    // From the map to a running game.
    void StartLevel(int number);

    // How the map draws a level, such as "2_0" or "2_1_bonus", whose row is in view.
    Status StatusOf(std::string_view levelID);
};

}  // namespace quendale
