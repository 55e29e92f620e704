#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/customization/CustomizationItem.hpp"
#include "game/customization/screen/SkinBuyPreviewItemUI.hpp"
#include "game/ui/WindowPopup.hpp"
#include "game/world/rewards/Rewards.hpp"

class CustomizationPlayer;

// The trials still not owned as the screen is left, with their list prices per currency: buying
// them all or dropping them all closes the screen.
class BuyPreviewCustomizationWindow : public WindowPopup {
public:
    using CurrencyType = Torvane::Island::CurrencyType;

    engine::Ref<engine::ui::RectTransform> _container;
    std::string itemTemplate;  // of a SkinBuyPreviewItemUI
    engine::Ref<engine::ui::Text> _priceText;
    engine::Ref<engine::ui::Button> _buyAllButton;
    engine::Ref<engine::ui::Button> _resetAllButton;

    // Lists each item once, however many bodies try it on.
    void Init(const std::vector<std::shared_ptr<const CustomizationItem>>& items);
    std::vector<std::shared_ptr<const CustomizationItem>> ItemsForBuy() const;
    const std::map<CurrencyType, int32_t>& Totals() const { return _summComplect; }

    // With every currency there, charges the list prices, unlocks and wears the items on every
    // loaded body and closes the screen; else only the toast shows.
    void Button_BuyAll();
    // Every trial of every loaded model dropped, the models stored, then the screen closes.
    void Button_ResetAll();
    // Only the popup closes; the screen takes the gamepad and escape again.
    void Button_Close();
    bool HasCurrencyForAll() const;
    static void ClaimMoney(const CustomizationItem& item);
    static void ResetCustomizationPreview();

private:
    static void UnlockOnModel(CustomizationPlayer& model, const CustomizationItem& item);
    void CloseWindowCor();

    std::map<CurrencyType, int32_t> _summComplect;
    std::vector<engine::Ref<SkinBuyPreviewItemUI>> _itemsForBuy;
    std::vector<std::shared_ptr<const CustomizationItem>> items_;
};
