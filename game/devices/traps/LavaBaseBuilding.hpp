#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"
#include "game/devices/traps/TrapTimedDamageTrigger.hpp"

namespace Torvane::Building {

// The lava floor: its zone hurts the players standing in it while the piece is active.
class LavaBaseBuilding : public PoolingPiece<Enums::BuildItemId::Lava, SBILava, &SavingDataLists::lavas> {
public:
    engine::Ref<TrapTimedDamageTrigger> _damageTrigger;

    void OnActivated() override {
        PoolingPiece::OnActivated();
        if (_damageTrigger) _damageTrigger->Init();
    }
    void OnDeactivated() override {
        PoolingPiece::OnDeactivated();
        if (_damageTrigger) _damageTrigger->OnDeactivate();
    }
};

}  // namespace Torvane::Building
