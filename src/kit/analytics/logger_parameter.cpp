#include "kit/analytics/logger_parameter.h"

#include <fmt/format.h>

#include <variant>

#include "platform/enum_name.h"

namespace quendale {

LoggerParameter::LoggerParameter(AnalyticsParam name, std::string_view value)
    : LoggerParameter(EnumName(name), value) {}

std::string LoggerParameter::ToString() const {
    return std::visit([this](const auto& value) { return fmt::format("{}:{}", parameterName, value); },
                      ToEventParameter().value);
}

EventParameter LoggerParameter::ToEventParameter() const {
    if (type == TYPE::LONG) return {parameterName, parameterValueLong};
    if (type == TYPE::DOUBLE) return {parameterName, parameterValueDouble};
    return {parameterName, parameterValueString};
}

}  // namespace quendale
