#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/BaseItem.hpp"
#include "game/items/CraftReceipt.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/ui/slots/RecipeSlotInfoUI.hpp"

namespace Torvane::UI::Slots {

// The detail panel of a craft recipe, which runs the craft itself: the checks, the spending, the
// products, craft-all, the experience and the toasts, and the craft for watched ads.
class CraftSlotInfoUI : public RecipeSlotInfoUI {
public:
    using Receipt = UI::Database::CraftReceipt;

    std::shared_ptr<const Receipt> CraftReceipt;
    engine::Ref<engine::ui::Button> craftButton;
    engine::Ref<engine::ui::Button> craftAllButton;
    engine::Ref<engine::ui::Text> craftAllButtonText;
    engine::Ref<engine::ui::Text> craftButtonText;
    z_AdPlacementRef adPlacement;
    int32_t totalCountCraft = 0;

    // A craft made: the product and the units.
    static engine::Event<const Database::BaseItem&, int32_t>& ItemCrafted();

    void Init(std::shared_ptr<const Receipt> receipt);
    void UpdateView() override;
    void Button_Craft();
    void Button_CraftAll();
    // Spends the inputs of `count` crafts and adds their products; what does not fit is dropped at
    // the player.
    void CraftItem(int32_t count);
    // The toast of why no craft is possible.
    void Button_CantCraft();
    // A rewarded ad towards crafting the recipe for ads.
    void Button_CraftForAds();
    int32_t GetOutputCount() const;
    int32_t CalculateTotalCraft() const;
    void UpdateCraftAllText();
    bool CanCraft() const { return _canCraft; }
    bool IsUnlocked() const { return _isUnlocked; }
    // Offered as an ad button: open, made for ads, and not craftable now.
    bool IsAdCraft() const { return _adCraft; }
    // The "Panel" child's height for the recipe's inputs.
    float GetHeightWindow() const;

private:
    ItemType OutputType() const { return CraftReceipt ? CraftReceipt->GetOutputItemType() : ItemType::None; }
    void BindCraftButton();
    std::string AdButtonText() const;

    bool _canCraft = false;
    bool _adCraft = false;
};

}  // namespace Torvane::UI::Slots
