#include <gmock/gmock.h>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "game/modes/campaign/campaign_manager.h"
#include "game/progress/statistics_manager.h"
#include "game/wallet/coins_manager.h"
#include "journeys/rough/dials.h"
#include "support/game/board_moves.h"
#include "support/game/game_test.h"
#include "support/patience.h"

namespace quendale {
namespace {

// What a win raises, each in a file of its own.
struct Gains {
    int levels = 0;
    int wins = 0;
    int coins = 0;
};

Gains CurrentGains() {
    return {CampaignManager::Instance().GetNextLevelNumber(),
            StatisticsManager::Instance()->StatsData()._TotalGamesWon,
            CoinsManager::Instance().GetAvailableCoins()};
}

// The files of a folder that were written under their own names while it watched. Every file of the data
// folder but the two logs is a record, which is written as a draft beside it and renamed over it, so that a
// kill at any moment leaves either the old record or the new one. A record written in place would be caught
// here however rarely a kill happened to land in the middle of it.
class WritesInPlace {
public:
    explicit WritesInPlace(const std::filesystem::path& folder)
        : descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (descriptor < 0 || inotify_add_watch(descriptor, folder.c_str(), IN_MODIFY) < 0)
            names.insert(fmt::format("(the folder cannot be watched: {})", std::strerror(errno)));
    }
    ~WritesInPlace() {
        if (descriptor >= 0) close(descriptor);
    }
    WritesInPlace(const WritesInPlace&) = delete;
    WritesInPlace& operator=(const WritesInPlace&) = delete;

    // Of all that happened up to now.
    const std::set<std::string>& Names() {
        alignas(inotify_event) std::array<char, std::size_t{64} * 1024> events{};
        for (ssize_t size; descriptor >= 0 && (size = read(descriptor, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                if (event->mask & IN_Q_OVERFLOW) names.insert("(too many writes to watch)");
                if (event->len > 0 && IsRecord(event->name)) names.insert(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return names;
    }

private:
    static bool IsRecord(std::string_view name) {
        return name != "services.jsonl" && name != "log.txt" && !name.ends_with(".tmp");
    }

    int descriptor;
    std::set<std::string> names;
};

class KilledGame : public GameTest {
protected:
    // Another process wins two levels, and is killed so long after it sets out to find the last word of the
    // second. Returns what it had gained before that word.
    std::optional<Gains> PlayUntilKilled(useconds_t delay) {
        WritesInPlace watch(dataFolder.Path());
        std::array<int, 2> ends{};
        if (pipe(ends.data()) != 0) return std::nullopt;
        ChildProcess player([&] { PlayAndReport(ends[1]); });
        close(ends[1]);

        Gains gains;
        pollfd report{.fd = ends[0], .events = POLLIN};
        const bool reported = player.Started() &&
                              poll(&report, 1, static_cast<int>(kPatience.count())) == 1 &&
                              read(ends[0], &gains, sizeof gains) == sizeof gains;
        close(ends[0]);
        if (!reported) return std::nullopt;
        usleep(delay);
        player.Kill();
        EXPECT_THAT(watch.Names(), testing::IsEmpty()) << "written in place";
        return gains;
    }

private:
    [[noreturn]] void PlayAndReport(int pipeEnd) noexcept {
        Start();
        CampaignManager& campaign = CampaignManager::Instance();
        const auto startLevel = [&] {
            campaign.OnLevelSelected(*campaign.GetCurrentLevel(), false);
            WaitForPlay(Game());
        };
        startLevel();
        SolveBoard(Game());
        startLevel();
        // One stroke a word, so that a word the game fails to take cannot keep the test here for ever.
        const std::size_t words = ReadBoard(Game()).openWords.size();
        for (std::size_t found = 1; found < words; ++found) FindNextWord(Game());

        const BoardOnScreen board = ReadBoard(Game());
        const Stroke last = board.Find(board.openWords.at(0)).value();
        Game().Down(last.from);
        Game().Move(last.to);
        const Gains gains = CurrentGains();
        if (write(pipeEnd, &gains, sizeof gains) == sizeof gains) Game().Up(last.to);
        _exit(EXIT_SUCCESS);
    }
};

TEST_F(KilledGame, StartsAgainWithNoMoreThanTheLastWinLost) {
    SetRemoteValues({{"apprater_init_delay", 1'000'000}});
    RandomSource random(dials::Seed());
    for (int round = 0; round < dials::Times(4); ++round) {
        // From a few microseconds to 30 ms, so that some kills fall among the writes on any machine.
        const std::optional<Gains> before = PlayUntilKilled(random.Range(0, 1 << random.Range(9, 16)));
        ASSERT_TRUE(before);

        Start();
        const Gains after = CurrentGains();
        Quit();
        dials::Trace(fmt::format("kept: level {}, win {}, coins {}", after.levels - before->levels,
                                 after.wins - before->wins, after.coins > before->coins));
        EXPECT_THAT(after.levels - before->levels, testing::AnyOf(0, 1));
        EXPECT_THAT(after.wins - before->wins, testing::AnyOf(0, 1));
        EXPECT_GE(after.coins, before->coins);
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.Path()))
            EXPECT_NE(entry.path().extension(), ".damaged") << entry.path();
    }
}

}  // namespace
}  // namespace quendale
