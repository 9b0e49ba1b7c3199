/*
 * Keeps labels in step with the language. A binder registers its `SetText` with the localization
 * manager as it starts, then calls it once itself for the first text. From there one key, or
 * several texts composed into a literal, go through the shared label functions.
 */
#include "kit/localization/localized_label.h"

#include "engine/scene/world.h"
#include "kit/localization/localization_manager.h"
#include "kit/localization/localization_text_ext.h"
#include "platform/device_facts.h"
#include "platform/text.h"

namespace quendale {

void LocalizationBinder::OnStart() {
    LocalizationManager::Instance()->RegisterCallback(*this, [this] { SetText(); });
    SetText();
}

void LocalizationKeyBinder::Show(const std::string& key) const {
    if (_UniquePlatform) {
        const RuntimePlatform platform = Service<DeviceFacts>().platform;
        if (platform == RuntimePlatform::Android) SetLocalizedText(BoundLabel(), _FontID, _AndroidKey);
        if (platform == RuntimePlatform::iOS) SetLocalizedText(BoundLabel(), _FontID, _iOSKey);
    } else if (key.empty()) {
        UpdateLocalizedFont(BoundLabel(), _FontID);
    } else {
        SetLocalizedText(BoundLabel(), _FontID, key);
    }
}

void LocalizationCompositeAutoUpdater::SetText() {
    std::vector<std::string> texts;
    texts.reserve(_KeyList.size());
    for (const std::string& key : _KeyList)
        texts.push_back(LocalizationManager::Instance()->GetTextValue(key));
    // The texts are already filled in and no arguments are passed on, so braces inside a
    // translated text are not formatted a second time.
    SetLocalizedTextLiteral(BoundLabel(), _FontID, FormatCompositeList(_Format, texts));
}

}  // namespace quendale
