#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string_view>
#include <vector>

namespace quendale {

// The lines of the services' journal that have every member of `filter`, oldest first:
//
//     ReadJournal(folder, {{"service", "firebase"}, {"name", "game"}}).at(0)["params"]["mode"]
std::vector<nlohmann::json> ReadJournal(const std::filesystem::path& dataFolder,
                                        const nlohmann::json& filter = nlohmann::json::object());

// Puts a message such as R"({"data": {"COINS": "50"}})" into the push inbox.
void DropPushMessage(const std::filesystem::path& dataFolder, std::string_view message);

}  // namespace quendale
