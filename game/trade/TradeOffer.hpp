#pragma once

#include <cstdint>

class Player;

namespace trade {

// The HUD's trade button, shown while the local player aims at something for sale.
void ShowTradeButton(bool shown);
// The not-enough-shells popup: its confirm opens the shop's pearl exchange page, its cancel goes
// back to play.
void OfferPearlExchange();
// Another player's purchase replayed here counts when that player's shell pearls, as this peer
// last received them, cover the price.
bool RemoteShellsCover(const Player& buyer, int32_t price);

}  // namespace trade
