#pragma once

#include <optional>
#include <string_view>

#include "engine/motion/animator.h"
#include "engine/ui/label.h"

namespace quendale {

// One word to look for. It wants the room that its text takes.
class WordListItem : public Component, public LayoutSource {
public:
    // The animator's bool that turns it to its found look.
    static constexpr char kSelected[] = "Selected";

    Ref<Label> wordSelectedText;
    Ref<Label> wordUnselectedText;
    Ref<Animator> animator;

    void Setup(std::string_view text) {
        wordSelectedText->SetText(text);
        wordUnselectedText->SetText(text);
        animator->SetBool(kSelected, false);
    }

    void SetWordFound() { animator->SetBool(kSelected, true); }

    std::optional<float> PreferredSize(Axis axis) const override {
        return wordUnselectedText->PreferredSize(axis);
    }
};

}  // namespace quendale
