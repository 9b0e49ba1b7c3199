#include "services/local/service_journal.h"

#include <string>
#include <system_error>
#include <utility>

#include "platform/console.h"
#include "platform/files.h"

namespace quendale {

void ServiceJournal::Record(std::string_view service, std::string_view call, std::string_view name,
                            nlohmann::ordered_json params) {
    const nlohmann::ordered_json entry{
        {"service", service}, {"call", call}, {"name", name}, {"params", std::move(params)}};
    const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    try {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(path, missing);
        if (!missing && size + line.size() > kMaxBytes) std::filesystem::rename(path, path.string() + ".1");
        AppendToFile(path, line);
        failing = false;
    } catch (const std::system_error& error) {
        if (!std::exchange(failing, true))
            console::Error("The services' journal is failing: {}", error.what());
    }
}

}  // namespace quendale
