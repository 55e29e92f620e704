#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"
#include "game/monetization/ItemsPack.hpp"
#include "game/ui/popups/WindowPopupForOffer.hpp"

// The offer to unlock creative mode for good with pearls; the purchase also opens one more save
// slot. Too few pearls lead to the shop's pearls page instead.
class BuyCreativeModeWindow : public WindowPopupForOffer {
public:
    ItemsPack unlockCreative;
    engine::Ref<engine::ui::Text> buyText;

    int32_t GetPrice() const { return unlockCreative.pricePack; }
    void Button_Ok();
    void Button_No();

protected:
    void OnOpen() override;
};
