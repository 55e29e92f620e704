#pragma once

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/building/PoolingPiece.hpp"

namespace Torvane::Building {

// The obstacle-course start piece: players without a saved place appear at its spawn point.
class StartBaseBuilding : public PoolingPiece<Enums::BuildItemId::Start, SBIStart, &SavingDataLists::starts> {
public:
    engine::Ref<engine::SceneObject> _spawnPosition;

    engine::Ref<engine::SceneObject> SpawnPosition() const { return _spawnPosition; }
};

}  // namespace Torvane::Building
