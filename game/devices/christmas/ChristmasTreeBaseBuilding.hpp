#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/christmas/ChristmasTree.hpp"

namespace Torvane::Building {

// The Christmas tree piece: a new tree has no toys and empty present places; its record follows the
// tree at every toy and present change; the present messages reach its tree.
class ChristmasTreeBaseBuilding : public PoolingPiece<Enums::BuildItemId::ChristmasTree, SBIChristmasTree,
                                                      &SavingDataLists::christmasTrees> {
public:
    engine::Ref<::ChristmasTree> ChristmasTree;  // set on the template

    void Load(const SavingBuildableItem& record) override;
    void OnDeactivated() override;
    void RPC_Update(const engine::ObjectArray& data, const engine::MessageInfo& info) override;
    void WriteSavingData(SavingBuildableItem& record) const override;

protected:
    void FillOwnFields(SBIChristmasTree& record) override;
};

}  // namespace Torvane::Building
