#pragma once

#include "engine/core/Object.hpp"
#include "game/building/course/ZoneTrapPiece.hpp"
#include "game/devices/traps/TrapTimedDamageTrigger.hpp"

namespace Torvane::Building {

// The static thorn trap: its zone hurts the players standing in it while the piece is active.
class TrapThornsBaseBuilding : public ZoneTrapPiece<Enums::BuildItemId::TrapThorns, SBITrapsThorns,
                                                    &SavingDataLists::trapThorns, TrapTimedDamageTrigger> {
public:
    engine::Ref<TrapTimedDamageTrigger> move;  // the damage zone

protected:
    TrapTimedDamageTrigger* DamageZone() const override { return move.get(); }
};

}  // namespace Torvane::Building
