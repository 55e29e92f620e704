#pragma once

#include <memory>
#include <vector>

#include "game/customization/CustomizationItem.hpp"
#include "game/ui/WindowPopup.hpp"

// The trials still not owned as the screen is left; dropping them all closes the screen.
class BuyPreviewCustomizationWindow : public WindowPopup {
public:
    void Init(std::vector<std::shared_ptr<const CustomizationItem>> items);
    const std::vector<std::shared_ptr<const CustomizationItem>>& ItemsForBuy() const { return _itemsForBuy; }

    // Every trial of every loaded model dropped, the models stored, then the screen closes.
    void Button_ResetAll();
    // Only the popup closes; the screen stays in its state.
    void Button_Close();

private:
    std::vector<std::shared_ptr<const CustomizationItem>> _itemsForBuy;
};
