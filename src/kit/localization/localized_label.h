#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

namespace quendale {

// Sets the label on its object when it starts and after every change of language, also while it is hidden.
class LocalizationBinder : public Component {
public:
    int _FontID = 0;

    virtual void SetText() = 0;

protected:
    Label* BoundLabel() const { return Object().Get<Label>(); }

private:
    void OnStart() override;
};

// A binder that shows the text of one key. With an empty key it only keeps the label's font current.
class LocalizationKeyBinder : public LocalizationBinder {
public:
    // Uses the key of the phone's platform instead, and leaves the label alone on any other.
    bool _UniquePlatform = false;
    std::string _iOSKey = "INSERT_IOS_KEY_HERE";
    std::string _AndroidKey = "INSERT_ANDROID_KEY_HERE";

protected:
    void Show(const std::string& key) const;
};

// Code may change the key and then call `SetText`.
class LocalizedLabel final : public LocalizationKeyBinder {
public:
    std::string LocalizedKey = "INSERT_KEY_HERE";

    void SetText() override { Show(LocalizedKey); }
};

// The same for a label whose key is fixed when it is built.
class LocalizationAutoUpdater final : public LocalizationKeyBinder {
public:
    std::string _Key;

    void SetText() override { Show(_Key); }
};

// Shows the texts of several keys in the places {0}, {1}, ... of a pattern.
class LocalizationCompositeAutoUpdater final : public LocalizationBinder {
public:
    std::vector<std::string> _KeyList;
    std::string _Format;

    void SetText() override;
};

}  // namespace quendale
