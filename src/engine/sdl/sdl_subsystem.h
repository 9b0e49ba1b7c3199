#pragma once

#include <cstdint>
#include <string_view>

namespace quendale {

// Keeps a part of SDL running for as long as it lives.
class SdlSubsystem {
public:
    // Throws `failure` and SDL's reason when the part does not start.
    SdlSubsystem(std::uint32_t flags, std::string_view failure);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    std::uint32_t flags;
};

}  // namespace quendale
