/*
 * Shows either the human or the weapon container, according to the page announced by the tab
 * event. It listens only while enabled, and the containers keep their state until the next page
 * change.
 */
#include "game/customization/stage/WorldModelsTabChangedListener.hpp"

#include "game/customization/tabs/CustomizationPageTabUI.hpp"

using Torvane::Customization::CustomizationPageTabUI;
using Torvane::Customization::TabCustomization;

void WorldModelsTabChangedListener::OnEnable() {
    CustomizationPageTabUI::TabCustomizationChanged().Subscribe(
        this, &WorldModelsTabChangedListener::OnTabCustomizationChanged);
}

void WorldModelsTabChangedListener::OnDisable() {
    CustomizationPageTabUI::TabCustomizationChanged().UnsubscribeOwner(this);
}

// Sets both containers on every change, so exactly one is asked to show whatever the state before;
// a missing container is skipped.
void WorldModelsTabChangedListener::OnTabCustomizationChanged(TabCustomization page) {
    const bool weapons = page == TabCustomization::Weapons;
    SetVisibleHumans(!weapons);
    SetVisibleWeapons(weapons);
}

void WorldModelsTabChangedListener::SetVisibleHumans(bool visible) {
    if (humanContainer) humanContainer->SetActive(visible);
}

void WorldModelsTabChangedListener::SetVisibleWeapons(bool visible) {
    if (weaponContainer) weaponContainer->SetActive(visible);
}
