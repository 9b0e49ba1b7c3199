#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace quendale {

// One named, typed detail of an event that is reported to an outside service.
struct EventParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;

    bool operator==(const EventParameter&) const = default;
};

using EventParameters = std::vector<EventParameter>;

}  // namespace quendale
