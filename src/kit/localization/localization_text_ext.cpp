/*
 * Turns a key or a literal into the final text of a label and writes it together with direction
 * and font. Both setters end in one helper; they differ in where the text comes from and which
 * culture upper-cases it. The font is looked up by number in the current language's font data, and
 * a number missing there leaves the label's font as it was.
 */
#include "kit/localization/localization_text_ext.h"

#include <optional>

#include "kit/localization/localization_manager.h"
#include "platform/console.h"
#include "platform/culture.h"
#include "platform/text.h"

namespace quendale {
inline namespace LocalizationTextExt {
namespace {

// Without arguments the pattern skips formatting, so braces in it are shown as written.
void Show(Label& label, int fontID, std::string_view pattern, const std::optional<Culture>& upperCasing,
          const std::vector<std::string>& args) {
    // Before upper-casing, which would turn "\n" into "\N".
    std::string text =
        WithLineBreaks(args.empty() ? std::string(pattern) : FormatCompositeList(pattern, args));
    if (upperCasing) text = upperCasing->ToUpper(text);

    label.SetRightToLeft(LocalizationManager::Instance()->IsLanguageRTL());
    label.SetText(text);
    UpdateLocalizedFont(label, fontID);
}

}  // namespace

void SetLocalizedText(Ref<Label> label, int fontID, std::string_view key, bool toUpper,
                      const std::vector<std::string>& args) {
    if (!label) return;
    if (key.empty()) {
        // The early return leaves font and direction untouched.
        label->SetText("");
        console::Warning("[GetLocalizationText] key is empty.");
        return;
    }
    const LocalizationManager& localization = *LocalizationManager::Instance();
    const std::string text = localization.GetTextValue(key);
    const auto upperCasing =
        toUpper ? std::optional(localization.GetCulture().value_or(Culture())) : std::nullopt;
    // A key shown for want of a text is formatted and cased like one: with `toUpper`, "play"
    // appears as "PLAY".
    Show(*label, fontID, text.empty() ? key : text, upperCasing, args);
}

void SetLocalizedTextLiteral(Ref<Label> label, int fontID, std::string_view text, bool toUpper,
                             const std::vector<std::string>& args) {
    if (label) Show(*label, fontID, text, toUpper ? std::optional(Culture()) : std::nullopt, args);
}

void UpdateLocalizedFont(Ref<Label> label, int fontID) {
    const FontAsset* font = LocalizationManager::CurrentFontData().Fonts.Find(fontID);
    if (label && font) label->SetFont(*font);
}

}  // namespace LocalizationTextExt
}  // namespace quendale
