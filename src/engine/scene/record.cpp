/*
 * Parses JSON text and handles the strings, closing brackets and failed checks of the record
 * serialiser, reporting unusable input as RecordError.
 */
#include "engine/scene/record.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/untrusted_json.h"

namespace quendale {
namespace {

bool IsPlainAscii(char c) {
    return c >= ' ' && c <= '~' && c != '"' && c != '\\';
}

}  // namespace

Json ParseJson(std::string_view text) {
    try {
        return ParseUntrustedJson(text);
    } catch (const std::runtime_error& error) {
        throw RecordError(error.what());
    }
}

void detail::RecordWriter::Write(const std::string& value) {
    if (std::ranges::all_of(value, IsPlainAscii)) {
        text += '"';
        text += value;
        text += '"';
    } else {
        // Escapes what JSON requires; with `replace`, invalid UTF-8 becomes the replacement
        // character instead of throwing.
        text += Json(value).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
    }
}

// Every member is followed by a comma; the bracket takes the place of the last one.
void detail::RecordWriter::Close(char bracket) {
    // "[1,2," closes as "[1,2]". An empty list ends in its opening bracket, which stays, giving
    // "[]".
    if (text.back() == ',') text.pop_back();
    text += bracket;
}

void detail::RecordReader::Read(std::string& value) const {
    // Checked first, since `get` on another kind would throw the library's own exception instead
    // of RecordError.
    Expect(node.is_string(), "a text");
    value = node.get<std::string>();
}

void detail::RecordReader::Expect(bool holds, std::string_view shape) const {
    if (!holds) throw RecordError(fmt::format("{} is not {}", name, shape));
}

}  // namespace quendale
