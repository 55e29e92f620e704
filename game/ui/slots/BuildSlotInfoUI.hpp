#pragma once

#include <memory>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/items/BuildingReceipt.hpp"
#include "game/monetization/z_AdManager.hpp"
#include "game/ui/slots/RecipeSlotInfoUI.hpp"

namespace Torvane::UI::Slots {

// The detail panel of a building recipe: whether it can be built now, the way into build mode,
// and its opening for watched ads.
class BuildSlotInfoUI : public RecipeSlotInfoUI {
public:
    using Receipt = Torvane::Database::BuildingReceipt;

    std::shared_ptr<const Receipt> buildingReceipt;
    engine::Ref<engine::ui::Button> buildButton;
    z_AdPlacementRef unlockForAdsPlacement;
    engine::Ref<engine::ui::Button> unlockForAdsButton;
    engine::Ref<engine::ui::Text> unlockForAdsButtonTitle;

    bool CanBuild() const { return canBuild_; }
    bool IsUnlocked() const { return _isUnlocked; }

    void Init(std::shared_ptr<const Receipt> receipt);
    void UpdateView() override;
    // Build mode with the recipe's piece type; the window closes and the placement markers show.
    void Button_Build();
    // The toast of why it cannot be built.
    void Button_CantCraft();
    // A rewarded ad towards opening the recipe.
    void Button_WatchAdsToUnlock();
    float GetHeightWindow() const;

private:
    void ShowUnlockForAds();

    bool canBuild_ = false;
};

}  // namespace Torvane::UI::Slots
