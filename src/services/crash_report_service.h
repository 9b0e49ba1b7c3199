#pragma once

#include <exception>
#include <string>

namespace quendale {

// Collects what the developers need to understand a failure on a player's device.
class CrashReportService {
public:
    virtual ~CrashReportService() = default;

    // Reports an error that the game survived.
    virtual void LogException(const std::exception& error) = 0;
    virtual void Log(const std::string& line) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace quendale
