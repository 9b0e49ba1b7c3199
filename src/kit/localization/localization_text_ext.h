#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/label.h"

// These give a label its text together with the font and the direction of the current language. They do
// nothing for an absent label, and the label does not follow a later change of language.
namespace quendale {
inline namespace LocalizationTextExt {

// A key that has no text is shown itself.
void SetLocalizedText(Ref<Label> label, int fontID, std::string_view key, bool toUpper = false,
                      const std::vector<std::string>& args = {});
void SetLocalizedTextLiteral(Ref<Label> label, int fontID, std::string_view text, bool toUpper = false,
                             const std::vector<std::string>& args = {});
void UpdateLocalizedFont(Ref<Label> label, int fontID);

}  // namespace LocalizationTextExt
}  // namespace quendale
