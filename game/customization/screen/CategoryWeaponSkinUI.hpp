#pragma once

#include "engine/core/Event.hpp"
#include "game/customization/screen/CategoryUI.hpp"

// The strip of the hook's skins: a chosen skin is announced to the weapon stage instead of
// dressing the body; a none cell stands for the plain hook.
class CategoryWeaponSkinUI : public CategoryUI {
public:
    static constexpr const char* kHiddenSkin = "Hook_Spider";

    // Raised for every cell that goes to Preview or Selected.
    static engine::Event<CategoryTypeUI, const CustomizationItem&>& WeaponSelected();

    void UpdateVisibleItems() override;
    void SetState(SkinItemUI& cell, SelectionState state) override;

protected:
    // The worn skin shows on the stage as the strip starts.
    void Start() override;
};
