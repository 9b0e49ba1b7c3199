#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace quendale {

// The file "services.jsonl": one JSON line for each call that would have left the machine. When it is full
// it becomes "services.jsonl.1" and a new one begins.
class ServiceJournal {
public:
    static constexpr std::uintmax_t kMaxBytes = 1'000'000;

    explicit ServiceJournal(const std::filesystem::path& dataFolder) : path(dataFolder / "services.jsonl") {}

    // Does not throw: a line that cannot be written is lost, and the first of a run of such is logged. A line
    // is never longer than `kMaxBytes`: texts too long for it are cut.
    void Record(std::string_view service, std::string_view call, std::string_view name = {},
                nlohmann::ordered_json params = nlohmann::ordered_json::object());

private:
    std::filesystem::path path;
    bool failing = false;
};

}  // namespace quendale
