#pragma once

#include <cstddef>

#include "game/config/macros_tables.h"
#include "kit/localization/localized_label.h"

namespace quendale {

// One button in a card's drawer: the name of a difficulty and the size of its board.
class UIClassicDificultyItem final : public Component {
public:
    std::size_t dificultyIndex = 0;
    Ref<LocalizedLabel> dificultyTitleText;
    Ref<Label> dificultySizeText;

    const BoardDificulty& Dificulty() const { return Macros::classicDificulties.at(dificultyIndex); }
    void Setup();

private:
    void OnStart() override { Setup(); }
};

}  // namespace quendale
