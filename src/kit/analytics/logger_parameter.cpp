#include "kit/analytics/logger_parameter.h"

#include <fmt/format.h>

#include <array>
#include <variant>

namespace quendale {
namespace {

constexpr std::array kParamNames{"FIREBASE_ITEM_NAME",
                                 "FIREBASE_VIRTUAL_CURRENCY_NAME",
                                 "FIREBASE_VALUE",
                                 "FIREBASE_LEVEL_NAME",
                                 "FIREBASE_SUCCESS",
                                 "TYPE",
                                 "ERROR",
                                 "ORIGIN",
                                 "TIME_SUCCESS",
                                 "TIME_FAILED",
                                 "ID",
                                 "CURRENCY",
                                 "STATUS",
                                 "VALUE"};

}  // namespace

LoggerParameter::LoggerParameter(AnalyticsParam name, std::string_view value)
    : LoggerParameter(kParamNames.at(static_cast<std::size_t>(name)), value) {}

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
