#pragma once

#include <string>
#include <string_view>

#include "engine/scene/record.h"

// The JSON dialect of the managers' records: keys without quotes, and strings in which only quotes and
// backslashes are escaped, as in {count:3,name:"x",list:[1,2]}.
namespace quendale {

// With `escapeQuotes`, keys and strings stand between escaped quotes, fit for embedding in another JSON
// string. Throws `RecordError` for a null and for a number that is not finite.
std::string ConvertToJsonString(const Json& value, bool escapeQuotes = false);

// Reads standard JSON too. Throws `RecordError`.
Json ParseBareJson(std::string_view text);

}  // namespace quendale
