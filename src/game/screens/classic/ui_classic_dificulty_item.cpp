/*
 * Labels a drawer button with its difficulty's localized name and square board size: 8 reads
 * "8x8".
 */
#include "game/screens/classic/ui_classic_dificulty_item.h"

#include <fmt/format.h>

namespace quendale {

void UIClassicDificultyItem::Setup() {
    dificultyTitleText->LocalizedKey = Dificulty().tag;
    dificultyTitleText->SetText();
    dificultySizeText->SetText(fmt::format("{0}x{0}", Dificulty().boardSize));
}

}  // namespace quendale
