#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/customization/screen/CategoryUI.hpp"

// The strip of a skin set: pieces are tried on and worn side by side, and the locked ones bought
// together at their set prices.
class CategorySkinSetUI : public CategoryUI {
public:
    engine::Ref<engine::SceneObject> buyButton;
    engine::Ref<engine::ui::Text> butButtonText;
    engine::Ref<engine::ui::Button> tryOnSetButton;

    void Init(HumanCategoryView& category, CreationSkinItemFilter filter) override;
    void OnClickSkinAction(SkinItemUI& cell) override;
    void OnClickTakeOnOffAction(SkinItemUI& cell) override;
    void AddCenteredScroll(engine::ui::ScrollRect& scroll) override;

    // The buttons show only while two or more pieces are locked and the set costs something.
    void UpdateView();
    void SetEnablePriceButton(bool enabled);
    void Button_BuySkinSet();
    void Button_TryOnSet();
    // The locked pieces' prices, their set prices from two pieces on; discounts apply.
    int32_t CalculatePriceForSet() const;
    int32_t CountLockedItems() const;
    std::string GetLocalizedKey() const;

protected:
    // Worn beside the other pieces; no sound and nothing stored until the screen closes.
    void OnPieceBought(SkinItemUI& cell) override;
    // The focus goes to the strip's first cell.
    void FocusCell(SkinItemUI& cell) override;

private:
    void FocusStrip();
};
