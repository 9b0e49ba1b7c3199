#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"

namespace quendale {

// The card on which a stand-in shows what an outside service would. It lies in front of the whole game and
// keeps the pointer and the keyboard from it.
class PlaceholderPanel final : public Component, public KeyboardTarget {
public:
    enum class ButtonPlace { Alone, Left, Right };

    static PlaceholderPanel& Open(std::string name, std::string title, std::string body);
    void Close() { Object().DestroyNow(); }

    // A line between the body and the buttons.
    Label& AddStatus(std::string name);
    Button& AddButton(std::string name, std::string caption, ButtonPlace where);

private:
    void OnText(std::string_view) override {}
    void OnComposition(std::string_view) override {}
    bool OnKey(Key) override { return true; }
    void OnKeyboardFocus(bool) override {}

    Ref<SceneObject> card;
};

// The height that a layout leaves free for a banner, in canvas units.
inline constexpr float kPlaceholderBannerHeight = 50;

// A strip that stands for a banner, on a canvas of its own which is its parent. The caller places it.
SceneObject& OpenPlaceholderBanner();

}  // namespace quendale
