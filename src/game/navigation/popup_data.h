#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/config/macros.h"
#include "game/navigation/ui_finish_popup_data.h"

namespace quendale {

class QDCategory;

// A category is one of the level data's, which outlive every popup.
using PopupValue = std::variant<std::string, int, bool, UIFinishPopupData, const QDCategory*>;
using PopupInput = std::vector<PopupValue>;
// The action word first. Empty after a tap on the background.
using PopupOutput = std::vector<std::string>;
using PopupClosed = std::function<void(bool cancelled, const PopupOutput& outData)>;

// The value at that place; `fallback` when there is none or it is of another kind.
template <class T>
T ValueAt(const PopupInput& inData, std::size_t index, T fallback = {}) {
    const T* value = index < inData.size() ? std::get_if<T>(&inData[index]) : nullptr;
    return value ? *value : fallback;
}

// The word that a popup closed with. Closing without one reads as "cancel".
inline std::string_view ActionWord(const PopupOutput& outData) {
    return outData.empty() ? std::string_view(Macros::ACTION_CANCEL) : outData.front();
}

}  // namespace quendale
