/*
 * Shows the flower model that matches the place's current type; a load only redraws, while a
 * flower change also passes the type on to the building's save data.
 */
#include "game/devices/flowers/FlowerPlaces.hpp"

#include "game/devices/flowers/FlowerPieces.hpp"
#include "game/devices/use/DeviceUse.hpp"

void PotFlowerPlace::Load(FlowerType type) {
    currentType = type;
    UpdateView(currentType);
}

void PotFlowerPlace::UpdateView(FlowerType type) {
    DeviceUse::SetShown(strelitziaFlower, type == FlowerType::Strelitzia);
}

void PotFlowerPlace::OnFlowerChanged() {
    UpdateView(currentType);
    if (building) building->UpdateSaveData(currentType);
}

void VaseFlowerPlace::Load(FlowerType type) {
    currentType = type;
    UpdateView(currentType);
}

void VaseFlowerPlace::UpdateView(FlowerType type) {
    // Both models are set on each call, so going from Poinsettia to Herbar hides one and shows the
    // other.
    DeviceUse::SetShown(Poinsettia, type == FlowerType::Poinsettia);
    DeviceUse::SetShown(Herbar, type == FlowerType::Herbar);
}

void VaseFlowerPlace::OnFlowerChanged() {
    UpdateView(currentType);
    if (building) building->UpdateSaveData(currentType);
}
