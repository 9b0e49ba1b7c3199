#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quendale {

// A few named texts that outlive the run. Every change is written at once; a failure is logged.
class Preferences {
public:
    // Throws `UnreadableFile` when the file is there and cannot be read.
    explicit Preferences(std::filesystem::path file);

    // The empty text when the key was never set.
    const std::string& GetString(std::string_view key) const;
    void SetString(const std::string& key, std::string value);

private:
    std::filesystem::path file;
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace quendale
