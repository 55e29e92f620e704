#pragma once

namespace trade {

// The HUD's trade button, shown while the local player aims at something for sale.
void ShowTradeButton(bool shown);
// The not-enough-shells popup: its confirm opens the shop's pearl exchange page, its cancel goes
// back to play.
void OfferPearlExchange();

}  // namespace trade
