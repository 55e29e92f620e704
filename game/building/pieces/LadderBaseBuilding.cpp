/*
 * Connects a placed ladder to its climbing zone and to the ladder preview, whose box does the wall
 * test. The preview is looked up on activation, so CanBuildHere answers false until that has found
 * one.
 */
#include "game/building/pieces/LadderBaseBuilding.hpp"

#include "game/building/preview/PhantomManager.hpp"
#include "game/building/preview/PhantomScript.hpp"
#include "game/devices/climbing/ClimbingTrigger.hpp"

namespace Torvane::Building {

void LadderBaseBuilding::OnActivated() {
    PoolingPiece::OnActivated();
    const PhantomManager* previews = PhantomManager::Instance();
    ladderPhantom = previews ? previews->CachedPhantom(Enums::BuildItemId::Ladder) : nullptr;
}

void LadderBaseBuilding::OnStartMove() {
    if (climbingTrigger) climbingTrigger->OnRemoveLadder();
}

bool LadderBaseBuilding::CanBuildHere() const {
    // Only the position comes from this ladder; the test box keeps the preview's own size and
    // rotation.
    return ladderPhantom && ladderPhantom->CanBuildLadder(transform().position());
}

}  // namespace Torvane::Building
