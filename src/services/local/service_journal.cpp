/*
 * Appends each recorded call to a file as one line of JSON, first making the line fit the size
 * limit and then making room in the file. Trouble with the file is caught here and kept as a flag,
 * so that a lasting failure does not flood the console.
 */
#include "services/local/service_journal.h"

#include <string>
#include <system_error>
#include <utility>

#include "platform/console.h"
#include "platform/files.h"
#include "platform/printable.h"

namespace quendale {
namespace {

// Works down through arrays and objects and cuts their texts. The keys of an object stay whole, so
// cutting alone may not make a line fit.
nlohmann::ordered_json CutTexts(const nlohmann::ordered_json& value, std::size_t longest) {
    if (value.is_string()) return CutText(value.get_ref<const std::string&>(), longest);
    if (!value.is_structured()) return value;
    nlohmann::ordered_json cut = value;
    for (auto& member : cut) member = CutTexts(member, longest);
    return cut;
}

std::string LineOf(const nlohmann::ordered_json& entry) {
    // No indent keeps the entry on one line, and invalid UTF-8 is replaced where `dump` would
    // otherwise throw.
    return entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

}  // namespace

void ServiceJournal::Record(std::string_view service, std::string_view call, std::string_view name,
                            nlohmann::ordered_json params) {
    nlohmann::ordered_json entry{
        {"service", service}, {"call", call}, {"name", name}, {"params", std::move(params)}};
    // A text of more letters than the journal has bytes cannot fit. Where the line is still too long, its
    // texts are cut shorter and shorter until it fits.
    std::string line = LineOf(CutTexts(entry, kMaxBytes));
    for (std::size_t longest = kMaxBytes / 2; line.size() > kMaxBytes && longest > 0; longest /= 2)
        line = LineOf(CutTexts(entry, longest));
    // Many numbers or long keys can still fill the line, so the parameters are given up as a
    // whole.
    if (line.size() > kMaxBytes) {
        entry["params"] = nlohmann::ordered_json::object();
        line = LineOf(CutTexts(entry, kLongestLoggedText));
    }

    try {
        std::error_code missing;
        const std::uintmax_t size = std::filesystem::file_size(path, missing);
        // `size` means nothing when the file could not be measured, so `missing` is tested first.
        // A file of 600,000 bytes is moved aside before a line of 500,000, replacing the previous
        // ".1".
        if (!missing && size + line.size() > kMaxBytes) std::filesystem::rename(path, path.string() + ".1");
        AppendToFile(path, line);
        failing = false;
    } catch (const std::system_error& error) {
        if (!std::exchange(failing, true))
            console::Error("The services' journal is failing: {}", error.what());
    }
}

}  // namespace quendale
