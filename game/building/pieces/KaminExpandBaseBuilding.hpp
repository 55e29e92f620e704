#pragma once

#include <cstdint>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

class KaminBaseBuilding;

// An extension of a stove: built onto one, its record names the stove and the stove's smoke
// outlet moves up to it; removed, the outlet goes to the top extension left.
class KaminExpandBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::KaminExpand, SBIKaminExpand, &SavingDataLists::kaminExpands> {
public:
    int32_t parentKaminId = -1;
    engine::Ref<engine::SceneObject> steam;

    using PoolingPiece::OnBuildHammer;
    // The build step onto a stove (none builds it without one): the outlet moves here first.
    void OnBuildHammer(KaminBaseBuilding* parentKamin);
    void SetParentKaminId(int32_t value) { parentKaminId = value; }
    engine::Vector3 FireSteamPos() const {
        return steam ? steam->transform().position() : transform().position();
    }

    void Load(const SavingBuildableItem& record) override;

protected:
    void FillOwnFields(SBIKaminExpand& record) override { record.parentKaminId = parentKaminId; }
    // The stove of the first stove record with the parent id finds its outlet's new place.
    void OnRecordRemoved() override;
};

}  // namespace Torvane::Building
