#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/building/removing/BaseDestructionObject.hpp"
#include "game/devices/garden/GardenBoxController.hpp"

namespace Torvane::Building {

// A garden box piece of type T (small or big): its controller's state goes into its record and
// comes back from it; a box with any crop sown asks before it is removed.
template <Enums::BuildItemId T>
class GardenBoxPiece : public PoolingPiece<T, SBIGardenBox, &SavingDataLists::gardenBoxes>,
                       public IConfirmDestroy {
public:
    engine::Ref<GardenBoxController> gardenBoxController;

    void Fill() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void Load(const SavingBuildableItem& record) override;
    void WriteSavingData(SavingBuildableItem& record) const override;
    bool NeedConfirmDestroy() const override;

protected:
    void FillOwnFields(SBIGardenBox& record) override;
};

class GardenBoxBaseBuilding : public GardenBoxPiece<Enums::BuildItemId::GardenBox> {};
class GardenBoxBigBaseBuilding : public GardenBoxPiece<Enums::BuildItemId::GardenBoxBig> {};

}  // namespace Torvane::Building
