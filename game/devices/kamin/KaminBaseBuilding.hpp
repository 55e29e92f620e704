#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// The stove piece and the point its steam rises from.
class KaminBaseBuilding : public PoolingPiece<Enums::BuildItemId::Kamin, SBIKamin, &SavingDataLists::kamins> {
public:
    engine::Ref<engine::SceneObject> steam;

    engine::Vector3 FireSteamPos() const;
    void SetFireSteamPos(const engine::Vector3& position);
};

}  // namespace Torvane::Building
