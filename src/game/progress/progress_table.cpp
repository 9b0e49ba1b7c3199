/*
 * Reads the text of a progression table and logs the reasons for ignoring one.
 */
#include "game/progress/progress_table.h"

#include "engine/scene/record.h"
#include "platform/console.h"
#include "platform/printable.h"

namespace quendale::progress_table {

std::optional<SaveNode> Parse(std::string_view text) {
    try {
        // Only a RecordError becomes an empty result; an exception of another type passes through
        // to the caller.
        return SaveNode(ParseJson(text));
    } catch (const RecordError& error) {
        console::Error("A progression table is ignored: {}", ForLog(error.what()));
        return std::nullopt;
    }
}

void Refuse(std::string_view table) {
    console::Error("The {} progression table is ignored: a step is missing or below 1", table);
}

}  // namespace quendale::progress_table
