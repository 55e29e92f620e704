/*
 * Listens for weapon choices and activates the chosen item's id on the hook model.
 */
#include "game/customization/stage/WeaponChangePreviewModelListener.hpp"

#include "game/customization/screen/CategoryWeaponSkinUI.hpp"

// Subscribed from Awake to OnDestroy, so disabling the component does not stop it listening.
void WeaponChangePreviewModelListener::Awake() {
    CategoryWeaponSkinUI::WeaponSelected().Subscribe(this,
                                                     &WeaponChangePreviewModelListener::OnWeaponSelected);
}

void WeaponChangePreviewModelListener::OnDestroy() {
    CategoryWeaponSkinUI::WeaponSelected().UnsubscribeOwner(this);
}

void WeaponChangePreviewModelListener::OnWeaponSelected(CategoryTypeUI category,
                                                        const CustomizationItem& item) {
    // Choices in other weapon categories leave the hook as it is.
    if (category == CategoryTypeUI::WeaponsHook) hookCustomization.Activate(item.id);
}
