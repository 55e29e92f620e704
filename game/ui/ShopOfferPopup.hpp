#pragma once

#include <cstdint>

#include "game/ui/PopupWindow.hpp"

// A yes/no popup that offers one of the shop's item packs.
class ShopOfferPopup : public PopupWindow {
public:
    // The shop's item-pack type, set in the layout.
    int32_t ShopOfferPackType = 0;
};
