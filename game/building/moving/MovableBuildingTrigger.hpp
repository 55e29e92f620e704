#pragma once

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "game/building/BuildItemId.hpp"

namespace Torvane::Building {

class BasePoolingBuilding;

// The part of a piece that lets the hammer carry it to another snap point: hides the piece while
// it is carried and finishes or cancels the move.
class MovableBuildingTrigger : public engine::Behaviour {
public:
    bool _canMoving = false;
    engine::Ref<BasePoolingBuilding> _basePoolingBuilding;

    bool CanMoving() const;
    BasePoolingBuilding* BaseBuilding() const { return _basePoolingBuilding.get(); }
    void SetMoving(bool canMoving) { _canMoving = canMoving; }
    void SetBuilding(BasePoolingBuilding* piece) { _basePoolingBuilding = piece; }

    virtual void OnStartMove();
    virtual Enums::BuildItemId GetBuildItemId() const;
    virtual void OnCancelMove();
    // Shows the piece again and records its new parent and place.
    virtual void OnSuccessMove(BasePoolingBuilding* parent);

    void DisableRenderer() { SwitchRenderers(false); }
    void EnableRenderer() { SwitchRenderers(true); }
    void DisableColliders() { SwitchColliders(false); }
    void EnableColliders() { SwitchColliders(true); }

private:
    void SwitchRenderers(bool enabled);
    void SwitchColliders(bool enabled);
};

}  // namespace Torvane::Building
