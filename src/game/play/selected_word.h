#pragma once

#include <string_view>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace quendale {

// Spells out the letters under the finger. It is out of sight while there are none.
class SelectedWord : public Component {
public:
    Ref<Label> selectedWordText;
    // Takes the colour of the drag.
    Ref<Image> background;

    void SetSelectedWord(std::string_view text);
    void Clear();
};

}  // namespace quendale
