#include "game/building/moving/MovableBuildingTrigger.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Renderer.hpp"
#include "game/building/BasePoolingBuilding.hpp"
#include "game/network/z_MultiplayerHubScene.hpp"
#include "game/saveload/SavingData.hpp"
#include "game/world/WaveObjectMover.hpp"

namespace Torvane::Building {

bool MovableBuildingTrigger::CanMoving() const {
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
    if (SavingData* world = BasePoolingBuilding::WorldDocument()) {
        for (const NodeBuilding& node : world->GetBuildingGraph(false)) {
            if (node.data->id != piece->id) continue;
            node.data->SetNewParentId(parent ? parent->id : -1);
            node.data->position = Vector3Record::From(piece->transform().localPosition());
            node.data->rotation = Vector3Record::From(piece->transform().localEulerAngles());
            break;
        }
    }
    if (auto* waves = piece->GetComponent<WaveObjectMover>()) waves->InitWave();
    piece->OnSuccessMove();
}

}  // namespace Torvane::Building
