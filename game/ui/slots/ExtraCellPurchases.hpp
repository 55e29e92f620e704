#pragma once

namespace Torvane::UI::Slots {

// The inventory grid's buy button: the purchase popup with the price of one cell, of all remaining
// cells and the number left.
void OfferExtraCells();
// With the price in pearls, one more cell (or every remaining one) is unlocked, the shop takes the
// payment and the game saves at once; without it nothing is unlocked and the shop opens on its
// pearls page. True when bought.
bool BuyExtraCells(bool all);

}  // namespace Torvane::UI::Slots
