#pragma once

#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/scene/record.h"
#include "platform/console.h"
#include "platform/files.h"

// Plain records in files that people can read.
namespace quendale::JSONUtils {

// One member a line, indented with tabs. The text is not checked.
std::string FormatJson(std::string_view json);

// A default record, after a log line, when the file is missing or does not hold one.
template <class T>
T LoadInfo(const std::filesystem::path& path) {
    try {
        if (const auto text = ReadFile(path)) return FromJsonText<T>(*text);
        console::Error("File does not exist: {}", path.string());
    } catch (const std::exception& error) {
        console::Error("{}", error.what());
    }
    return T{};
}

template <class T>
void SaveInfo(const T& record, const std::filesystem::path& path) {
    WriteFileAtomically(path, FormatJson(ToJsonText(record)));
}

}  // namespace quendale::JSONUtils
