#pragma once

#include "engine/core/Object.hpp"
#include "game/building/PoolingPiece.hpp"

class ClimbingTrigger;

namespace Torvane::Building {

class PhantomScript;

// The ladder: players in its zone climb; it asks its preview whether it leans on a wall.
class LadderBaseBuilding
    : public PoolingPiece<Enums::BuildItemId::Ladder, SBILadder, &SavingDataLists::ladders> {
public:
    engine::Ref<ClimbingTrigger> climbingTrigger;  // the zone players climb in
    engine::Ref<PhantomScript> ladderPhantom;

    // Looks the ladder preview up again.
    void OnActivated() override;
    // Everyone on the ladder stops climbing when it is picked up.
    void OnStartMove() override;
    // True when the preview's box at the ladder's place touches a wall that is not being removed.
    bool CanBuildHere() const;
};

}  // namespace Torvane::Building
