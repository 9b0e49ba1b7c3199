#pragma once

namespace quendale {

// Offers a player who cannot pay for a hint a rewarded video or the coins screen. The game is paused
// meanwhile, and goes on whichever way the offer ends.
void OfferCoins();

}  // namespace quendale
