/*
 * Builds the text of a call from the caller's run-time type, the function's name and the arguments
 * joined by commas.
 */
#include "game/config/macros.h"

#include <fmt/format.h>

#include "engine/scene/component.h"
#include "platform/text.h"

namespace quendale::Macros {

std::string PrintMethod(const Component& caller, const std::vector<std::string>& arguments,
                        std::string_view function) {
    return fmt::format("{}.{}({})", TypeName(typeid(caller)), function, Join(arguments, ", "));
}

}  // namespace quendale::Macros
