/*
 * Restores a piece through RestorePiece unless a derived record overrides OnBuildOnLoad.
 */
#include "game/saveload/SavingBuildableItem.hpp"

#include "game/saveload/RestorePiece.hpp"

void SavingBuildableItem::OnBuildOnLoad(engine::SceneObject& object) {
    RestorePiece(*this, object);
}
