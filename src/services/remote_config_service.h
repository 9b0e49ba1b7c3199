#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/scene/ref.h"

namespace quendale {

using RemoteValue = std::variant<bool, std::int64_t, double, std::string>;
using RemoteValues = std::map<std::string, RemoteValue>;

// Values that can be changed without a release. Activated values lie over the defaults and last from one
// start to the next.
class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // The service lists no key until this is done.
    virtual void SetDefaults(RemoteValues defaults, const Tracked& owner, std::function<void()> done) = 0;
    // Always asks the source anew. What it brings shows only after `Activate`.
    virtual void Fetch(const Tracked& owner, std::function<void(bool succeeded)> done) = 0;
    // Takes effect at once. Does nothing unless a fetch has succeeded since the last call.
    virtual void Activate() = 0;

    // Null for a key that is not listed.
    virtual const RemoteValue* Find(const std::string& key) const = 0;

    // Nothing for a key that is not listed or whose value is not of the kind asked for. A text that spells
    // a number or a boolean counts as one.
    std::optional<std::int64_t> GetLong(const std::string& key) const;
    std::optional<double> GetDouble(const std::string& key) const;
    std::optional<bool> GetBool(const std::string& key) const;
    std::optional<std::string> GetString(const std::string& key) const;
};

}  // namespace quendale
