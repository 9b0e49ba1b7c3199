#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "kit/essentials/ui_component_base.h"

namespace quendale::template_ui {

using PopupValues = std::vector<std::any>;
using PopupClosed = std::function<void(bool cancelled, const PopupValues& outData)>;

struct PopupAnimation {
    enum class Type { Fade, Zoom };

    Type type = Type::Fade;
    float duration = 0.3f;
    // A zoom fades too, and scales `container` along `curve` meanwhile.
    Curve curve{{0, 0}, {1, 1, Ease::OutBack}};
    Ref<SceneObject> container;
};

// A dialogue that is active only while it shows. Open it through its manager; it may close itself.
class Popup : public UIComponentBase {
public:
    std::string id;
    bool closesOnBackKey = true;
    PopupAnimation animation;

    virtual void Initialize() {}

    bool IsShowing() const { return isShowing; }
    void Show(const PopupValues& inData, PopupClosed closed);
    // Reports to the callback, once.
    void Hide(bool cancelled, const PopupValues& outData = {});

protected:
    virtual void OnShowing(const PopupValues& /*inData*/) {}
    virtual void OnHiding() {}

private:
    void Pose(float progress) const;

    bool isShowing = false;
    PopupClosed callback;
};

}  // namespace quendale::template_ui
