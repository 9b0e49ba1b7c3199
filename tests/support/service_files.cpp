/*
 * Lets a test read back the services' journal, which holds one JSON value a line, and put numbered
 * message files into their inbox.
 */
#include "support/service_files.h"

#include <fmt/format.h>

#include <string>

#include "platform/files.h"
#include "platform/text.h"

namespace quendale {

std::vector<nlohmann::json> ReadJournal(const std::filesystem::path& dataFolder,
                                        const nlohmann::json& filter) {
    // A journal that cannot be read counts as empty and gives no entries.
    std::vector<nlohmann::json> entries;
    for (const auto& line :
         Split(ReadFile(dataFolder / "services.jsonl").value_or(""), '\n', EmptyPieces::Drop)) {
        const auto entry = nlohmann::json::parse(line);
        auto wanted = entry;
        // Merging the filter leaves an entry unchanged only if it already has each member with an
        // equal value; a missing or different one alters the copy.
        wanted.update(filter);
        if (wanted == entry) entries.push_back(entry);
    }
    return entries;
}

void DropPushMessage(const std::filesystem::path& dataFolder, std::string_view message) {
    // Numbered, since the inbox delivers in the order of the names.
    static int dropped = 0;
    // The count runs on through the whole process, whichever folder is used: 000001.json, then
    // 000002.json.
    WriteFileAtomically(dataFolder / "inbox" / fmt::format("{:06}.json", ++dropped), message);
}

}  // namespace quendale
