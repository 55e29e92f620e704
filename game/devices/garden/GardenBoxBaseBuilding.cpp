/*
 * Connects a pooled garden box piece to its GardenBoxController. Fill finds the controller,
 * activation gives it the world's growing speed, Load and WriteSavingData move its state from and
 * to an SBIGardenBox, and deactivation resets it so that a reused piece starts empty. The
 * overrides that extend the pooling behaviour call the base first.
 */
#include "game/devices/garden/GardenBoxBaseBuilding.hpp"

#include "game/devices/garden/FarmGround.hpp"

namespace Torvane::Building {

template <Enums::BuildItemId T>
void GardenBoxPiece<T>::Fill() {
    PoolingPiece<T, SBIGardenBox, &SavingDataLists::gardenBoxes>::Fill();
    gardenBoxController = this->template GetComponentInChildren<GardenBoxController>(true);
}

template <Enums::BuildItemId T>
void GardenBoxPiece<T>::OnActivated() {
    PoolingPiece<T, SBIGardenBox, &SavingDataLists::gardenBoxes>::OnActivated();
    // Without a save manager the speed is None, which SetGrowingSpeed ignores, so the cells keep
    // their stage lengths.
    if (gardenBoxController)
        gardenBoxController->SetGrowingSpeed(FarmGround::WorldSpeed(::SpeedGrowing::None));
}

template <Enums::BuildItemId T>
void GardenBoxPiece<T>::OnDeactivated() {
    PoolingPiece<T, SBIGardenBox, &SavingDataLists::gardenBoxes>::OnDeactivated();
    if (gardenBoxController) gardenBoxController->Reset();
}

template <Enums::BuildItemId T>
void GardenBoxPiece<T>::Load(const SavingBuildableItem& record) {
    PoolingPiece<T, SBIGardenBox, &SavingDataLists::gardenBoxes>::Load(record);
    const auto* own = dynamic_cast<const SBIGardenBox*>(&record);
    if (own && gardenBoxController) gardenBoxController->LoadModel(*own);
}

template <Enums::BuildItemId T>
void GardenBoxPiece<T>::WriteSavingData(SavingBuildableItem& record) const {
    if (auto* own = dynamic_cast<SBIGardenBox*>(&record); own && gardenBoxController) {
        own->isBig = gardenBoxController->isBig;
        own->hasDirt = gardenBoxController->hasDirt;
        own->wetTimer = gardenBoxController->wetTimer;
        // The list is new but its pointers are the cells' own models, so later growth shows
        // through the record too.
        own->models = gardenBoxController->GetModels();
    }
}

template <Enums::BuildItemId T>
bool GardenBoxPiece<T>::NeedConfirmDestroy() const {
    return gardenBoxController && gardenBoxController->HasCrops();
}

template <Enums::BuildItemId T>
void GardenBoxPiece<T>::FillOwnFields(SBIGardenBox& record) {
    WriteSavingData(record);
}

// The template bodies live in this source file, so both piece types are instantiated here; without
// this, other sources would fail to link.
template class GardenBoxPiece<Enums::BuildItemId::GardenBox>;
template class GardenBoxPiece<Enums::BuildItemId::GardenBoxBig>;

}  // namespace Torvane::Building
