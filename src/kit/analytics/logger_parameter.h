#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "services/event_parameter.h"

namespace quendale {

// Parameter names that are sent as the enumerator is spelt.
enum class AnalyticsParam {
    FIREBASE_ITEM_NAME,
    FIREBASE_VIRTUAL_CURRENCY_NAME,
    FIREBASE_VALUE,
    FIREBASE_LEVEL_NAME,
    FIREBASE_SUCCESS,
    TYPE,
    ERROR,
    ORIGIN,
    TIME_SUCCESS,
    TIME_FAILED,
    ID,
    CURRENCY,
    STATUS,
    VALUE,
};

// One named value of an analytics event. Only the slot of its `type` means anything.
struct LoggerParameter {
    enum class TYPE { STRING, LONG, DOUBLE };

    LoggerParameter(std::string_view name, std::string_view value)
        : parameterName(name), type(TYPE::STRING), parameterValueString(value) {}
    LoggerParameter(std::string_view name, std::signed_integral auto value)
        : parameterName(name), type(TYPE::LONG), parameterValueLong(value) {}
    LoggerParameter(std::string_view name, double value)
        : parameterName(name), type(TYPE::DOUBLE), parameterValueDouble(value) {}
    LoggerParameter(AnalyticsParam name, std::string_view value);

    // "name:value"
    std::string ToString() const;
    EventParameter ToEventParameter() const;

    std::string parameterName;
    TYPE type;
    std::string parameterValueString;
    std::int64_t parameterValueLong = 0;
    double parameterValueDouble = 0;
};

// An event's parameters are either written out in braces at the call or gathered beforehand. A logger may
// treat the two forms differently.
using ParameterArray = std::initializer_list<LoggerParameter>;
using ParameterList = std::vector<LoggerParameter>;
using ParameterSpan = std::span<const LoggerParameter>;

}  // namespace quendale
