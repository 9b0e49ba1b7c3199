#pragma once

#include <optional>
#include <string_view>

namespace quendale {

// How a singleton comes into being. A class carries one as a public constant:
//
//     static constexpr TemplateAttribute kTemplate{.Name = "Log", .Persistent = true};
struct TemplateAttribute {
    // The resource template to instantiate when there is no instance; empty for none.
    std::string_view Name;
    bool Persistent = false;

    template <class T>
    static constexpr std::optional<TemplateAttribute> Of() {
        if constexpr (requires { T::kTemplate; }) {
            return T::kTemplate;
        } else {
            return std::nullopt;
        }
    }
};

}  // namespace quendale
