/*
 * Prepares a campaign player on disk before a launch and then moves from the title to the map and
 * into a level. Progress goes in as one JSON text per chunk, the same form in which it is read
 * back after play. The moves on the map build on the waits and taps of the base class.
 */
#include "support/game/campaign_test.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/scene/world.h"
#include "game/config/macros.h"
#include "game/modes/campaign/campaign_chunk_progress.h"
#include "game/progress/progress_manager.h"
#include "game/puzzle/digit_table.h"
#include "kit/essentials/save_manager.h"
#include "support/game/board_moves.h"

namespace quendale {

void CampaignTest::GiveRecords(const std::vector<std::string>& records) {
    Store("campaign_manager", {{"campaign_progress", records}});
    // Or else the start would pay for the prizes along the way.
    Store("progress_manager", {{"data_processed", ProgressManager::VERSION}});
}

// Fills the chunks in order, each up to its size in the table. If chunk 0 held three levels, a
// count of 5 would give one record with 0_0 to 0_2 and a second with 1_0 and 1_1.
void CampaignTest::GiveSolvedLevels(int count, float seconds) {
    const DigitTable& table = DigitTable::NormalLevels();
    std::vector<std::string> records;
    for (int chunk = 0; count > 0; ++chunk) {
        CampaignChunkProgress record(chunk);
        for (int position = 0; position < table.CountIn(chunk) && count > 0; ++position, --count) {
            record.solvedLevels.push_back({fmt::format("{}_{}", chunk, position), seconds});
        }
        records.push_back(record.ToJson());
    }
    GiveRecords(records);
}

std::vector<std::string> CampaignTest::StoredRecords() const {
    return SaveManager::LoadSave("campaign_manager").value()["campaign_progress"].AsTexts();
}

void CampaignTest::OpenMap() {
    Tap("campaignButton");
    WaitForMap();
}

void CampaignTest::WaitForMap() {
    constexpr double kRestAndTravelSeconds = 2;
    WaitForScreen("CAMPAIGN");
    Wait(kRestAndTravelSeconds);
}

void CampaignTest::StartLevel(int number) {
    // The label must match as a whole, so "1" does not hit level 12.
    TapText(std::to_string(number));
    WaitForPlay(Game());
}

CampaignTest::Status CampaignTest::StatusOf(std::string_view levelID) {
    for (const UICampaignLevel* button : World::Current().FindAll<UICampaignLevel>()) {
        if (button->IsActiveAndEnabled() && button->GetLevel()->ID == levelID) {
            // The state is read from the animator's float parameter, so this is what the button
            // shows and not what the progress says.
            return static_cast<Status>(button->animator->GetFloat(Macros::ANIMATION_STATE));
        }
    }
    throw std::runtime_error(fmt::format("the map does not show the level {}", levelID));
}

}  // namespace quendale
