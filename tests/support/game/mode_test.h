#pragma once

#include <string>
#include <string_view>

#include "game/progress/statistics_manager.h"
#include "game/wallet/coins_manager.h"
#include "kit/essentials/save_file.h"
#include "support/game/game_test.h"

namespace quendale {

// For tests of modes that go by the calendar or by what they stored. Times read "2026-03-14T10:00:00".
class ModeTest : public GameTest {
protected:
    void StartAt(std::string_view time) {
        Quit();
        startTime = ParseIsoTime(time).value();
        Start();
    }
    void SetClock(std::string_view time) { Game().SetClock(ParseIsoTime(time).value()); }

    // Leaves a manager's record for the next start.
    void Store(std::string_view saveId, const Json& record) { save_file::Write(dataFolder / saveId, record.dump()); }

    static int Coins() { return CoinsManager::Instance().GetAvailableCoins(); }
    static GameRecord LastGame() {
        const auto& games = StatisticsManager::Instance()->StatsData()._Records;
        return games.at(games.size() - 1);
    }
    std::size_t EventCount(std::string_view name) const { return Journal({{"service", "firebase"}, {"name", name}}).size(); }
};

}  // namespace quendale
