#pragma once

#include <iosfwd>
#include <string_view>

#include "drive/driver.h"

namespace quendale {

// Carries out one line, such as "tap 540 960". A bad one changes nothing and is answered {"error": "..."}.
Json RunCommand(Driver& driver, std::string_view line);

// Answers each line with one line of JSON, until the input ends or the world is asked to quit.
void ServeCommands(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace quendale
