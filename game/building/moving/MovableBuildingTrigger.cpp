/*
 * Carries out the visible and saved side of moving a built piece. A move begins with OnStartMove,
 * which hides the piece and switches off its colliders, and ends with either OnCancelMove or
 * OnSuccessMove, which undo both. A successful move also rewrites the piece's record. The bound
 * piece is told about each step last, and with no piece bound the steps have no effect.
 */
#include "game/building/moving/MovableBuildingTrigger.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Renderer.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/saveload/SaveLoadManager.hpp"
#include "game/world/WaveObjectMover.hpp"

namespace Torvane::Building {

bool MovableBuildingTrigger::CanMoving() const {
    // The hub overrides the piece's own flag: nothing is movable there.
    return _canMoving && !z_MultiplayerHubScene::isInHub();
}

Enums::BuildItemId MovableBuildingTrigger::GetBuildItemId() const {
    return _basePoolingBuilding ? _basePoolingBuilding->buildItemId : Enums::BuildItemId::None;
}

void MovableBuildingTrigger::SwitchRenderers(bool enabled) {
    if (!_basePoolingBuilding) return;
    for (engine::Renderer* renderer : _basePoolingBuilding->GetComponentsInChildren<engine::Renderer>())
        renderer->SetEnabled(enabled);
}

void MovableBuildingTrigger::SwitchColliders(bool enabled) {
    if (!_basePoolingBuilding) return;
    for (engine::Collider* collider : _basePoolingBuilding->GetComponentsInChildren<engine::Collider>())
        collider->SetEnabled(enabled);
}

void MovableBuildingTrigger::OnStartMove() {
    DisableRenderer();
    DisableColliders();
    if (_basePoolingBuilding) _basePoolingBuilding->OnStartMove();
}

void MovableBuildingTrigger::OnCancelMove() {
    EnableRenderer();
    EnableColliders();
    if (_basePoolingBuilding) _basePoolingBuilding->OnCancelMove();
}

void MovableBuildingTrigger::OnSuccessMove(BasePoolingBuilding* parent) {
    EnableRenderer();
    EnableColliders();
    BasePoolingBuilding* piece = _basePoolingBuilding.get();
    if (!piece) return;
    SaveLoadManager* save = SaveLoadManager::Instance();
    // The record is looked up by the piece's id. If there is no save manager or no record, the
    // move still completes and just the saving is skipped.
    if (SavingBuildableItem* record = save ? save->GetBuildingDataWithID(piece->id) : nullptr) {
        // A parent id of -1 marks a piece that stands on no other piece.
        record->SetNewParentId(parent ? parent->id : -1);
        record->UpdatePositionRotation();
    }
    // The wave motion is set up again now that the piece stands in its new place.
    if (auto* waves = piece->GetComponent<WaveObjectMover>()) waves->InitWave();
    piece->OnSuccessMove();
}

}  // namespace Torvane::Building
