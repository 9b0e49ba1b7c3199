#pragma once

#include <string>

#include "game/navigation/navigation_ids.h"

namespace quendale {

// What a game mode tells the finish popup about a won game.
struct UIFinishPopupData {
    FINISH_FROM type = FINISH_FROM::CAMPAIGN;
    // The key of the comparison with other players.
    std::string boardID;
    std::string categoryID;
    // A text key, or a finished text. Empty shows no difficulty.
    std::string dificultyTag;
    std::string timeReadable;
    int nStars = 0;
    // The payment whose coins are to fly; -1 for none.
    int transactionID = -1;
    std::string messageText;
    // The level completes its campaign chunk.
    bool isLastLevel = false;
};

}  // namespace quendale
