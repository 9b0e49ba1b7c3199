#pragma once

#include <optional>
#include <string>

#include "engine/ui/input_field.h"
#include "game/screens/style/content.h"

namespace quendale {

// boxes.h explains the first four options.
struct TextFieldOptions {
    std::optional<Placement> place;
    std::optional<float> width;
    std::optional<float> height = kTouchSize;
    float grow = 0;

    // The key of the hint that shows while the field is empty.
    std::string hintKey;
    InputField::Lines lines = InputField::Lines::Single;
    float size = kBodyType;
};

// A soft well to write in, made to stand on a card. It is outlined while it has the focus.
InputField& TextField(SceneObject& parent, std::string name, const TextFieldOptions& options = {});

}  // namespace quendale
