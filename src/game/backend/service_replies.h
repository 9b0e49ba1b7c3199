#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the score backend answers. Each `CreateFromJSON` gives nothing for a text that is not its record.
namespace quendale {

struct InstallationKey {
    std::string InstallationID;
    std::string SecretKey;

    // Both members must be there.
    static std::optional<InstallationKey> CreateFromJSON(std::string_view text);

    template <class Visitor>
    void Fields(Visitor& field) {
        field("InstallationID", InstallationID);
        field("SecretKey", SecretKey);
    }
};

struct SessionKey {
    std::string SessionID;

    // The member must be there.
    static std::optional<SessionKey> CreateFromJSON(std::string_view text);

    template <class Visitor>
    void Fields(Visitor& field) {
        field("SessionID", SessionID);
    }
};

// How one game compares with everybody's on the same board.
struct Stats {
    double score = 0;
    // The player is among the best `pctl` percent.
    int pctl = 0;
    double best = 0;
    // In milliseconds.
    double avg = 0;
    int n_scores = 0;

    template <class Visitor>
    void Fields(Visitor& field) {
        field("score", score);
        field("pctl", pctl);
        field("best", best);
        field("avg", avg);
        field("n_scores", n_scores);
    }
};

struct ServerStatisticsData {
    bool success = false;
    std::optional<Stats> stats;

    static std::optional<ServerStatisticsData> CreateFromJSON(std::string_view text);

    template <class Visitor>
    void Fields(Visitor& field) {
        field("success", success);
        field("stats", stats);
    }
};

}  // namespace quendale
